// frmCatGruposUsuarios, "Catálogo de grupos de usuarios": the groups with their members as a
// tree, the users without a group as a list beside it. The rules are CatGruposUsuarios'
// (mainwin/catgruposusuarios.h); the tree is drawn again from it after every action.
#pragma once

#include "mainwin/catgruposusuarios.h"
#include "mainwin/ui/administracion_ui.h"

class QAction;
class QListWidget;
class QMenu;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace talvero {

class chameleonButton;

class frmCatGruposUsuarios : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmCatGruposUsuarios(QWidget* parent = nullptr);

    CatGruposUsuarios logica;

    QTreeWidget* TreeGrupos = nullptr;
    QListWidget* ListUsuarios = nullptr;
    chameleonButton* btnAgregarUsuario = nullptr;
    chameleonButton* btnQuitarUsuario = nullptr;
    chameleonButton* btnCrearGrupo = nullptr;
    chameleonButton* btnEliminarGrupo = nullptr;
    chameleonButton* btnEstablecerPrivilegiosAdmon = nullptr;
    chameleonButton* btnQuitarPrivilegiosAdmon = nullptr;
    chameleonButton* btnActualizar = nullptr;
    chameleonButton* Btn_Grabar = nullptr;
    chameleonButton* Btn_Salir = nullptr;
    QProgressBar* PBMenu = nullptr;
    QMenu* Mnu = nullptr;
    QAction* EliminarGrupo = nullptr;
    QAction* EstablecerGrupoSU = nullptr;
    QAction* EliminarGrupoSU = nullptr;
    QAction* Renombrar = nullptr;

    // The tree's node of a key ("G2", "U7"); null when there is none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool PuedeCerrar() override;
    void Activada() override;

private:
    void creaControles();
    void dispone();
    void conecta();
    void DibujaArbol();
    void ActualizaBotones();
    void Accion(const std::function<void()>& accion);
    void Guarda();
    void TrasGuardar();
    void Lee();

    bool dibujando_ = false;
};

} // namespace talvero
