#include "requests/procedures.h"

#include "core/db/connection.h"
#include "core/platform/printmask.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "requests/reorden.h"

#include <QDateTime>

namespace talvero {

namespace {

// An argument the caller left empty (Null, or an empty text) is stored as NULL; anything else
// as the number it reads.
QVariant opcional(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.metaType() == QMetaType::fromType<QString>() && valor.toString().trimmed().isEmpty()) return {};
    return QVariant::fromValue(rGenerales::ValDecimal(valor));
}

QVariant entero(const QVariant& valor)
{
    const QVariant v = opcional(valor);
    return v.isValid() ? QVariant(qlonglong(v.value<Decimal>().toLongLong())) : QVariant();
}

// A text column that takes no NULL: an empty text when the caller passed none.
QString textoNoNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

bool esAsignacion(const QVariantList& args)
{
    return rGenerales::ValDecimal(args.value(1)).isZero() && rGenerales::ValDecimal(args.value(2)).isZero();
}

db::Recordset guardaFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const QVariant clave = entero(args.value(0));
    const QVariant parte = entero(args.value(3));
    const QVariant dias = entero(args.value(7));
    QDateTime estimada(QDate::currentDate(), QTime(0, 0));
    if (dias.isValid()) estimada = estimada.addDays(dias.toLongLong());
    const QVariantList valores{opcional(args.value(5)),
                               opcional(args.value(6)),
                               dias,
                               entero(args.value(8)),
                               opcional(args.value(9)),
                               textoNoNulo(args.value(10).toString().trimmed().left(255)),
                               entero(args.value(11)).isValid() ? entero(args.value(11)) : QVariant(0),
                               QVariant::fromValue(rGenerales::ValDecimal(args.value(12))),
                               estimada};
    const QString columnas = QStringLiteral(
        "PAG_Consecutivo, PAG_FormaPago, PAG_PorcAnticipo, PAG_ImporteAnticipo, PAG_DiasCredito, PAG_Periodos, "
        "PAG_ImportePago, PAG_Detalle, TIM_Clave, PAG_ImporteTotal, PAG_FechaEstimada");
    const QVariant forma = entero(args.value(4)).isValid() ? entero(args.value(4)) : QVariant(0);
    if (esAsignacion(args)) {
        cnn.execute(QStringLiteral(
                        "DELETE FROM COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = ? AND PAG_Consecutivo = ?"),
                    {clave, parte});
        cnn.execute(QStringLiteral("INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, ") + columnas +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    QVariantList{clave, parte, forma} + valores);
        return {};
    }
    const QVariant grupo = entero(args.value(1));
    const QVariant numero = entero(args.value(2));
    cnn.execute(QStringLiteral("DELETE FROM COM_FormaPagoCotizacion WHERE SMSC_ConsecCOM = ? AND SCOC_Grupo = ? "
                               "AND SCOC_Numero = ? AND PAG_Consecutivo = ?"),
                {clave, grupo, numero, parte});
    cnn.execute(QStringLiteral("INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, ") +
                    columnas + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                QVariantList{clave, grupo, numero, parte, forma} + valores);
    return {};
}

// The stored parts of a request's assignment (one argument, or false and the folio) or of a
// quotation (true and the three keys, or the three keys alone).
db::Recordset partes(db::Connection& cnn, const QVariantList& args, bool conBandera)
{
    const QString campos = QStringLiteral(
        "SELECT F.PAG_Consecutivo, F.PAG_FormaPago, P.PAG_Descripcion, F.PAG_PorcAnticipo, F.PAG_ImporteAnticipo, "
        "F.PAG_DiasCredito, F.PAG_Periodos, F.PAG_ImportePago, F.PAG_Detalle, F.TIM_Clave, F.PAG_ImporteTotal, "
        "F.PAG_FechaEstimada ");
    const int base = conBandera ? 1 : 0;
    const bool cotizacion = conBandera ? MenuModulo::NzBooleano(args.value(0)) || args.size() >= 4 : args.size() >= 3;
    if (cotizacion)
        return cnn.execute(campos + QStringLiteral(
                                        "FROM COM_FormaPagoCotizacion F LEFT JOIN COM_FormaPago P ON P.PAG_FormaPago = "
                                        "F.PAG_FormaPago WHERE F.SMSC_ConsecCOM = ? AND F.SCOC_Grupo = ? AND "
                                        "F.SCOC_Numero = ? ORDER BY F.PAG_Consecutivo"),
                           {entero(args.value(base)), entero(args.value(base + 1)), entero(args.value(base + 2))});
    return cnn.execute(campos + QStringLiteral("FROM COM_FormaPagoCuadroAsignacion F LEFT JOIN COM_FormaPago P ON "
                                               "P.PAG_FormaPago = F.PAG_FormaPago WHERE F.SMSC_Consecutivo = ? ORDER "
                                               "BY F.PAG_Consecutivo"),
                       {entero(args.value(base))});
}

db::Recordset obtenerFormaPago(db::Connection& cnn, const QVariantList& args)
{
    return partes(cnn, args, true);
}

db::Recordset obtenerTextoFormaPago(db::Connection& cnn, const QVariantList& args)
{
    db::Recordset rs = partes(cnn, args, false);
    if (rs.eof()) return db::Recordset({QStringLiteral("R1"), QStringLiteral("R2")}, {});
    const QString r1 = TextoParteFormaPago(rs);
    rs.moveNext();
    const QString r2 = rs.eof() ? QString() : TextoParteFormaPago(rs);
    return db::Recordset({QStringLiteral("R1"), QStringLiteral("R2")}, {{r1, r2}});
}

QString importe(const QVariant& valor)
{
    return QStringLiteral("$ ") + printmask::formatoNumero(rGenerales::ValDecimal(valor), u"#,##0.00");
}

} // namespace

QString TextoParteFormaPago(const db::Recordset& parte)
{
    QStringList texto{MenuModulo::NzTexto(parte.value(QStringLiteral("PAG_Descripcion")))};
    const QVariant porcentaje = parte.value(QStringLiteral("PAG_PorcAnticipo"));
    if (porcentaje.isValid() && !porcentaje.isNull())
        texto << printmask::formatoNumero(rGenerales::ValDecimal(porcentaje), u"#0.00") + u'%'
              << importe(parte.value(QStringLiteral("PAG_ImporteAnticipo")));
    const qint32 dias = MenuModulo::NzLargo(parte.value(QStringLiteral("PAG_DiasCredito")));
    if (dias > 0) texto << QStringLiteral("A %1 DIAS").arg(dias);
    const qint32 periodos = MenuModulo::NzLargo(parte.value(QStringLiteral("PAG_Periodos")));
    if (periodos > 1)
        texto << QStringLiteral("EN %1 PAGOS DE").arg(periodos) << importe(parte.value(QStringLiteral("PAG_ImportePago")));
    const QString detalle = MenuModulo::NzTexto(parte.value(QStringLiteral("PAG_Detalle")));
    if (!detalle.isEmpty()) texto << detalle;
    texto.removeAll(QString());
    return texto.join(u' ');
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
