/*
 * Builds the definitions of the two supplier balance reports, balances first and ageing second. A
 * shared lambda sets what they have in common, and each block then adds its own controls and
 * printing function. Everything is rebuilt on each call, so a caller that wants current defaults
 * calls again, as the window registration does on opening.
 */
#include "payables/ui/reportessaldos.h"

#include "payables/saldos.h"

#include <QDate>

namespace talvero {

QList<DefinicionReporte> DefinicionesReportesSaldos()
{
    using D = DefinicionReporte;
    // Both are over the suppliers' accounts, chosen by segments, without a range of dates.
    const auto deProveedores = [](const QString& ventana, const char* titulo) {
        D d;
        d.ventana = ventana;
        d.titulo = QString::fromUtf8(titulo);
        d.conFechas = false;
        d.segmentosCuenta = true;
        d.etiquetaCuenta = QStringLiteral("PROVEEDOR");
        return d;
    };
    QList<D> l;
    {
        D d = deProveedores(QStringLiteral("frmReporteSaldos"), SaldosProveedores::kTituloSaldos);
        d.grupos = {{QStringLiteral("optResumen"),
                     QStringLiteral("Reporte"),
                     {QStringLiteral("&Resumen"), QStringLiteral("&Detalle")},
                     0}};
        d.cuerpo = SaldosProveedores::ImprimeSaldos;
        l << d;
    }
    {
        D d = deProveedores(QStringLiteral("frmReporteAntiguedad"), SaldosProveedores::kTituloAntiguedad);
        // The date is fixed as text when the list is built; a definition kept overnight would
        // still offer the previous day.
        const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString pista = QStringLiteral("Días del vencimiento");
        // The three day limits start at 30, 60 and 90, and only the first box carries the caption.
        d.cajas = {
            {QStringLiteral("txtFecha"), QStringLiteral("Al"), QStringLiteral("Fecha de la antigüedad, DD/MM/AAAA"), 10,
             hoy},
            {QStringLiteral("txtVencimientos_0"), QStringLiteral("Vencimientos"), pista, 3, QStringLiteral("30"), true},
            {QStringLiteral("txtVencimientos_1"), QString(), pista, 3, QStringLiteral("60"), true},
            {QStringLiteral("txtVencimientos_2"), QString(), pista, 3, QStringLiteral("90"), true}};
        d.cuerpo = SaldosProveedores::ImprimeAntiguedad;
        l << d;
    }
    return l;
}

} // namespace talvero
