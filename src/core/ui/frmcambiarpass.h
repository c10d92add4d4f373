// frmCambiarPass: the window "Cambio de contraseña" (menu CAMBIARPASS).
// "Cambio de contraseña": the logged-in user changes the user's own password (the rules are
// CambiaClavePropia of core/sesion/fechaproceso.h).
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace talvero {

class frmCambiarPass : public QDialog {
    Q_OBJECT
public:
    explicit frmCambiarPass(QWidget* parent = nullptr);

    QLineEdit* txtAnterior = nullptr;
    QLineEdit* txtUsuarioPassword = nullptr;
    QLineEdit* txtUsuarioConfirmarPassword = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

private:
    void acepta();
};

} // namespace talvero
