// The company-database procedures of the works by contract (see contracts/procedures.h).
#include "contracts/procedures.h"

#include "accounting/polizas.h"
#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"

#include <QDateTime>

namespace talvero {

namespace {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// A value as a text of the table, cut to the column's width ('' for none: the columns hold no Null).
QVariant textoObra(const QVariant& v, int ancho)
{
    // The cut comes before TextoNoNulo, so a text longer than ancho is stored without its tail
    // instead of reaching the column too long.
    return Polizas::TextoNoNulo(NzTexto(v).left(ancho));
}

// A date value, or a text "DD/MM/YYYY"; 1900-01-01 (no date) when it holds none.
QVariant fechaObra(const QVariant& v)
{
    // Both results carry the time 00:00, so stored dates compare by day alone: a value of 14:35 is
    // kept as the start of its day.
    const QDateTime f = MenuModulo::NzFecha(v);
    return f.isValid() ? QDateTime(f.date(), QTime(0, 0)) : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// An amount: a number as it is, a text as the windows type it ("1,250.50"), to the cent.
QVariant importeObra(const QVariant& v)
{
    const Decimal d = v.typeId() == QMetaType::QString ? GLOBALES::ValorMoneda(v.toString()) : MenuModulo::NzDecimal(v);
    // Wrapped in a QVariant again so that it can be bound as a parameter here and read back with
    // NzDecimal in comprometePresupuestoObra.
    return QVariant::fromValue(d.rounded(2));
}

// The values arrive in the caller's order and are bound in the column order of the INSERT, so the
// column list, the marks and the value list must change together and keep the same length.
db::Recordset capturaControlDeObra(db::Connection& cnn, const QVariantList& a)
{
    // Positions count from 1, so v(1) is a[0]. A position past the end of the list gives an empty
    // QVariant, which the helpers turn into their "none" value.
    auto v = [&](int posicion) { return a.value(posicion - 1); };
    // An empty status becomes "A"; otherwise its first letter is kept, so "XY" is stored as "X".
    const QString estatus = NzTexto(v(35)).isEmpty() ? QStringLiteral("A") : NzTexto(v(35)).left(1);
    cnn.execute(
        QStringLiteral(
            "INSERT INTO COM_Corvi_ControldeObra (OBR_Folio, OBR_FolioInterno, OBR_TipoObra, OBR_Estatus, "
            "OBR_Contrato, OBR_Fecha, OBR_OficioAutorizacion, OBR_OficioModificatorio, OBR_NumerodeObra, "
            "OBR_NombredeObra, OBR_FechadeEjecucionIni, OBR_FechadeEjecucionFin, OBR_RFCContratista, "
            "OBR_Contratista, OBR_Programa, OBR_Fondo, OBR_Origen, OBR_TipoInversion, OBR_Cuenta, OBR_CCosto, "
            "OBR_CuentaSupervision, OBR_CCostoSupervision, OBR_Importe, OBR_ImporteMOV, OBR_FechaMov, "
            "OBR_NoReferencia, OBR_NoOrdendePago, OBR_ConceptoMov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {NzLargo(v(1)),        NzLargo(v(27)),        textoObra(v(33), 4),  estatus,
         textoObra(v(3), 35),  fechaObra(v(2)),       textoObra(v(26), 30), textoObra(v(25), 50),
         textoObra(v(9), 20),  textoObra(v(10), 100), fechaObra(v(11)),     fechaObra(v(12)),
         textoObra(v(13), 20), textoObra(v(14), 80),  textoObra(v(4), 50),  textoObra(v(6), 50),
         textoObra(v(7), 50),  textoObra(v(8), 50),   textoObra(v(15), 50), textoObra(v(16), 50),
         textoObra(v(17), 50), textoObra(v(18), 50),  importeObra(v(23)),   importeObra(v(32)),
         fechaObra(v(29)),     textoObra(v(28), 30),  textoObra(v(30), 30), textoObra(v(31), 50)});
    return {};
}

db::Recordset comprometePresupuestoObra(db::Connection& cnn, const QVariantList& a)
{
    // Rounding comes before the zero test: 0.004 becomes 0.00 and leaves the budget untouched. A
    // negative amount passes on with its sign and lowers the commitment.
    const Decimal importe = MenuModulo::NzDecimal(importeObra(a.value(2)));
    if (importe.isZero()) return {};
    const QDate fecha = MenuModulo::NzFecha(a.value(3)).date();
    // An amount without a valid date is charged to the current month.
    const QDate mes = fecha.isValid() ? fecha : QDate::currentDate();
    // The month travels as one number, year * 100 + month: a date in March 2024 gives 202403.
    SumaComprometido(cnn, textoObra(a.value(0), 50).toString(), textoObra(a.value(1), 50).toString(),
                     mes.year() * 100 + mes.month(), importe);
    return {};
}

db::Recordset reporteCompromisoObra(db::Connection& cnn, const QVariantList& a)
{
    return EscribeReporteCompromiso(cnn, a, QStringLiteral("OB"));
}

// The folio next to `actual` in the direction of the action, among the rows `condicion` keeps.
db::Recordset busca(db::Connection& cnn, int accion, const QString& columna, const QString& condicion,
                    const QVariantList& valores, qint32 actual)
{
    // Actions 2 and 3 compare strictly with actual, while 1 and 4 ignore it. With folios 3, 5 and
    // 9 and actual 5, action 2 takes the largest below (3) and action 3 the smallest above (9).
    // columna and condicion become part of the SQL text, and both callers pass fixed literals for
    // them.
    QString sql;
    QVariantList v = valores;
    switch (accion) {
    case 1:
        sql = QStringLiteral("MIN(%1)");
        break;
    case 4:
        sql = QStringLiteral("MAX(%1)");
        break;
    case 2:
        sql = QStringLiteral("MAX(%1)");
        // actual goes last in the list because its mark is added at the end of the WHERE, after
        // those of condicion.
        v << actual;
        break;
    case 3:
        sql = QStringLiteral("MIN(%1)");
        v << actual;
        break;
    default:
        return db::Recordset({columna}, {});
    }
    QString donde = condicion;
    if (accion == 2) donde += QStringLiteral(" AND %1 < ?").arg(columna);
    if (accion == 3) donde += QStringLiteral(" AND %1 > ?").arg(columna);
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT ") + sql.arg(columna) +
                                       QStringLiteral(" FROM COM_Corvi_ControldeObra WHERE ") + donde,
                                   v);
    // MIN or MAX over no rows still returns one row holding Null, so the Null test is what turns
    // "no neighbour" into an empty recordset.
    if (rs.eof() || rs.value(0).isNull()) return db::Recordset({columna}, {});
    return db::Recordset({columna}, {{rs.value(0)}});
}

db::Recordset busquedaObra(db::Connection& cnn, const QVariantList& a)
{
    // Rows with internal folio 0 are the contracts themselves; the others are movements, which
    // busquedaObraCambios walks.
    const int accion = NzLargo(a.value(0));
    return busca(cnn, accion, QStringLiteral("OBR_Folio"), QStringLiteral("OBR_FolioInterno = 0"), {},
                 MenuModulo::ValLargo(NzTexto(a.value(1))));
}

db::Recordset busquedaObraCambios(db::Connection& cnn, const QVariantList& a)
{
    const int accion = NzLargo(a.value(0));
    const qint32 folio = MenuModulo::ValLargo(NzTexto(a.value(1)));
    db::Recordset rs = busca(cnn, accion, QStringLiteral("OBR_FolioInterno"),
                             QStringLiteral("OBR_Folio = ? AND OBR_FolioInterno > 0"), {folio}, NzLargo(a.value(2)));
    if (rs.eof()) return db::Recordset({QStringLiteral("OBR_Folio"), QStringLiteral("OBR_FolioInterno")}, {});
    // busca returns the internal folio alone, so the contract's folio is put back beside it from
    // the value received.
    return db::Recordset({QStringLiteral("OBR_Folio"), QStringLiteral("OBR_FolioInterno")}, {{folio, rs.value(0)}});
}

} // namespace

void registerContractsProcedures()
{
    db::registerProcedure(QStringLiteral("COM_Corvi_SPCapturaControldeObra"), capturaControlDeObra);
    db::registerProcedure(QStringLiteral("COM_Corvi_ComprometePresupuestoObra"), comprometePresupuestoObra);
    db::registerProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromisoObra"), reporteCompromisoObra);
    db::registerProcedure(QStringLiteral("COM_Corvi_BusquedaObra"), busquedaObra);
    db::registerProcedure(QStringLiteral("COM_Corvi_BusquedaObraCambios"), busquedaObraCambios);
}

} // namespace talvero
