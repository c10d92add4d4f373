// frmAdminUsuarios, "Administrador de usuarios": a launcher whose bar opens the windows of
// users, user groups, menu options and rights. Each tool opens its window only for a session
// user who may use that window's option.
#pragma once

#include "mainwin/ui/administracion_ui.h"

namespace talvero {

class ActiveBar;

class frmAdminUsuarios : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmAdminUsuarios(QWidget* parent = nullptr);

    ActiveBar* ActiveBar1 = nullptr;

    // The dispatcher's option key a tool opens ("" for none).
    static QString OpcionDeHerramienta(const QString& herramienta);

protected:
    void Activada() override;

private:
    void ActiveBar1_ToolClick(const QString& nombre);
    void ConstruyeBarra();
};

} // namespace talvero
