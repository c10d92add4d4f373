// frmListadoSMS: the window " Solicitudes de MATERIALES y SERVICIOS" (menu LISTASMS).
#include "requests/ui/frmlistadosms.h"

#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "requests/ui/controles_compras.h"
#include "core/ui/columnas_rejilla.h"

namespace talvero {

namespace {

FiltroSolicitudes::Config configListado()
{
    FiltroSolicitudes::Config config;
    config.tipos = false;
    config.horas = false;
    config.nombresEmpresa = true;
    return config;
}

} // namespace

frmListadoSMS::frmListadoSMS(QWidget* parent)
    : ListaConcentrado(QStringLiteral("frmListadoSMS"), QStringLiteral(" Solicitudes de MATERIALES y SERVICIOS"),
                       configListado(), parent)
{
    EncabezaRejilla(FG,
                    {QStringLiteral("Solicitud"), QStringLiteral("Fecha Sol."), QStringLiteral("Dirección"),
                     QStringLiteral("O b s e r v a c i o n e s"), QStringLiteral("Sel")},
                    {900, 1245, 3000, 6000, 450});
    FG->setColDataType(4, flexDTBoolean);
    FG->setEditable(true); // the check column only (BeforeEdit)
    FG->setMinimumSize(860, 260);
    Dispone(filtro->txtFechaFIN, FG);
    resize(980, 600);
    // Only the Sel box of a listed row can be ticked; the cursor shows it.
    EditaSolo(FG, ColoresConcentrado(), [this](int renglon, int columna) {
        return columna == 4 && !FG->TextMatrix(renglon, 1).trimmed().isEmpty();
    });
}

bool frmListadoSMS::btnListar_Click()
{
    ListadoSolicitudes::Filtro f;
    filtro->Llena(f);
    // Each row listed unticked.
    return Lista([&](const db::Dialect& d) { return ListadoSolicitudes::Consulta(f, d); },
                 [](const db::Recordset& r) { return ListadoSolicitudes::TextosRenglon(r) << QStringLiteral("0"); });
}

void frmListadoSMS::MuestraProductos()
{
    Productos(0, ListadoSolicitudes::Globo::Listado, filtro->txtFechaINI, 9400, QStringLiteral("Courier New"));
}

} // namespace talvero
