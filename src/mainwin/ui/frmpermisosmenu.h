// frmPermisosMenu, "Permisos por usuario o por grupo": the whole menu as a tree of ticks for the
// chosen user or group. The rules are PermisosMenu's (mainwin/permisosmenu.h); the ticks are
// drawn again from it after every change. The window opens in user mode.
#pragma once

#include "mainwin/permisosmenu.h"
#include "mainwin/ui/administracion_ui.h"

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace talvero {

class chameleonButton;
class cpvSlider;

class frmPermisosMenu : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmPermisosMenu(QWidget* parent = nullptr);

    PermisosMenu logica;

    QRadioButton* opcUsuarios = nullptr;
    QRadioButton* opcGrupos = nullptr;
    QLineEdit* Txt_Usuario = nullptr;
    QLineEdit* txtGrupos = nullptr;
    QLabel* lblUsuarioDescripcion = nullptr;
    QLabel* lblGrupoDescripcion = nullptr;
    QLabel* lblSu = nullptr;
    chameleonButton* btnUsuario = nullptr;
    chameleonButton* btnGrupo = nullptr;
    QTreeWidget* Tree_MenuArbol = nullptr;
    QCheckBox* Ch_SeleccionSubMenus = nullptr;
    chameleonButton* btnOcultar = nullptr;
    chameleonButton* btnMostrar = nullptr;
    cpvSlider* slNivel = nullptr;
    QLabel* lblNivel = nullptr;
    QLabel* lblMostrar = nullptr;
    chameleonButton* btnNivelAnterior = nullptr;
    chameleonButton* btnNivelSiguiente = nullptr;
    chameleonButton* Btn_Grabar = nullptr;
    chameleonButton* Btn_Salir = nullptr;
    QProgressBar* PBMenu = nullptr;
    QMenu* Mnu = nullptr;
    QAction* OcultarBarraInicioRapido = nullptr;
    QAction* MostrarBarraInicioRapido = nullptr;

    // The tree's node of option `id`; null when there is none.
    QTreeWidgetItem* Nodo(qint64 id) const;
    // Loads the rights of the typed user or group (the Enter key in its box).
    void CargaSeleccion();

protected:
    bool PuedeCerrar() override;
    void Activada() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void creaSeleccion();
    // Answers the level row, which dispone places.
    QHBoxLayout* creaArbolYBotones();
    void dispone(QHBoxLayout* niveles);
    void conecta();
    void CambiaModo();
    void Busca();
    void DibujaArbol();
    void PintaMarcas();
    void MuestraEtiquetas();
    void ActualizaBarra();
    void AplicaNivel();
    void Guarda();
    void TrasGuardar();
    int IndiceSeleccionado() const;

    QList<QTreeWidgetItem*> items_; // by node index
    bool dibujando_ = false;
};

} // namespace talvero
