/*
 * Asks for a passcode and, once it is right, lets the user go on or type a new one. An entry is
 * judged in evaluaEntrada, reached by Enter in the box or, through the event filter and a queued
 * call, by leaving it; ValidacionClave gives the verdict and the dialog only acts on it. The
 * passcode box being disabled is the record that the entry was accepted, and both muestraCambio
 * and evaluaAlSalir read it.
 */
#include "core/ui/frmautusuariocaja.h"

#include "core/ui/globales_controles.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The passcode files hold at most ten characters.
constexpr int kLongitudClave = 10;

} // namespace

FrmAutUsuarioCaja::FrmAutUsuarioCaja(const QString& ruta, const QString& respaldo, QWidget* parent)
    : QDialog(parent), validacion_(ruta, respaldo)
{
    setObjectName(QStringLiteral("FrmAutUsuarioCaja"));
    setWindowTitle(QStringLiteral("CONTRASEÑA"));
    txtCONTRASENA = CajaClave(
        kLongitudClave, QStringLiteral("Teclee la contraseña para establecer o cambiar la persona que atenderá la "
                                       "solicitud, hasta 1o posiciones."));
    txtCONTRASENA1 = CajaClave(kLongitudClave, QStringLiteral("Nueva contraseña, hasta 1o posiciones."));
    txtCONTRASENA2 = CajaClave(kLongitudClave, QStringLiteral("Confirme la contraseña"));
    btnACEPTAR = new QPushButton(QStringLiteral("Aceptar"));
    btnCANCELAR = new QPushButton(QStringLiteral("Cancelar"));
    btnCONTRASENA = new QPushButton(QStringLiteral("Cambiar contraseña"));
    btnACEPTAR1 = new QPushButton(QStringLiteral("Aceptar"));
    btnCANCELAR1 = new QPushButton(QStringLiteral("Cancelar"));
    // QDialog would otherwise make one of these the default button, and Enter in a passcode box
    // would press it as well as emit returnPressed.
    for (QPushButton* b : {btnACEPTAR, btnCANCELAR, btnCONTRASENA, btnACEPTAR1, btnCANCELAR1})
        b->setAutoDefault(false);

    FrameCONTRASENA = new QFrame;
    FrameCONTRASENA->setFrameShape(QFrame::StyledPanel);
    auto* cambio = new QGridLayout(FrameCONTRASENA);
    cambio->addWidget(new QLabel(QStringLiteral("Nueva Contraseña")), 0, 0);
    cambio->addWidget(txtCONTRASENA1, 0, 1);
    cambio->addWidget(new QLabel(QStringLiteral("Comprobar Contraseña")), 1, 0);
    cambio->addWidget(txtCONTRASENA2, 1, 1);
    cambio->addWidget(btnACEPTAR1, 2, 0);
    cambio->addWidget(btnCANCELAR1, 2, 1);

    auto* principal = new QGridLayout;
    principal->addWidget(new QLabel(QStringLiteral("CONTRASEÑA")), 0, 0);
    principal->addWidget(txtCONTRASENA, 0, 1, 1, 2);
    principal->addWidget(btnACEPTAR, 1, 0);
    principal->addWidget(btnCANCELAR, 1, 1);
    principal->addWidget(btnCONTRASENA, 1, 2);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(principal);
    raiz->addWidget(FrameCONTRASENA);

    // Needs the controls above to exist: it hides the frame and reads whether the passcode box is
    // enabled.
    muestraCambio(false);
    btnACEPTAR->setEnabled(false);
    btnCONTRASENA->setEnabled(false);

    connect(txtCONTRASENA, &QLineEdit::returnPressed, this, &FrmAutUsuarioCaja::evaluaEntrada);
    // The entry is judged when the box is left, as with Enter.
    txtCONTRASENA->installEventFilter(this);
    connect(btnACEPTAR, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCANCELAR, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCONTRASENA, &QPushButton::clicked, this, [this] { muestraCambio(true); });
    // Enter walks the change frame in order: a valid new passcode opens the confirmation box, and
    // a matching confirmation opens btnACEPTAR1. muestraCambio closes both steps again whenever
    // the frame is shown or hidden.
    connect(txtCONTRASENA1, &QLineEdit::returnPressed, this, [this] {
        if (!ValidacionClave::ValidaNueva(txtCONTRASENA1->text())) return;
        txtCONTRASENA2->setEnabled(true);
        txtCONTRASENA2->setFocus();
    });
    connect(txtCONTRASENA2, &QLineEdit::returnPressed, this, [this] {
        if (ValidacionClave::ValidaConfirmacion(txtCONTRASENA1->text(), txtCONTRASENA2->text())) {
            btnACEPTAR1->setEnabled(true);
            btnACEPTAR1->setFocus();
        } else {
            txtCONTRASENA2->clear();
        }
    });
    connect(btnACEPTAR1, &QPushButton::clicked, this, [this] {
        // When the change is not made the frame stays open with what was typed.
        if (validacion_.CambiaClave(txtCONTRASENA1->text())) muestraCambio(false);
    });
    connect(btnCANCELAR1, &QPushButton::clicked, this, [this] { muestraCambio(false); });
}

void FrmAutUsuarioCaja::showEvent(QShowEvent* event)
{
    validacion_.Activa();
    txtCONTRASENA->setFocus();
    QDialog::showEvent(event);
}

bool FrmAutUsuarioCaja::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCONTRASENA && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Left for another control of the dialog (Tab, Shift+Tab, a click), not because another
        // window came up. A press on Cancelar is no entry: the dialog is about to close.
        const bool dentro = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                            razon == Qt::MouseFocusReason || razon == Qt::ShortcutFocusReason;
        // Qt has already moved its focus widget when FocusOut is delivered, so focusWidget() names
        // the control that was pressed, not the box being left.
        cancelando_ = razon == Qt::MouseFocusReason && QApplication::focusWidget() == btnCANCELAR;
        if (dentro && !cancelando_)
            // Once the focus has settled: judging may put it back in the box or close the dialog.
            QMetaObject::invokeMethod(this, &FrmAutUsuarioCaja::evaluaAlSalir, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(objeto, evento);
}

// Runs from the event queue, after the focus change is over, so it checks again what may have
// altered since. Without these tests one entry could be judged twice: ClaveAceptada disables the
// box, which itself moves the focus on and queues this call.
void FrmAutUsuarioCaja::evaluaAlSalir()
{
    // Already judged (accepted by Enter), or the dialog has gone meanwhile.
    if (!txtCONTRASENA->isEnabled() || !isVisible() || txtCONTRASENA->hasFocus() || cancelando_) return;
    evaluaEntrada();
}

// Accepted opens the rest of the dialog, a retry empties the box and keeps the user in it, and
// exhausted tries close the dialog as Cancelar does.
void FrmAutUsuarioCaja::evaluaEntrada()
{
    switch (validacion_.Evalua(txtCONTRASENA->text())) {
    case ValidacionClave::Juicio::Aceptada:
        ClaveAceptada();
        break;
    case ValidacionClave::Juicio::Reintentar:
        txtCONTRASENA->clear();
        txtCONTRASENA->setFocus();
        break;
    case ValidacionClave::Juicio::Agotada:
        reject();
        break;
    }
}

void FrmAutUsuarioCaja::ClaveAceptada()
{
    txtCONTRASENA->setEnabled(false);
    btnCONTRASENA->setEnabled(true);
    btnACEPTAR->setEnabled(true);
    // Only an enabled button can take the focus, so this comes after the line that enables it.
    btnACEPTAR->setFocus();
}

// The change frame: shown in place of the change button while a new passcode is typed.
void FrmAutUsuarioCaja::muestraCambio(bool mostrar)
{
    FrameCONTRASENA->setVisible(mostrar);
    btnCONTRASENA->setVisible(!mostrar);
    // Aceptar needs the frame hidden and the passcode already accepted. After a right passcode,
    // opening the frame turns it off and closing the frame turns it on again; before one, it stays
    // off in both cases.
    btnACEPTAR->setEnabled(!mostrar && !txtCONTRASENA->isEnabled());
    txtCONTRASENA1->clear();
    txtCONTRASENA2->clear();
    txtCONTRASENA1->setEnabled(mostrar);
    txtCONTRASENA2->setEnabled(false);
    btnACEPTAR1->setEnabled(false);
    if (mostrar) txtCONTRASENA1->setFocus();
}

// The dialog lives on the stack for the length of exec(). Cancelar, closing the window and running
// out of tries all end as false; btnACEPTAR, enabled after a right passcode, is what gives true.
bool FrmAutUsuarioCaja::Autoriza(const QString& carpetaPrograma, int formulario, QWidget* parent)
{
    const QString archivo = QLatin1String(kArchivoAutUsuarioCaja);
    FrmAutUsuarioCaja dialogo(QDir(carpetaPrograma).filePath(archivo),
                              ClaveRespaldo(archivo, QLatin1String(kRespaldoAutUsuarioCaja)), parent);
    dialogo.AsignarFormulario(formulario);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace talvero
