// SFechaLiberacionOC: the window "Fecha de Liberación de la ORDEN DE COMPRA" (menu OrdenCOMPRA3).
#include "purchasing/ui/sfechaliberacionoc.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/ui/menumodulo_ui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

SFechaLiberacionOC::SFechaLiberacionOC(QWidget* parent)
    : VentanaSeguimiento(SeguimientoOrden::Ventana::Liberacion, parent)
{
    auto* fila = new QHBoxLayout;
    txtFechaLiberacion =
        NuevaCaja(this, QStringLiteral("txtFechaLiberacion"),
                  {.largo = 10,
                   .ancho = 100,
                   .pista = QStringLiteral("Fecha en que se liberó la ORDEN DE COMPRA (DD/MM/AAAA).")});
    QLabel* etiqueta = EtiquetaDe(QStringLiteral("&FECHA DE LIBERACION"), txtFechaLiberacion, this);
    lblLiberada = new QLabel(QStringLiteral("**LIBERADA**"), this);
    lblLiberada->setObjectName(QStringLiteral("lblLiberada"));
    lblLiberada->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; font-size: 12pt; }"));
    fila->addWidget(etiqueta);
    fila->addWidget(txtFechaLiberacion);
    fila->addSpacing(20);
    fila->addWidget(lblLiberada);
    fila->addStretch();
    propios()->addLayout(fila);

    btnCANCELAR = agregaBoton(QStringLiteral("&Grabar"), "btnCANCELAR");
    btnOTRO = agregaBoton(QStringLiteral("O&tra orden"), "btnOTRO");
    // Going to another order must not be held back by the date's check, which the Validar handler
    // below can refuse.
    sText::NoCausaValidacion(btnOTRO);
    ordenTab({txtFechaLiberacion, btnCANCELAR, btnOTRO});
    connect(btnCANCELAR, &chameleonButton::Click, this, [this] { btnCANCELAR_Click(); });
    connect(btnOTRO, &chameleonButton::Click, this, [this] { btnOTRO_Click(); });
    // textEdited answers only to the user's typing, unlike textChanged, so the setText of
    // alMostrar does not count as a change to save.
    connect(txtFechaLiberacion, &QLineEdit::textEdited, this, [this] { modificado_ = true; });
    connect(txtFechaLiberacion, &sText::Validar, this, [this](int, bool& cancelar) {
        // A date that is not confirmed cancels the move and keeps the focus in the box.
        cancelar = !SeguimientoOrden::ConfirmaFechaLiberacion(vista_, txtFechaLiberacion->text());
    });
    LimpiaForma();
}

void SFechaLiberacionOC::alMostrar()
{
    const SeguimientoOrden::Liberacion l = SeguimientoOrden::LeeLiberacion(vista_.orden.folio);
    // An invalid QDate gives an empty text here, so the box would simply show blank.
    txtFechaLiberacion->setText(l.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    lblLiberada->setVisible(l.liberada);
    modificado_ = false;
    // alLimpiar left the box disabled, and a disabled control cannot take the focus given below.
    txtFechaLiberacion->setEnabled(true);
    habilitaAcciones(true);
    // The date is what the clerk types or confirms next.
    enfoca(txtFechaLiberacion);
    txtFechaLiberacion->selectAll();
}

void SFechaLiberacionOC::alRechazar()
{
    // A cancelled order is refused; its number stays typed.
    lblLiberada->hide();
    enfoca(txtOrdenCompra);
}

void SFechaLiberacionOC::alLimpiar()
{
    txtFechaLiberacion->clear();
    txtFechaLiberacion->setEnabled(false);
    lblLiberada->hide();
    modificado_ = false;
}

void SFechaLiberacionOC::habilitaAcciones(bool habilitadas)
{
    // Neither button works without an order shown, whatever the caller asks for.
    btnCANCELAR->setEnabled(habilitadas && vista_.mostrada());
    btnOTRO->setEnabled(habilitadas && vista_.mostrada());
}

void SFechaLiberacionOC::btnCANCELAR_Click()
{
    // Switched off before saving, so that a second click cannot save twice.
    habilitaAcciones(false);
    if (!SeguimientoOrden::GuardaLiberacion(vista_, txtFechaLiberacion->text())) {
        // A date that cannot be read is typed again; a failed save waits for another order.
        if (txtFechaLiberacion->isEnabled()) MenuModulo::PonFoco(txtFechaLiberacion, true);
        return;
    }
    // Cleared before moving on, since the date just saved is no longer a pending change.
    modificado_ = false;
    otraOrden(true);
}

// Answers whether the window may leave this order: true when nothing changed, when the user
// declines to save or when the save succeeds, and false only when the save fails. No is the
// default answer.
bool SFechaLiberacionOC::preguntaGrabar()
{
    if (!modificado_ || !vista_.mostrada()) return true;
    if (MsgBox(QStringLiteral("Desea grabar el cambio de la fecha de LIBERACION ?"),
               vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("GRABAR")) != vbYes)
        return true;
    if (!SeguimientoOrden::GuardaLiberacion(vista_, txtFechaLiberacion->text())) return false;
    modificado_ = false;
    return true;
}

void SFechaLiberacionOC::btnOTRO_Click()
{
    // After a failed save the order and the typed date stay on the window.
    if (!preguntaGrabar()) return;
    otraOrden(true);
}

void SFechaLiberacionOC::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, so a date that could not be saved is not lost.
    if (!preguntaGrabar()) {
        event->ignore();
        return;
    }
    // Answering No leaves the flag set in preguntaGrabar; it is dropped here so that the same
    // change is not asked about again.
    modificado_ = false;
    VentanaSeguimiento::closeEvent(event);
}

} // namespace talvero
