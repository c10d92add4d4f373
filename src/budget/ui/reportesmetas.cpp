/*
 * Describes the two goals reports as data for the shared report window: both narrow by the same
 * cost-centre box, and only the progress report asks for dates.
 */
#include "budget/ui/reportesmetas.h"

#include "budget/reportesmetas.h"

namespace talvero {

QList<DefinicionReporte> DefinicionesReportesMetas()
{
    const DefinicionReporte::Caja centro{QStringLiteral("txtCCostos"), QStringLiteral("Centro de costos"),
                                         QStringLiteral("Primer nivel del centro de costos, Nada = todos."), 6};
    DefinicionReporte metas;
    metas.ventana = QStringLiteral("frmMetasYActividadesReporte");
    metas.titulo = QString::fromUtf8(ReportesMetas::kTituloMetas);
    metas.conFechas = false;
    metas.cajas = {centro};
    // The printing function is stored here, not called; the definition carries it to the window
    // that will use it.
    metas.cuerpo = ReportesMetas::ImprimeMetas;

    DefinicionReporte avance;
    avance.ventana = QStringLiteral("frmMetasYActividadesAvanceRep");
    avance.titulo = QString::fromUtf8(ReportesMetas::kTituloAvance);
    avance.fechas = DefinicionReporte::Fechas::InicioAnio;
    avance.cajas = {centro};
    avance.cuerpo = ReportesMetas::ImprimeAvance;
    // The caller finds a definition by its window name, so the two names must stay different.
    return {metas, avance};
}

} // namespace talvero
