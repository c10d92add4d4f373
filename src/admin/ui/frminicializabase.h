// frmInicializaBase, "Inicializar Base de Datos": empties the company's operational data once
// the access word is typed (admin/inicializa.h).
#pragma once

#include "mainwin/ui/administracion_ui.h"

class QLabel;
class QLineEdit;
class QProgressBar;

namespace talvero {

class chameleonButton;

class frmInicializaBase : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmInicializaBase(QWidget* parent = nullptr);

    QLineEdit* txtContrasena = nullptr;
    QLabel* lblProceso = nullptr;
    QProgressBar* PBMenu = nullptr;
    chameleonButton* btnAceptar = nullptr;
    chameleonButton* btnSalir = nullptr;

    void btnAceptar_Click();

protected:
    void Activada() override;
    bool PuedeCerrar() override { return !ocupada_; }

private:
    bool ocupada_ = false;
};

} // namespace talvero
