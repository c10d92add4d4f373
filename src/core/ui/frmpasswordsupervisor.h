// frmPasswordSupervisor: the window "Contraseña del supervisor" (menu mnuClaveSupervisor).
// The supervisor's passcode change: the current passcode, the new one (5 to 15 characters) and
// its confirmation (the rules are CambiaClaveSupervisor of core/sesion/clavesupervisor.h). The
// third wrong current passcode closes the window.
#pragma once

#include "core/sesion/archivoclave.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace talvero {

class frmPasswordSupervisor : public QDialog {
    Q_OBJECT
public:
    explicit frmPasswordSupervisor(QWidget* parent = nullptr);

    QLineEdit* txtPass[3] = {}; // Actual, Nueva, Confirmar Nueva
    QPushButton* btnAceptar = nullptr;

protected:
    void reject() override; // Esc asks before leaving without a change

private:
    void actualizaAceptar();
    void acepta();

    IntentosClave intentos_; // wrong current passcodes of this showing
    bool primera_ = false;   // the company has no passcode yet
};

} // namespace talvero
