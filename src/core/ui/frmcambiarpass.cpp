// frmCambiarPass: the window "Cambio de contraseña" (menu CAMBIARPASS).
#include "core/ui/frmcambiarpass.h"

#include "core/sesion/fechaproceso.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

// Builds three masked boxes of up to 50 characters and connects the two buttons. Nothing is
// compared while typing: Aceptar hands all three texts to acepta, and Cancelar closes without a
// change.
frmCambiarPass::frmCambiarPass(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCambiarPass"));
    setWindowTitle(QStringLiteral("Cambio de contraseña"));
    txtAnterior = CajaClave(50, QStringLiteral("Contraseña del usuario"));
    txtUsuarioPassword = CajaClave(50, QStringLiteral("Contraseña del usuario"));
    txtUsuarioConfirmarPassword = CajaClave(50, QStringLiteral("Confirmar contraseña del usuario"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Contraseña anterior:"), txtAnterior);
    campos->addRow(QStringLiteral("Nueva contraseña:"), txtUsuarioPassword);
    campos->addRow(QStringLiteral("Confirmar contraseña:"), txtUsuarioConfirmarPassword);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botones);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmCambiarPass::acepta);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    GLOBALES::CentraForma(this);
}

void frmCambiarPass::acepta()
{
    // The window title goes along as the last argument, so it has to be set before this runs; the
    // constructor does so.
    switch (CambiaClavePropia(txtAnterior->text(), txtUsuarioPassword->text(), txtUsuarioConfirmarPassword->text(),
                              windowTitle())) {
    case CambioClave::Cambiada:
        accept();
        break;
    // A wrong old password is emptied, while the new one and its confirmation stay typed for the
    // next attempt.
    case CambioClave::AnteriorIncorrecta:
        txtAnterior->clear();
        txtAnterior->setFocus();
        break;
    // The focus goes back to the new password with its text kept, so it can be corrected in place.
    case CambioClave::NuevaInvalida:
        txtUsuarioPassword->setFocus();
        break;
    // The dialog stays open and untouched, so the user can press Aceptar again or cancel.
    case CambioClave::Fallo:
        break;
    }
}

} // namespace talvero
