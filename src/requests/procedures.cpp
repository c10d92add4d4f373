// The company-database procedures of the requests area: the payment terms of a quotation or of
// a direct assignment written as the text a purchase order prints.
#include "requests/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/platform/printmask.h"
#include "core/servicios/decimal.h"
#include "core/servicios/menumodulo.h"

namespace talvero {

namespace {

using MenuModulo::NzDecimal;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// One part of the terms: its form's name, the advance (per cent or amount), the days of credit,
// the periods and the detail typed.
QString textoParte(const db::Recordset& rs)
{
    QString texto = NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    const Decimal porcentaje = NzDecimal(rs.value(QStringLiteral("PAG_PorcAnticipo")));
    const Decimal importe = NzDecimal(rs.value(QStringLiteral("PAG_ImporteAnticipo")));
    if (porcentaje > Decimal())
        texto += u' ' + porcentaje.toString() + u'%';
    else if (importe > Decimal())
        texto += QStringLiteral(" $") + printmask::formatoNumero(importe, u"#,##0.00");
    const qint32 dias = NzLargo(rs.value(QStringLiteral("PAG_DiasCredito")));
    if (dias > 0) texto += QStringLiteral(" A %1 DIAS").arg(dias);
    const qint32 periodos = NzLargo(rs.value(QStringLiteral("PAG_Periodos")));
    if (periodos > 1) texto += QStringLiteral(" EN %1 PERIODOS").arg(periodos);
    const QString detalle = NzTexto(rs.value(QStringLiteral("PAG_Detalle")));
    if (!detalle.isEmpty()) texto += u' ' + detalle;
    return texto.trimmed();
}

// COM_ObtenerTextoFormaPago (purchasing number, group, number) of a quotation, or (request) of a
// direct assignment: the first part of the terms as R1 and the remaining balance as R2 (" Y "
// and its text, or empty); no row when there are no terms.
db::Recordset obtenerTextoFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const QString columnas = QStringLiteral(
        "SELECT F.PAG_Consecutivo, P.PAG_Descripcion, F.PAG_PorcAnticipo, F.PAG_ImporteAnticipo, "
        "F.PAG_DiasCredito, F.PAG_Periodos, F.PAG_Detalle FROM %1 F LEFT JOIN COM_FormaPago P ON "
        "P.PAG_FormaPago = F.PAG_FormaPago WHERE %2 ORDER BY F.PAG_Consecutivo");
    db::Recordset rs =
        args.size() >= 3
            ? cnn.execute(columnas.arg(QStringLiteral("COM_FormaPagoCotizacion"),
                                       QStringLiteral("F.SMSC_ConsecCOM = ? AND F.SCOC_Grupo = ? AND F.SCOC_Numero = ?")),
                          {NzLargo(args.value(0)), NzLargo(args.value(1)), NzLargo(args.value(2))})
            : cnn.execute(columnas.arg(QStringLiteral("COM_FormaPagoCuadroAsignacion"),
                                       QStringLiteral("F.SMSC_Consecutivo = ?")),
                          {NzLargo(args.value(0))});
    const QStringList campos{QStringLiteral("R1"), QStringLiteral("R2")};
    if (rs.eof()) return db::Recordset(campos, {});
    const QString r1 = textoParte(rs);
    rs.moveNext();
    const QString r2 = rs.eof() ? QString() : QStringLiteral(" Y ") + textoParte(rs);
    return db::Recordset(campos, {{r1, r2}});
}

} // namespace

void registerRequestsProcedures()
{
    db::registerProcedure(QStringLiteral("COM_ObtenerTextoFormaPago"), obtenerTextoFormaPago);
}

} // namespace talvero
