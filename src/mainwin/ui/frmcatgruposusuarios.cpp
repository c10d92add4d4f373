// frmCatGruposUsuarios: the window "Catálogo de grupos de usuarios" (menu CAT_GRUPOS).
#include "mainwin/ui/frmcatgruposusuarios.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/menumodulo_ui.h"
#include "mainwin/administracion.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvero {

// Lets the user sort users into groups: create, rename and delete groups, move users in and out,
// grant or withdraw administrator rights, and save. The member logica holds the data and rules,
// and the widgets show it. Button and menu actions go mostly through Accion, which runs a logica
// method under Protegido, redraws tree and list, and lets TrasGuardar follow up a save. A name
// typed in the tree goes straight to logica without a redraw. While dibujando_ is set, the tree's
// own change signals are ignored. The controls are created before layout and connections use them,
// and the first Lee comes last because it draws.
frmCatGruposUsuarios::frmCatGruposUsuarios(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmCatGruposUsuarios"));
    setWindowTitle(QStringLiteral("Catálogo de grupos de usuarios"));

    creaControles();
    dispone();
    conecta();

    Lee();
}

// The groups' tree, the users' list, the buttons and the tree's context menu.
void frmCatGruposUsuarios::creaControles()
{
    TreeGrupos = new QTreeWidget(this);
    TreeGrupos->setObjectName(QStringLiteral("TreeGrupos"));
    TreeGrupos->setHeaderHidden(true);
    TreeGrupos->setToolTip(QStringLiteral("Lista de grupos"));
    // Without this policy the tree would not emit customContextMenuRequested, which conecta uses
    // to open Mnu.
    TreeGrupos->setContextMenuPolicy(Qt::CustomContextMenu);
    // A name is edited by clicking a node that is already selected or with the edit key.
    // DibujaArbol decides through the item flags which nodes accept it.
    TreeGrupos->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    Administracion::PonAyuda(TreeGrupos, QStringLiteral("Lista de grupos"));
    ListUsuarios = new QListWidget(this);
    ListUsuarios->setObjectName(QStringLiteral("ListUsuarios"));
    // Several users can be picked with Ctrl or Shift and added to the group in one action.
    ListUsuarios->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListUsuarios->setToolTip(QStringLiteral("Lista de usuarios"));
    Administracion::PonAyuda(ListUsuarios, QStringLiteral("Lista de usuarios"));

    btnAgregarUsuario =
        Administracion::Boton(QStringLiteral("Agregar >"), "btnAgregarUsuario",
                              QStringLiteral("Agregar usuarios seleccionados al grupo seleccionado"), this);
    btnQuitarUsuario = Administracion::Boton(QStringLiteral("< Quitar"), "btnQuitarUsuario",
                                             QStringLiteral("Quitar del grupo al usuario seleccionado"), this);
    btnCrearGrupo =
        Administracion::Boton(QStringLiteral("  &Crear"), "btnCrearGrupo", QStringLiteral("Crear nuevo grupo"), this);
    btnEliminarGrupo = Administracion::Boton(QStringLiteral("&Eliminar"), "btnEliminarGrupo",
                                             QStringLiteral("Eliminar grupo seleccionado"), this);
    btnEstablecerPrivilegiosAdmon =
        Administracion::Boton(QStringLiteral("&Otorgar"), "btnEstablecerPrivilegiosAdmon",
                              QStringLiteral("Otorgar privilegios de administrador al grupo seleccionado"), this);
    btnQuitarPrivilegiosAdmon =
        Administracion::Boton(QStringLiteral("   &Quitar"), "btnQuitarPrivilegiosAdmon",
                              QStringLiteral("Quitar privilegios de administrador al grupo seleccionado"), this);
    btnActualizar = Administracion::Boton(QStringLiteral("&Actualizar"), "btnActualizar", QString(), this);
    btnActualizar->setToolTip(
        QStringLiteral("Actualizar en pantalla las listas de usuarios y grupos con la información mas reciente"));
    Btn_Grabar = Administracion::Boton(QStringLiteral("&Grabar"), "Btn_Grabar", QStringLiteral("Grabar"), this);
    Btn_Salir = Administracion::Boton(QStringLiteral("&Salir"), "Btn_Salir", QStringLiteral("Salir"), this);
    for (chameleonButton* b :
         {btnAgregarUsuario, btnQuitarUsuario, btnCrearGrupo, btnEliminarGrupo, btnEstablecerPrivilegiosAdmon,
          btnQuitarPrivilegiosAdmon, btnActualizar, Btn_Grabar, Btn_Salir})
        b->setMinimumWidth(100);
    // Goes into the foot of the window and is handed to ReconstruyeMenuPrincipal when a save leads
    // to a new main menu.
    PBMenu = Administracion::BarraProgresoMenu(this);

    Mnu = new QMenu(this);
    Mnu->setObjectName(QStringLiteral("Mnu"));
    // The actions of Mnu repeat the work of the buttons, except for renaming, which has no button.
    // conecta ties a button and its action to the same lambda, and ActualizaBotones gives both the
    // same state.
    Renombrar = Mnu->addAction(QStringLiteral("&Renombrar"));
    EliminarGrupo = Mnu->addAction(QStringLiteral("&Eliminar grupo"));
    Mnu->addSeparator();
    EstablecerGrupoSU = Mnu->addAction(QStringLiteral("&Establecer privilegios de grupo de administradores"));
    EliminarGrupoSU = Mnu->addAction(QStringLiteral("&Quitar privilegios de grupo de administradores"));
}

// Groups and users side by side with the move buttons between them; the frames below, then the foot.
void frmCatGruposUsuarios::dispone()
{
    auto* columnaGrupos = new QVBoxLayout;
    columnaGrupos->addWidget(new QLabel(QStringLiteral("Grupos"), this));
    columnaGrupos->addWidget(TreeGrupos, 1);
    auto* mover = new QVBoxLayout;
    mover->addStretch();
    mover->addWidget(btnAgregarUsuario);
    mover->addWidget(btnQuitarUsuario);
    mover->addStretch();
    auto* columnaUsuarios = new QVBoxLayout;
    columnaUsuarios->addWidget(new QLabel(QStringLiteral("Usuarios"), this));
    columnaUsuarios->addWidget(ListUsuarios, 1);
    auto* listas = new QHBoxLayout;
    // The stretch factors share the free width 3 to 2 between groups and users; the move buttons
    // keep their own width.
    listas->addLayout(columnaGrupos, 3);
    listas->addLayout(mover);
    listas->addLayout(columnaUsuarios, 2);

    auto* grupos = new QHBoxLayout;
    grupos->addWidget(btnCrearGrupo);
    grupos->addWidget(btnEliminarGrupo);
    auto* privilegios = new QHBoxLayout;
    privilegios->addWidget(btnEstablecerPrivilegiosAdmon);
    privilegios->addWidget(btnQuitarPrivilegiosAdmon);
    auto* marcos = new QHBoxLayout;
    marcos->addWidget(Administracion::Marco(QStringLiteral("Grupos"), grupos, this));
    marcos->addWidget(Administracion::Marco(QStringLiteral("Privilegios de administrador"), privilegios, this));
    marcos->addStretch();

    auto* pie = Administracion::PieGrabarSalir(PBMenu, Btn_Grabar, Btn_Salir);
    // Position 0 puts the refresh button at the left end of the foot, before whatever
    // PieGrabarSalir placed there.
    pie->insertWidget(0, btnActualizar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(listas, 1);
    raiz->addLayout(marcos);
    raiz->addLayout(pie);
    FijaTamano(680, 460);
}

// Must run after creaControles, since the connections use the controls directly. The lambdas take
// this window as context object, so Qt drops the connections when it is destroyed.
void frmCatGruposUsuarios::conecta()
{
    connect(TreeGrupos, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
        // DibujaArbol clears and refills the tree, which changes the current item. Without this
        // test the clearing would overwrite logica.seleccionado with an empty key and the
        // selection could not be restored afterwards.
        if (dibujando_) return;
        logica.seleccionado = actual ? actual->data(0, kRolClave).toString() : QString();
        ActualizaBotones();
    });
    connect(TreeGrupos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // Only top-level nodes are groups; a node with a parent is a member, and its text is not a
        // name to change here.
        if (dibujando_ || item->parent()) return;
        const QString clave = item->data(0, kRolClave).toString();
        const GrupoPantalla* g = logica.Grupo(clave);
        // itemChanged also comes for icons, flags and other data, so only a text that differs from
        // the stored name counts as a rename.
        if (!g || g->nombre == item->text(0)) return;
        // This does not go through Accion: its redraw would delete the very item whose change is
        // being signalled.
        logica.Renombra(clave, item->text(0));
        ActualizaBotones();
    });
    connect(TreeGrupos, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        // An empty tree gets no menu. Otherwise the states are refreshed first, so that the menu
        // opens with what the current selection allows.
        if (TreeGrupos->topLevelItemCount() == 0) return;
        ActualizaBotones();
        Mnu->popup(TreeGrupos->viewport()->mapToGlobal(punto));
    });
    connect(ListUsuarios, &QListWidget::itemSelectionChanged, this, &frmCatGruposUsuarios::ActualizaBotones);
    connect(btnCrearGrupo, &chameleonButton::Click, this, [this] {
        QString clave;
        Accion([&] { clave = logica.CreaGrupo(); });
        // The node is looked up after Accion because the redraw has replaced the earlier nodes.
        // The new group then opens for typing its name; a key without a node starts no edit.
        if (QTreeWidgetItem* nodo = Nodo(clave)) TreeGrupos->editItem(nodo);
    });
    const auto eliminar = [this] { Accion([this] { logica.EliminaGrupo(); }); };
    connect(btnEliminarGrupo, &chameleonButton::Click, this, eliminar);
    connect(EliminarGrupo, &QAction::triggered, this, eliminar);
    connect(btnAgregarUsuario, &chameleonButton::Click, this, [this] {
        QList<int> elegidos;
        // Row numbers are passed, not names. They fit logica.libres because DibujaArbol adds its
        // entries in order, so row 2 is the third free user. Sorting the list widget would break
        // this match.
        for (int i = 0; i < ListUsuarios->count(); ++i)
            if (ListUsuarios->item(i)->isSelected()) elegidos << i;
        Accion([&] { logica.AgregaUsuarios(elegidos); });
    });
    connect(btnQuitarUsuario, &chameleonButton::Click, this, [this] { Accion([this] { logica.QuitaUsuario(); }); });
    const auto otorga = [this] { Accion([this] { logica.EstablecePrivilegios(); }); };
    const auto quita = [this] { Accion([this] { logica.QuitaPrivilegios(); }); };
    connect(btnEstablecerPrivilegiosAdmon, &chameleonButton::Click, this, otorga);
    connect(EstablecerGrupoSU, &QAction::triggered, this, otorga);
    connect(btnQuitarPrivilegiosAdmon, &chameleonButton::Click, this, quita);
    connect(EliminarGrupoSU, &QAction::triggered, this, quita);
    connect(Renombrar, &QAction::triggered, this, [this] {
        // The menu action stays enabled at all times, so whether the selected node may be renamed
        // is decided here.
        if (QTreeWidgetItem* nodo = Nodo(logica.seleccionado); nodo && logica.PuedeRenombrar(logica.seleccionado))
            TreeGrupos->editItem(nodo);
    });
    connect(btnActualizar, &chameleonButton::Click, this, [this] {
        // The question about pending changes comes before the new reading. When it answers false,
        // the lists stay as they are. TrasGuardar runs in both cases, because the question itself
        // may have saved.
        bool sigue = true;
        Administracion::Protegido([&] { sigue = logica.PreguntaGuardar(); });
        TrasGuardar();
        if (sigue) Lee();
    });
    connect(Btn_Grabar, &chameleonButton::Click, this, &frmCatGruposUsuarios::Guarda);
    connect(Btn_Salir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

// Looks through two levels, groups and their members, and returns the first match in tree order.
// The pointer is good only until the next DibujaArbol, which deletes the nodes; keep the key
// instead.
QTreeWidgetItem* frmCatGruposUsuarios::Nodo(const QString& clave) const
{
    for (int i = 0; i < TreeGrupos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = TreeGrupos->topLevelItem(i);
        if (g->data(0, kRolClave).toString() == clave) return g;
        for (int j = 0; j < g->childCount(); ++j)
            if (g->child(j)->data(0, kRolClave).toString() == clave) return g->child(j);
    }
    return nullptr;
}

// Builds tree and list anew from logica instead of changing single nodes, then restores the
// selection by its key.
void frmCatGruposUsuarios::DibujaArbol()
{
    // Set until the selection is restored, so that neither clearing, filling nor selecting reaches
    // the handlers in conecta.
    dibujando_ = true;
    TreeGrupos->setUpdatesEnabled(false);
    TreeGrupos->clear();
    for (const GrupoPantalla& g : logica.grupos) {
        auto* nodo = new QTreeWidgetItem(TreeGrupos, {g.nombre});
        nodo->setData(0, kRolClave, g.clave());
        nodo->setData(0, Qt::UserRole, g.marca);
        nodo->setIcon(0, Administracion::Icono(g.esAdministradores() ? QStringLiteral("SU") : QStringLiteral("GRUPO")));
        // Only the names of groups other than group 1 may be edited in place.
        if (logica.PuedeRenombrar(g.clave())) nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
        for (const MiembroGrupo& m : g.miembros) {
            auto* miembro = new QTreeWidgetItem(nodo, {m.texto});
            // The prefix keeps users apart from groups with the same number: user 7 gets the key
            // "U7".
            miembro->setData(0, kRolClave, QStringLiteral("U") + QString::number(m.usuario));
            miembro->setIcon(0, Administracion::Icono(QStringLiteral("USUARIO")));
        }
        nodo->setExpanded(true);
    }
    ListUsuarios->clear();
    for (const MiembroGrupo& m : logica.libres)
        ListUsuarios->addItem(m.texto);
    // When the selected key is no longer in the tree, no node becomes current.
    if (QTreeWidgetItem* elegido = Nodo(logica.seleccionado)) TreeGrupos->setCurrentItem(elegido);
    TreeGrupos->setUpdatesEnabled(true);
    dibujando_ = false;
    // Called directly because the selection signal was held back while drawing.
    ActualizaBotones();
}

// Asks logica for the permitted actions, telling it only whether the list has entries, and copies
// the answer to the buttons and their menu twins.
void frmCatGruposUsuarios::ActualizaBotones()
{
    const BotonesGrupos b = logica.ActualizaBotones(ListUsuarios->count() > 0);
    btnAgregarUsuario->setEnabled(b.agregarUsuario);
    btnQuitarUsuario->setEnabled(b.quitarUsuario);
    btnEliminarGrupo->setEnabled(b.eliminarGrupo);
    EliminarGrupo->setEnabled(b.eliminarGrupo);
    btnEstablecerPrivilegiosAdmon->setEnabled(b.establecerPrivilegios);
    EstablecerGrupoSU->setEnabled(b.establecerPrivilegios);
    btnQuitarPrivilegiosAdmon->setEnabled(b.quitarPrivilegios);
    EliminarGrupoSU->setEnabled(b.quitarPrivilegios);
    Btn_Grabar->setEnabled(b.grabar);
    Renombrar->setEnabled(true);
}

// The common path of the actions. The redraw follows the action so that the screen shows what
// logica now holds, and TrasGuardar comes last because the action may have saved.
void frmCatGruposUsuarios::Accion(const std::function<void()>& accion)
{
    Administracion::Protegido(accion);
    DibujaArbol();
    TrasGuardar();
}

// Acts once per save: logica.guardado is the signal, and it is cleared before the menu is rebuilt
// so that a later call does not repeat the work.
void frmCatGruposUsuarios::TrasGuardar()
{
    if (!logica.guardado) return;
    logica.guardado = false;
    // The session user's own group may have changed: its menu bar follows, unless the user is
    // a super user, who sees every option anyway.
    Administracion::Protegido([this] {
        if (!Administracion::EsSuperUsuario()) Administracion::ReconstruyeMenuPrincipal(PBMenu);
    });
}

void frmCatGruposUsuarios::Lee()
{
    Accion([this] { logica.Lee(); });
}

// The wait cursor also covers the redraw and a possible rebuild of the main menu, since both
// happen inside Accion. Each override needs its restore, because Qt keeps them on a stack.
void frmCatGruposUsuarios::Guarda()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Accion([this] { logica.GuardaGrupos(); });
    QApplication::restoreOverrideCursor();
}

// TrasGuardar runs even if the window stays open, because the question may have saved before the
// answer to close was given.
bool frmCatGruposUsuarios::PuedeCerrar()
{
    const bool cierra = Administracion::PuedeCerrarSegun([this] { return logica.PreguntaGuardar(); });
    TrasGuardar();
    return cierra;
}

// Refreshes the button states without reading the groups again, so pending changes in logica stay.
void frmCatGruposUsuarios::Activada()
{
    MenuModulo::PonFoco(TreeGrupos, true);
    ActualizaBotones();
}

} // namespace talvero
