/*
 * Runs the course both request lists share. A derived window's constructor sets the grid's columns
 * and then calls Dispone, which creates the buttons and the count label and connects the events,
 * so Lista must not run before it. Ver Solicitudes goes through the virtual btnListar_Click, where
 * the derived window hands Lista its query and its way of turning a record into cells. A double
 * click goes through MuestraProductos to Productos in the same manner.
 */
#include "requests/ui/listaconcentrado.h"

#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/globosolicitud.h"

#include <QCloseEvent>
#include <QLabel>

namespace talvero {

ListaConcentrado::ListaConcentrado(const QString& objeto, const QString& titulo,
                                   const FiltroSolicitudes::Config& config, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objeto);
    setWindowTitle(titulo);
    gModoCompras = false;
    filtro = new FiltroSolicitudes(config, this);
    filtro->Inicializa({}, {});
    filtro->AplicaNombresEmpresa();
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
}

void ListaConcentrado::Dispone(QWidget* ultimaCaja, QWidget* centro)
{
    const BotonesConcentrado botones = DisponeConcentrado(this, filtro, ultimaCaja, centro);
    btnListar = botones.listar;
    btnPROCESAR = botones.procesar;
    btnSALIR = botones.salir;
    lblSolicitudes = botones.cuenta;
    connect(btnListar, &chameleonButton::Click, this, [this] { btnListar_Click(); });
    connect(FG, &FlexGrid::DblClick, this, [this] { MuestraProductos(); });
    EncabezadoEnNegrita(this, FG);
}

bool ListaConcentrado::Lista(const std::function<Autorizacion::Consulta(const db::Dialect& dialecto)>& consulta,
                             const std::function<QStringList(const db::Recordset&)>& textos)
{
    VaciaRenglones(FG, renglones_, FG->Cols());
    const std::optional<db::Recordset> rs = BuscaConErrores(consulta);
    // No recordset means the query failed, while zero listed rows means that it found nothing; the
    // caller gets false for both.
    if (!rs) return false;
    const int listadas = ListaSolicitudes(FG, lblSolicitudes, filtro, *rs, textos);
    if (listadas == 0) return false;
    renglones_ = listadas;
    return true;
}

void ListaConcentrado::Productos(int columna, ListadoSolicitudes::Globo globo, QWidget* ancla, int ancho,
                                 const QString& letra)
{
    const int renglon = FG->Row();
    const qint32 folio = MenuModulo::ValLargo(FG->TextMatrix(renglon, columna));
    // The header row and a blank row, whose folio reads as 0, open no balloon.
    if (renglon < 1 || folio <= 0) return;
    QString texto;
    try {
        texto = ListadoSolicitudes::TextoProductos(gCnn, folio, globo);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    if (!texto.isEmpty())
        GloboSolicitud::Muestra(ancla,
                                QStringLiteral("PRODUCTOS DE LA SOLICITUD : ") + FG->TextMatrix(renglon, columna),
                                texto, 4000, ancho, letra);
    FG->setFocus(Qt::OtherFocusReason);
}

void ListaConcentrado::closeEvent(QCloseEvent* event)
{
    // These globals outlive the window, so closing it drops the purchasing mode and a request
    // still waiting to be opened.
    gModoCompras = false;
    gSolicitudPorAbrir = 0;
    QWidget::closeEvent(event);
}

} // namespace talvero
