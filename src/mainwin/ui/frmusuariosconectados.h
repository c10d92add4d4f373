// frmUsuariosConectados, "Usuarios conectados": the sessions registered by the logins, and the
// removal of the registrations of a workstation that has no session left on the server.
#pragma once

#include "mainwin/ui/administracion_ui.h"
#include "mainwin/usuariosconectados.h"

class QLabel;
class QTableWidget;

namespace talvero {

class chameleonButton;

class frmUsuariosConectados : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmUsuariosConectados(QWidget* parent = nullptr);

    // Reloads the count and the list.
    void CargarDatos();

    QTableWidget* fgDatos = nullptr;
    QLabel* lblTotalUser = nullptr;
    chameleonButton* btnDesconectar = nullptr;
    chameleonButton* btnActualizar = nullptr;
    chameleonButton* btnSalir = nullptr;

    UsuariosConectados datos;

private:
    void btnDesconectar_Click();
};

} // namespace talvero
