// frmListadoSMS: the window " Solicitudes de MATERIALES y SERVICIOS" (menu LISTASMS).
#include "requests/ui/frmlistadosms.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/listado.h"
#include "requests/ui/activacion.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/globosolicitud.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

frmListadoSMS::frmListadoSMS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmListadoSMS"));
    setWindowTitle(QStringLiteral(" Solicitudes de MATERIALES y SERVICIOS"));
    gModoCompras = false;
    FiltroSolicitudes::Config config;
    config.tipos = false;
    config.horas = false;
    config.nombresEmpresa = true;
    filtro = new FiltroSolicitudes(config, this);
    filtro->Inicializa({}, {});
    filtro->AplicaNombresEmpresa();

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    EncabezaRejilla(FG,
                    {QStringLiteral("Solicitud"), QStringLiteral("Fecha Sol."), QStringLiteral("Dirección"),
                     QStringLiteral("O b s e r v a c i o n e s"), QStringLiteral("Sel")},
                    {900, 1245, 3000, 6000, 450});
    FG->setColDataType(4, flexDTBoolean);
    FG->setEditable(true); // the check column only (BeforeEdit)
    FG->setMinimumSize(860, 260);

    const BotonesConcentrado botones = DisponeConcentrado(this, filtro, filtro->txtFechaFIN, FG);
    btnListar = botones.listar;
    btnPROCESAR = botones.procesar;
    btnSALIR = botones.salir;
    lblSolicitudes = botones.cuenta;
    resize(980, 600);

    connect(btnListar, &chameleonButton::Click, this, [this] { btnListar_Click(); });
    connect(FG, &FlexGrid::DblClick, this, &frmListadoSMS::MuestraProductos);
    // Only the Sel box of a listed row can be ticked; the cursor shows it.
    const auto marcable = [this](int renglon, int columna) {
        return columna == 4 && !FG->TextMatrix(renglon, 1).trimmed().isEmpty();
    };
    PintaCursor(FG, ColoresConcentrado(), marcable);
    connect(FG, &FlexGrid::BeforeEdit, this,
            [marcable](int renglon, int columna, bool& cancelar) { cancelar = !marcable(renglon, columna); });
    AlActivarse(this, [this] {
        for (int c = 0; c < FG->Cols(); ++c)
            FG->setCellFontBold(0, c, true);
    });
}

bool frmListadoSMS::btnListar_Click()
{
    ListadoSolicitudes::Filtro f;
    filtro->Llena(f);
    VaciaRenglones(FG, renglones_, FG->Cols());
    const auto rs = BuscaConErrores([&](const db::Dialect& d) { return ListadoSolicitudes::Consulta(f, d); });
    if (!rs) return false;
    // Each row listed unticked.
    const int listadas = ListaSolicitudes(FG, lblSolicitudes, filtro, *rs, [](const db::Recordset& r) {
        return ListadoSolicitudes::TextosRenglon(r) << QStringLiteral("0");
    });
    if (listadas == 0) return false;
    renglones_ = listadas;
    return true;
}

void frmListadoSMS::MuestraProductos()
{
    const int renglon = FG->Row();
    const qint32 folio = MenuModulo::ValLargo(FG->TextMatrix(renglon, 0));
    if (renglon < 1 || folio <= 0) return;
    QString texto;
    try {
        texto = ListadoSolicitudes::TextoProductos(gCnn, folio, ListadoSolicitudes::Globo::Listado);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    if (!texto.isEmpty())
        GloboSolicitud::Muestra(filtro->txtFechaINI,
                                QStringLiteral("PRODUCTOS DE LA SOLICITUD : ") + FG->TextMatrix(renglon, 0), texto,
                                4000, 9400, QStringLiteral("Courier New"));
    FG->setFocus(Qt::OtherFocusReason);
}

void frmListadoSMS::closeEvent(QCloseEvent* event)
{
    gModoCompras = false;
    gSolicitudPorAbrir = 0;
    QWidget::closeEvent(event);
}

} // namespace talvero
