/*
 * Writes and reads the payment terms of quotations and direct assignments and turns them into two
 * lines of printable text. A Destino names the table and key of either kind, so the same SQL
 * bodies serve both. The procedures take their arguments by position, and obtenerTextoFormaPago
 * joins the pieces: it reads the parts with leeFormaPago, converts them with parteDe and hands
 * them to ArmaTextoFormaPago. The bodies are local to this code and are reached by name once
 * registerRequestsProcedures has run.
 */
#include "requests/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/platform/printmask.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "requests/reorden.h"

#include <QDate>
#include <QDateTime>

namespace talvero {
namespace {

// Positions count from 0. A call with fewer arguments than the procedure knows gets an invalid
// value for the rest, which vacio then treats as not given.
QVariant argumento(const QVariantList& args, int posicion)
{
    return posicion < args.size() ? args.at(posicion) : QVariant();
}

// A value the caller left empty (Null or blank text) is not given.
bool vacio(const QVariant& valor)
{
    return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty();
}

// '' rather than NULL for an empty text of a text column.
QString noNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// Keeps "not given" apart from zero: an empty value stays an invalid QVariant and is stored as
// NULL, while 0 is stored as 0.
QVariant entero(const QVariant& valor)
{
    if (vacio(valor)) return {};
    return qlonglong(MenuModulo::NzLargo(valor));
}

QVariant importe(const QVariant& valor)
{
    if (vacio(valor)) return {};
    return QVariant::fromValue(MenuModulo::NzDecimal(valor));
}

// The words are compared first because a boolean QVariant turns into "true" or "false" as text.
// Anything else counts as a number, so -1 and 1 are both true.
bool verdadero(const QVariant& valor)
{
    const QString texto = valor.toString().trimmed();
    if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return MenuModulo::NzLargo(valor) != 0;
}

// Where the terms of a key live: a quotation, or (group and number 0) a request's direct
// assignment.
struct Destino {
    QString tabla;
    // Written with the alias F, so it fits only a statement that names the table F, as
    // leeFormaPago does.
    QString condicion;
    // The bare column names, for the DELETE and the INSERT. They must keep the order of the values
    // in llave, which are bound by position.
    QStringList columnasLlave;
    QVariantList llave;
};

Destino destinoCotizacion(qlonglong consecutivo, qlonglong grupo, qlonglong numero)
{
    return {QStringLiteral("COM_FormaPagoCotizacion"),
            QStringLiteral("F.SMSC_ConsecCOM = ? AND F.SCOC_Grupo = ? AND F.SCOC_Numero = ?"),
            {QStringLiteral("SMSC_ConsecCOM"), QStringLiteral("SCOC_Grupo"), QStringLiteral("SCOC_Numero")},
            {consecutivo, grupo, numero}};
}

Destino destinoAsignacion(qlonglong solicitud)
{
    return {QStringLiteral("COM_FormaPagoCuadroAsignacion"),
            QStringLiteral("F.SMSC_Consecutivo = ?"),
            {QStringLiteral("SMSC_Consecutivo")},
            {solicitud}};
}

Destino destinoDe(qlonglong primero, qlonglong grupo, qlonglong numero)
{
    // Both must be 0 to mean an assignment. Group 0 with number 3 is still looked up as a
    // quotation.
    if (grupo == 0 && numero == 0) return destinoAsignacion(primero);
    return destinoCotizacion(primero, grupo, numero);
}

db::Recordset guardaFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const auto arg = [&](int n) { return argumento(args, n - 1); }; // positions from 1
    const Destino d = destinoDe(MenuModulo::NzLargo(arg(1)), MenuModulo::NzLargo(arg(2)), MenuModulo::NzLargo(arg(3)));
    const QVariant parte = qlonglong(MenuModulo::NzLargo(arg(4)));
    const QVariant dias = entero(arg(8));
    const QDate hoy = QDate::currentDate();
    // Missing days count as 0 here, so the date is today, although the days column itself is
    // stored as NULL. With 30 days, a save on 1 March gives 31 March at midnight, by the clock of
    // the machine running the program.
    const QDateTime estimada(hoy.addDays(dias.isValid() ? dias.toLongLong() : 0), QTime(0, 0));

    // Built again from the bare names because the DELETE gives its table no alias, which
    // d.condicion would need.
    QStringList condicion;
    for (const QString& c : d.columnasLlave)
        condicion << c + QStringLiteral(" = ?");
    // A part written again replaces the one stored.
    cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND PAG_Consecutivo = ?")
                    .arg(d.tabla, condicion.join(QStringLiteral(" AND "))),
                d.llave + QVariantList{parte});
    // This list and valores must stay in step, entry by entry, since the values are bound by
    // position; the key comes first in both.
    const QStringList columnas =
        d.columnasLlave + QStringList{QStringLiteral("PAG_Consecutivo"),  QStringLiteral("PAG_FormaPago"),
                                      QStringLiteral("PAG_PorcAnticipo"), QStringLiteral("PAG_ImporteAnticipo"),
                                      QStringLiteral("PAG_DiasCredito"),  QStringLiteral("PAG_Periodos"),
                                      QStringLiteral("PAG_ImportePago"),  QStringLiteral("PAG_Detalle"),
                                      QStringLiteral("TIM_Clave"),        QStringLiteral("PAG_ImporteTotal"),
                                      QStringLiteral("PAG_FechaEstimada")};
    // The form, the currency and the total are converted directly, without the test for empty, so
    // they are stored as numbers even when the caller leaves them out.
    const QVariantList valores = d.llave + QVariantList{parte,
                                                        qlonglong(MenuModulo::NzLargo(arg(5))),
                                                        importe(arg(6)),
                                                        importe(arg(7)),
                                                        dias,
                                                        entero(arg(9)),
                                                        importe(arg(10)),
                                                        noNulo(MenuModulo::NzTexto(arg(11))),
                                                        qlonglong(MenuModulo::NzLargo(arg(12))),
                                                        QVariant::fromValue(MenuModulo::NzDecimal(arg(13))),
                                                        estimada};
    // The placeholders are counted from the columns: 14 for a quotation with its three key
    // columns, 12 for an assignment with one.
    cnn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(d.tabla, columnas.join(QStringLiteral(", ")),
                         QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                valores);
    return {};
}

// The left join keeps a part whose form is not in the catalogue, with no description. The order by
// part number matters to obtenerTextoFormaPago, which takes the first row as the first payment.
db::Recordset leeFormaPago(db::Connection& cnn, const Destino& d)
{
    return cnn.execute(
        QStringLiteral("SELECT F.PAG_Consecutivo, F.PAG_FormaPago, F.PAG_PorcAnticipo, F.PAG_ImporteAnticipo, "
                       "F.PAG_DiasCredito, F.PAG_Periodos, F.PAG_Detalle, F.TIM_Clave, F.PAG_ImportePago, "
                       "F.PAG_ImporteTotal, F.PAG_FechaEstimada, P.PAG_Descripcion FROM %1 F "
                       "LEFT JOIN COM_FormaPago P ON P.PAG_FormaPago = F.PAG_FormaPago WHERE %2 "
                       "ORDER BY F.PAG_Consecutivo")
            .arg(d.tabla, d.condicion),
        d.llave);
}

db::Recordset obtenerFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const qlonglong primero = MenuModulo::NzLargo(argumento(args, 1));
    // The flag alone decides here, unlike in destinoDe: a quotation with group and number 0 is
    // still looked up among the quotations.
    if (!verdadero(argumento(args, 0))) return leeFormaPago(cnn, destinoAsignacion(primero));
    return leeFormaPago(cnn, destinoCotizacion(primero, MenuModulo::NzLargo(argumento(args, 2)),
                                               MenuModulo::NzLargo(argumento(args, 3))));
}

// Reads the row the recordset stands on without moving it, so the caller checks eof() first.
ParteFormaPago parteDe(const db::Recordset& rs)
{
    ParteFormaPago p;
    p.forma = MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_FormaPago")));
    p.descripcion = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    const QVariant porcentaje = rs.value(QStringLiteral("PAG_PorcAnticipo"));
    // The advance amount is taken only along with a percentage. A stored percentage of 0 still
    // counts as an advance, since only an absent value is empty.
    if (!vacio(porcentaje)) {
        p.porcentaje = MenuModulo::NzDecimal(porcentaje);
        p.importeAnticipo = MenuModulo::NzDecimal(rs.value(QStringLiteral("PAG_ImporteAnticipo")));
    }
    const QVariant dias = rs.value(QStringLiteral("PAG_DiasCredito"));
    if (!vacio(dias)) p.dias = MenuModulo::NzLargo(dias);
    const QVariant periodos = rs.value(QStringLiteral("PAG_Periodos"));
    // Periods of 0 are left out of the text, while 0 days of credit are kept.
    if (!vacio(periodos) && MenuModulo::NzLargo(periodos) > 0) p.periodos = MenuModulo::NzLargo(periodos);
    return p;
}

db::Recordset obtenerTextoFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const qlonglong primero = MenuModulo::NzLargo(argumento(args, 0));
    // With one or two arguments the first is a request number. With three, destinoDe decides, so a
    // zero group and number lead to the assignment as well.
    const Destino d = args.size() >= 3 ? destinoDe(primero, MenuModulo::NzLargo(argumento(args, 1)),
                                                   MenuModulo::NzLargo(argumento(args, 2)))
                                       : destinoAsignacion(primero);
    db::Recordset rs = leeFormaPago(cnn, d);
    const QStringList campos{QStringLiteral("R1"), QStringLiteral("R2")};
    // No terms give a recordset with the two fields and no row, which the caller can tell from
    // terms whose text is empty.
    if (rs.eof()) return db::Recordset(campos, {});
    const ParteFormaPago primera = parteDe(rs);
    std::optional<ParteFormaPago> restante;
    rs.moveNext();
    if (!rs.eof()) restante = parteDe(rs);
    const TextoFormaPago texto = ArmaTextoFormaPago(primera, restante);
    return db::Recordset(campos, {{texto.R1, texto.R2}});
}

// The pieces a part adds after its form: its days, then its periods.
QString plazo(const ParteFormaPago& p)
{
    // Each piece brings its own leading space, so the result can follow any description: 30 days
    // and 2 periods give " Días: 30 Períodos: 2".
    QString texto;
    if (p.dias) texto += QStringLiteral(" Días: ") + QString::number(*p.dias);
    if (p.periodos) texto += QStringLiteral(" Períodos: ") + QString::number(*p.periodos);
    return texto;
}

} // namespace

TextoFormaPago ArmaTextoFormaPago(const ParteFormaPago& primera, const std::optional<ParteFormaPago>& restante)
{
    TextoFormaPago t;
    t.R1 = primera.descripcion;
    // An advance of 1234.5 is shown as "(1,234.50)" after its percentage. The first part's own
    // days and periods are not printed in this case; the term shown is that of the second part.
    if (primera.porcentaje) {
        t.R1 += u' ' + primera.porcentaje->toString() + QStringLiteral("% (") +
                printmask::formatoNumero(primera.importeAnticipo.value_or(Decimal()), u"#,##0.00") + u')';
        // The label is set whenever there is an advance, even when no second part was stored to
        // follow it.
        t.R2 = QStringLiteral("              Saldo Restante:");
        if (restante) t.R2 += restante->descripcion + plazo(*restante);
    } else {
        t.R1 += plazo(primera);
    }
    return t;
}

void registerRequestsProcedures()
{
    db::registerProcedure(QStringLiteral("COM_GuardaFormaPago"), guardaFormaPago);
    db::registerProcedure(QStringLiteral("COM_ObtenerFormaPago"), obtenerFormaPago);
    db::registerProcedure(QStringLiteral("COM_ObtenerTextoFormaPago"), obtenerTextoFormaPago);
    // The reorder-point generation and its history (PSR_...).
    Reorden::RegistraProcedimientos();
}

} // namespace talvero
