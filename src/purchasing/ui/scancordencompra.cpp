// SCancOrdenCOMPRA: the window "Cancelación de Órdenes de COMPRA" (menu OrdenCOMPRA2).
#include "purchasing/ui/scancordencompra.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/menumodulo_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

// Adds a reason box and two buttons to the shared tracking window and turns the result of the
// cancellation into what happens on screen. The order shown lives in the inherited vista_, which
// the alMostrar hook reads, the button state depends on and CancelaOrden works on. A finished or
// rejected cancellation leaves the order through otraOrden; the other results keep it, with the
// buttons live again.
SCancOrdenCOMPRA::SCancOrdenCOMPRA(QWidget* parent) : VentanaSeguimiento(SeguimientoOrden::Ventana::Cancelacion, parent)
{
    auto* fila = new QHBoxLayout;
    txtMotivo = NuevaCaja(
        this, QStringLiteral("txtMotivo"),
        {.largo = 255, .pista = QStringLiteral("Motivo u observaciones de la cancelación de la ORDEN DE COMPRA.")});
    fila->addWidget(EtiquetaDe(QStringLiteral("&Motivo u observaciones:"), txtMotivo, this));
    fila->addWidget(txtMotivo, 1);
    propios()->addLayout(fila);

    btnCANCELAR = agregaBoton(QStringLiteral("&Cancelar orden"), "btnCANCELAR");
    btnOTRO = agregaBoton(QStringLiteral("O&tra orden"), "btnOTRO");
    ordenTab({txtMotivo, btnCANCELAR, btnOTRO});
    connect(btnCANCELAR, &chameleonButton::Click, this, [this] { btnCANCELAR_Click(); });
    connect(btnOTRO, &chameleonButton::Click, this, [this] { otraOrden(true); });
}

void SCancOrdenCOMPRA::alMostrar()
{
    txtMotivo->setText(vista_.motivo);
    habilitaAcciones(true);
    // The reason is what the clerk writes next.
    enfoca(txtMotivo);
}

void SCancOrdenCOMPRA::alLimpiar()
{
    txtMotivo->clear();
}

// A button needs both the caller's consent and an order on screen, so a call with true while
// vista_ shows nothing still leaves both off.
void SCancOrdenCOMPRA::habilitaAcciones(bool habilitadas)
{
    btnCANCELAR->setEnabled(habilitadas && vista_.mostrada());
    btnOTRO->setEnabled(habilitadas && vista_.mostrada());
}

void SCancOrdenCOMPRA::btnCANCELAR_Click()
{
    // Both buttons stay off during the call, which can open a dialog through the callback below. A
    // result that keeps the order on screen has to turn them on again.
    habilitaAcciones(false);
    SeguimientoOrden::Interaccion interaccion;
    interaccion.cambiaFechaProceso = [this] {
        frmCambiaFechaProceso dialogo(this);
        dialogo.exec();
    };
    switch (SeguimientoOrden::CancelaOrden(vista_, txtMotivo->text(), interaccion)) {
    case SeguimientoOrden::Resultado::Hecho:
        otraOrden(true);
        break;
    case SeguimientoOrden::Resultado::Rechazado:
        otraOrden(false);
        break;
    // The order stays loaded and only the focus moves, so the clerk can write the reason and press
    // the button again.
    case SeguimientoOrden::Resultado::SinMotivo:
        habilitaAcciones(true);
        MenuModulo::PonFoco(txtMotivo, true);
        break;
    case SeguimientoOrden::Resultado::Abandonado:
    case SeguimientoOrden::Resultado::Fallido:
        habilitaAcciones(true);
        break;
    }
}

} // namespace talvero
