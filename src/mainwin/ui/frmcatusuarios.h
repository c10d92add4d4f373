// frmCatUsuarios, "Catálogo de usuarios": the users with their passcode, warehouse, cost
// centres and options. The rules are CatUsuarios' (mainwin/catusuarios.h); the window copies
// its boxes into it before each action and shows it again afterwards.
#pragma once

#include "mainwin/catusuarios.h"
#include "mainwin/ui/administracion_ui.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStatusBar;
class QToolBar;

namespace talvero {

class chameleonButton;

class frmCatUsuarios : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmCatUsuarios(QWidget* parent = nullptr);

    CatUsuarios logica;

    QLineEdit* txtUsuarioID = nullptr;
    QLineEdit* txtUsuarioNombre = nullptr;
    QLineEdit* txtUsuarioPassword = nullptr;
    QLineEdit* txtUsuarioConfirmarPassword = nullptr;
    QLineEdit* txtNoUsuarioConta = nullptr;
    QRadioButton* opcUsuarioVigente = nullptr;
    QRadioButton* opcUsuarioNoVigente = nullptr;
    QComboBox* Cmb_Almacen = nullptr;
    QListWidget* ListaCCostos = nullptr;
    QLabel* lblCCostos = nullptr;
    chameleonButton* cmdSeleccionaTodos = nullptr;
    QCheckBox* chSinPassword = nullptr;
    QCheckBox* chkRememberLastCaptured = nullptr;
    chameleonButton* btnUsuario = nullptr;
    QToolBar* Barra = nullptr;
    QStatusBar* BarraStatus = nullptr;
    QLabel* lblUsuarioID = nullptr;
    QLabel* lblUsuarioNombre = nullptr;

    // A tool of the bar by its name ("Nuevo", "Guardar", ... "Salir").
    QAction* Herramienta(const QString& nombre) const;

protected:
    bool PuedeCerrar() override;
    void Activada() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construyeBarra();
    void creaControles();
    void dispone();
    void ordenaTab();
    void conecta();
    void Barra_ToolClick(const QString& nombre);
    void BuscaUsuario();
    void LeeCampos();
    void Muestra();
    void Accion(const std::function<void()>& accion);
    void PonFoco();

    bool llenando_ = false;
};

} // namespace talvero
