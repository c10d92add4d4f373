/*
 * Builds the list of budget report definitions, each joining a window name, a title, its filters
 * and the function that produces the report. A common base turns on the account and cost-centre
 * segments and a period from the start of the year, and the entries that differ adjust their own
 * copy.
 */
#include "budget/ui/reportespresupuesto.h"

#include "budget/reportespresupuesto.h"

#include <QDate>

namespace talvero {

QList<DefinicionReporte> DefinicionesReportesPresupuesto()
{
    using D = DefinicionReporte;
    namespace R = ReportesPresupuesto;
    // Every one of them narrows by account and cost centre.
    const auto base = [](const char* ventana, const char* titulo, ReportesCompras::CuerpoReporte cuerpo) {
        D d;
        d.ventana = QString::fromLatin1(ventana);
        d.titulo = QString::fromUtf8(titulo);
        d.segmentosCuenta = true;
        d.segmentosCCosto = true;
        d.fechas = D::Fechas::InicioAnio;
        d.cuerpo = std::move(cuerpo);
        return d;
    };
    QList<D> l;
    l << base("frmReporteComprometido", R::kTituloComprometido, R::ImprimeComprometido);
    {
        // frmSaldosComprometidos looks this entry up by name to build its filter panel.
        D d = base("frmSaldosComprometidos", R::kTituloSaldos, R::ImprimeSaldos);
        d.conFechas = false;
        l << d;
    }
    l << base("frmReporteRequisicionesporCuenta", R::kTituloRequisiciones, R::ImprimeRequisiciones);
    l << base("CorvifrmReporteSolicPago", R::kTituloSolicPago, R::ImprimeSolicPago);
    {
        D d = base("frmReportePresupuestos", R::kTituloPresupuestos, R::EscribeLibroPresupuestos);
        d.conFechas = false;
        // The year is worked out on each call, so a list requested after New Year proposes the new
        // year even if the program was started before it.
        d.cajas = {{QStringLiteral("txtAnio"), QStringLiteral("Año"), QStringLiteral("Año del presupuesto, AAAA"), 4,
                    QString::number(QDate::currentDate().year()), true}};
        l << d;
    }
    return l;
}

} // namespace talvero
