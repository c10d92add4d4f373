// SDefineOCPagada: the window "ESTABLECER ESTATUS DE UNA ORDEN DE COMPRA COMO PAGADA" (menu mnuPagarOC).
#include "purchasing/ui/sdefineocpagada.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/ui/menumodulo_ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

// The base window supplies the order box and the area returned by propios(); this constructor adds
// the payment row, its three buttons and their connections. The controls have to exist before
// LimpiaForma at the end, because the alLimpiar override writes to them.
SDefineOCPagada::SDefineOCPagada(QWidget* parent) : VentanaSeguimiento(SeguimientoOrden::Ventana::Pagada, parent)
{
    auto* fila = new QHBoxLayout;
    chkCargoDirecto = new QCheckBox(QStringLiteral("Cargo directo"), this);
    chkCargoDirecto->setObjectName(QStringLiteral("chkCargoDirecto"));
    // The box only reports the order's direct charge, so it ignores the mouse and the focus
    // instead of being disabled, which would grey it.
    chkCargoDirecto->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkCargoDirecto->setFocusPolicy(Qt::NoFocus);
    auto* pago = new QGroupBox(QStringLiteral("Pago de la orden"), this);
    auto* g = new QGridLayout(pago);
    chkOrdenPagada = new QCheckBox(QStringLiteral("&PAGADA"), pago);
    chkOrdenPagada->setObjectName(QStringLiteral("chkOrdenPagada"));
    chkOrdenPagada->setStyleSheet(QStringLiteral("QCheckBox { font-weight: bold; color: #800000; }"));
    txtPoliza =
        NuevaCaja(pago, QStringLiteral("txtPoliza"),
                  {.largo = 8, .ancho = 90, .pista = QStringLiteral("Número de la póliza del pago."), .edicion = 1});
    txtTipo = NuevaCaja(
        pago, QStringLiteral("txtTipo"),
        {.largo = 1, .ancho = 40, .pista = QStringLiteral("Tipo de la póliza del pago, Nada y Enter = D (Diario).")});
    txtFecha =
        NuevaCaja(pago, QStringLiteral("txtFecha"),
                  {.largo = 10, .ancho = 100, .pista = QStringLiteral("Fecha de la póliza del pago (DD/MM/AAAA).")});
    lblTipo = new QLabel(pago);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    lblTipo->setMinimumWidth(120);
    FilaRotulada(g, pago, 0, {chkOrdenPagada, "Poliza", txtPoliza, "Tipo", txtTipo, lblTipo, "Fecha", txtFecha});
    g->setColumnStretch(8, 1);
    fila->addWidget(chkCargoDirecto);
    fila->addWidget(pago, 1);
    propios()->addLayout(fila);

    btnGRABAR = agregaBoton(QStringLiteral("&Grabar"), "btnGRABAR");
    btnCancelar = agregaBoton(QStringLiteral("&Quitar pago"), "btnCancelar");
    btnOTRO = agregaBoton(QStringLiteral("O&tra orden"), "btnOTRO");
    for (QWidget* w : {static_cast<QWidget*>(btnOTRO), static_cast<QWidget*>(btnCancelar)})
        sText::NoCausaValidacion(w);
    // Grabar waits for the user's tick, and Quitar pago for alMostrar to find a payment already
    // marked.
    btnGRABAR->setEnabled(false);
    btnCancelar->setEnabled(false);
    ordenTab({chkOrdenPagada, txtPoliza, txtTipo, txtFecha, btnGRABAR, btnCancelar, btnOTRO});
    connect(btnGRABAR, &chameleonButton::Click, this, [this] { btnGRABAR_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { btnCancelar_Click(); });
    connect(btnOTRO, &chameleonButton::Click, this, [this] { btnOTRO_Click(); });
    // A user's tick prepares the mark: the entry's boxes open and Grabar with them.
    connect(chkOrdenPagada, &QCheckBox::clicked, this, [this](bool marcada) {
        if (cargando_) return;
        // btnOTRO_Click reads this to know whether there is a mark to ask about; clicked comes
        // from the user's action, while the setChecked calls of alMostrar and alLimpiar do not
        // emit it.
        marcadaPorUsuario_ = marcada;
        campos(marcada);
        if (!marcada) return;
        btnGRABAR->setEnabled(true);
        MenuModulo::PonFoco(txtPoliza, true);
    });
    // The description belongs to the type it was read for, so any change empties it. Code that
    // sets the type must therefore call muestraTipo after setText, not before.
    connect(txtTipo, &QLineEdit::textChanged, this, [this] { lblTipo->clear(); });
    connect(txtTipo, &sText::LostFocus, this, [this] {
        // An empty type becomes D; setting it clears the label through textChanged, and
        // muestraTipo then fills it again.
        if (txtTipo->text().trimmed().isEmpty()) txtTipo->setText(QStringLiteral("D"));
        muestraTipo();
    });
    connect(txtFecha, &sText::LostFocus, this, [this] { dejaFecha(); });
    LimpiaForma();
}

void SDefineOCPagada::campos(bool habilitados)
{
    for (sText* t : {txtPoliza, txtTipo, txtFecha})
        t->setEnabled(habilitados);
}

void SDefineOCPagada::muestraTipo()
{
    lblTipo->setText(SeguimientoOrden::NombreTipoPoliza(txtTipo->text()));
}

// The entry is looked up when its last box is left, once number, type and date have all had their
// turn.
void SDefineOCPagada::dejaFecha()
{
    // Both tests are needed: an unpaid order has its boxes enabled even before the tick, and a
    // paid one is ticked but has them disabled.
    if (!chkOrdenPagada->isChecked() || !txtFecha->isEnabled()) return;
    const std::optional<bool> existe =
        SeguimientoOrden::ExistePolizaPago(txtPoliza->text(), txtTipo->text(), txtFecha->text());
    // No value means the lookup gave no answer, which is different from an entry that does not
    // exist: nothing is cleared and no message appears.
    if (!existe) return;
    if (*existe) {
        MenuModulo::PonFoco(btnGRABAR, true);
        return;
    }
    MsgBox(QStringLiteral("La poliza especificada no existe"), vbInformation);
    // The three values identify one entry together, so all are typed again, starting with the
    // number.
    for (sText* t : {txtPoliza, txtTipo, txtFecha})
        t->clear();
    lblTipo->clear();
    MenuModulo::PonFoco(txtPoliza, true);
}

// Fills the row from the order held in vista_ and its stored payment; p.pagada then decides which
// controls the user can reach.
void SDefineOCPagada::alMostrar()
{
    cargando_ = true;
    chkCargoDirecto->setChecked(vista_.orden.cargoDirecto);
    const SeguimientoOrden::Pago p = SeguimientoOrden::LeePago(vista_.orden.folio);
    chkOrdenPagada->setChecked(p.pagada);
    // A paid order cannot be unticked here: its mark goes only through btnCancelar, which calls
    // RetiraPago.
    chkOrdenPagada->setEnabled(!p.pagada);
    txtPoliza->setText(p.poliza);
    txtTipo->setText(p.tipo);
    txtFecha->setText(p.fecha);
    // Comes after txtTipo->setText, whose textChanged has just emptied the label.
    if (p.pagada) muestraTipo();
    campos(!p.pagada);
    btnCancelar->setEnabled(p.pagada);
    btnOTRO->setEnabled(true);
    cargando_ = false;
    // An unpaid order waits for the tick; a paid one for its withdrawal or another order.
    enfoca(p.pagada ? static_cast<QWidget*>(btnOTRO) : static_cast<QWidget*>(chkOrdenPagada));
}

void SDefineOCPagada::alLimpiar()
{
    // Without this reset the next order would inherit the tick, and btnOTRO_Click would ask about
    // an order nobody had marked.
    marcadaPorUsuario_ = false;
    chkCargoDirecto->setChecked(false);
    chkOrdenPagada->setChecked(false);
    for (sText* t : {txtPoliza, txtTipo, txtFecha})
        t->clear();
    lblTipo->clear();
}

// Only btnOTRO follows the general state. btnGRABAR depends on the tick and btnCancelar on a
// stored payment, so their own handlers manage them.
void SDefineOCPagada::habilitaAcciones(bool habilitadas)
{
    btnOTRO->setEnabled(habilitadas && vista_.mostrada());
}

void SDefineOCPagada::termina()
{
    LimpiaForma(true);
    // alLimpiar leaves these two buttons alone, so they are switched off here before the next
    // order is typed.
    btnCancelar->setEnabled(false);
    btnGRABAR->setEnabled(false);
    MenuModulo::PonFoco(txtOrdenCompra, true);
}

void SDefineOCPagada::btnGRABAR_Click()
{
    // Both buttons go off before the save, so a second click cannot start another one while it
    // runs.
    btnGRABAR->setEnabled(false);
    btnOTRO->setEnabled(false);
    const SeguimientoOrden::Resultado r = SeguimientoOrden::MarcaPagada(
        vista_, chkOrdenPagada->isChecked(), txtPoliza->text(), txtTipo->text(), txtFecha->text());
    // Done and rejected both finish with this order and empty the window; any other result keeps
    // what was typed so that it can be tried again.
    if (r == SeguimientoOrden::Resultado::Hecho || r == SeguimientoOrden::Resultado::Rechazado) {
        termina();
        return;
    }
    btnGRABAR->setEnabled(chkOrdenPagada->isChecked());
    btnOTRO->setEnabled(vista_.mostrada());
}

void SDefineOCPagada::btnCancelar_Click()
{
    btnOTRO->setEnabled(false);
    btnGRABAR->setEnabled(false);
    btnCancelar->setEnabled(false);
    const SeguimientoOrden::Resultado r = SeguimientoOrden::RetiraPago(vista_);
    if (r == SeguimientoOrden::Resultado::Hecho || r == SeguimientoOrden::Resultado::Rechazado) {
        termina();
        return;
    }
    // The order stays on the window with its payment, so the withdrawal can be repeated; btnGRABAR
    // stays off because there is nothing new to save.
    btnCancelar->setEnabled(true);
    btnOTRO->setEnabled(true);
}

void SDefineOCPagada::btnOTRO_Click()
{
    // The question appears only when the user's last click left the box ticked. No is the default
    // button, so a plain Enter moves on without marking the order.
    if (marcadaPorUsuario_ && MsgBox(QStringLiteral("Desea cambiar el estado de la orden a 'Pagada'?"),
                                     vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("GRABAR")) == vbYes)
        SeguimientoOrden::MarcaPagada(vista_, chkOrdenPagada->isChecked(), txtPoliza->text(), txtTipo->text(),
                                      txtFecha->text());
    termina();
}

} // namespace talvero
