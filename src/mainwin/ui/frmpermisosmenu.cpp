// frmPermisosMenu: the window "Permisos por usuario o por grupo" (menu ID_FRMPERMISOSMENU).
#include "mainwin/ui/frmpermisosmenu.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/rmframe.h"
#include "core/ui/menumodulo_ui.h"
#include "mainwin/catmenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Role under which a tree item keeps the index of its node in logica.nodos. Qt::UserRole itself
// holds the bar's tag in DibujaArbol, so the two must stay different.
constexpr int kRolIndice = Qt::UserRole + 1;
// A name label wears this colour while it holds a name and kColorVacio while it is blank;
// MuestraEtiquetas chooses between them.
const QString kColorEncontrado = QStringLiteral("background: rgb(225, 255, 244); border: 1px solid #9ab;");
const QString kColorVacio = QStringLiteral("background: palette(tool-tip-base); border: 1px solid #9ab;");

// The label starts in the blank colour because no name is loaded yet. `padre` owns it.
QLabel* etiquetaNombre(const char* nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setMinimumWidth(220);
    l->setStyleSheet(kColorVacio);
    return l;
}

} // namespace

// The order matters: dispone and conecta dereference widgets that the two creating methods make,
// and the level row that creaArbolYBotones answers goes straight to dispone.
frmPermisosMenu::frmPermisosMenu(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmPermisosMenu"));
    setWindowTitle(QStringLiteral("Permisos por usuario o por grupo"));

    creaSeleccion();
    dispone(creaArbolYBotones());
    conecta();

    // setChecked emits toggled but not clicked, and conecta listens to clicked, so the first
    // CambiaModo has to be called by hand. It reads opcUsuarios, hence the tick first.
    opcUsuarios->setChecked(true);
    CambiaModo();
}

// Whom the rights are for: a user or a group, each with its box, search button and name.
void frmPermisosMenu::creaSeleccion()
{
    opcUsuarios = new QRadioButton(QStringLiteral("Otorgar permisos por usuario"), this);
    opcUsuarios->setObjectName(QStringLiteral("opcUsuarios"));
    opcGrupos = new QRadioButton(QStringLiteral("Otorgar permisos por grupo"), this);
    opcGrupos->setObjectName(QStringLiteral("opcGrupos"));
    Txt_Usuario = new QLineEdit(this);
    Txt_Usuario->setObjectName(QStringLiteral("Txt_Usuario"));
    Txt_Usuario->setToolTip(QStringLiteral("Número del usuario, <F3> para buscar"));
    Administracion::PonAyuda(Txt_Usuario, Txt_Usuario->toolTip());
    txtGrupos = new QLineEdit(this);
    txtGrupos->setObjectName(QStringLiteral("txtGrupos"));
    txtGrupos->setToolTip(QStringLiteral("Número del grupo, <F3> para buscar"));
    Administracion::PonAyuda(txtGrupos, txtGrupos->toolTip());
    // The event filter lets this window see F3 and Enter before the boxes do; without it
    // eventFilter would not be called for them.
    for (QLineEdit* c : {Txt_Usuario, txtGrupos}) {
        c->setMaximumWidth(70);
        c->setMaxLength(5);
        c->installEventFilter(this);
    }
    btnUsuario =
        Administracion::Boton(QStringLiteral("..."), "btnUsuario", QStringLiteral("Seleccionar usuario"), this);
    btnGrupo = Administracion::Boton(QStringLiteral("..."), "btnGrupo", QStringLiteral("Seleccionar grupo"), this);
    for (chameleonButton* b : {btnUsuario, btnGrupo})
        b->setFixedSize(28, 22);
    lblUsuarioDescripcion = etiquetaNombre("lblUsuarioDescripcion", this);
    lblGrupoDescripcion = etiquetaNombre("lblGrupoDescripcion", this);
    lblSu = new QLabel(this);
    lblSu->setObjectName(QStringLiteral("lblSu"));
    lblSu->setStyleSheet(QStringLiteral("color: #8a5a00; font-weight: bold;"));
    lblSu->hide();
}

// The menu's tree, the level row's controls, the buttons and the tree's context menu.
QHBoxLayout* frmPermisosMenu::creaArbolYBotones()
{
    Tree_MenuArbol = new QTreeWidget(this);
    Tree_MenuArbol->setObjectName(QStringLiteral("Tree_MenuArbol"));
    Tree_MenuArbol->setHeaderHidden(true);
    Tree_MenuArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree_MenuArbol->setContextMenuPolicy(Qt::CustomContextMenu);
    Ch_SeleccionSubMenus =
        new QCheckBox(QStringLiteral("Selecciona todos los submenus al seleccionar una opcion de menú"), this);
    Ch_SeleccionSubMenus->setObjectName(QStringLiteral("Ch_SeleccionSubMenus"));

    btnOcultar = Administracion::Boton(QStringLiteral("&Ocultar"), "btnOcultar",
                                       QStringLiteral("Ocultar barra de inicio rápido"), this);
    btnMostrar = Administracion::Boton(QStringLiteral("&Mostrar"), "btnMostrar",
                                       QStringLiteral("Mostrar barra de inicio rápido"), this);
    // The helper builds the whole row. Its controls are copied into the members because conecta,
    // DibujaArbol and AplicaNivel use them, while the row's layout is answered at the end for
    // dispone to place.
    const Administracion::FilaNiveles fila =
        Administracion::CreaFilaNiveles(QStringLiteral("Mostrar:"), QStringLiteral("Mover al nivel anterior"),
                                        QStringLiteral("Mover al siguiente nivel"), this);
    slNivel = fila.deslizador;
    slNivel->setMinimumWidth(140);
    slNivel->setMaximumWidth(320);
    lblMostrar = fila.mostrar;
    lblNivel = fila.nivel;
    lblNivel->setText(QStringLiteral("Nivel "));
    btnNivelAnterior = fila.anterior;
    btnNivelSiguiente = fila.siguiente;
    Btn_Grabar = Administracion::Boton(QStringLiteral("&Actualizar permisos"), "Btn_Grabar",
                                       QStringLiteral("Actualizar permisos"), this);
    Btn_Salir = Administracion::Boton(QStringLiteral("&Salir"), "Btn_Salir", QStringLiteral("Salir"), this);
    for (chameleonButton* b : {btnOcultar, btnMostrar, Btn_Grabar, Btn_Salir}) {
        b->setMinimumWidth(90);
        Administracion::PonAyuda(b, b->toolTip());
    }
    // Must follow the loop above, which sets 90 for this button too. The wider of 170 and the hint
    // wins: a hint of 150 gives 170, one of 190 gives 190.
    Btn_Grabar->setMinimumWidth(qMax(170, Btn_Grabar->sizeHint().width()));
    PBMenu = Administracion::BarraProgresoMenu(this);
    // The two actions do the same as btnOcultar and btnMostrar; conecta gives each pair one
    // handler and ActualizaBarra one enabled state.
    Mnu = new QMenu(this);
    OcultarBarraInicioRapido = Mnu->addAction(QStringLiteral("Ocultar barra de inicio rápido"));
    MostrarBarraInicioRapido = Mnu->addAction(QStringLiteral("&Mostrar barra de inicio rápido"));
    return fila.fila;
}

// The selection above, the tree, the level row and the foot.
void frmPermisosMenu::dispone(QHBoxLayout* niveles)
{
    auto* seleccion = new QGridLayout;
    seleccion->addWidget(opcUsuarios, 0, 0, 1, 4);
    seleccion->addWidget(new QLabel(QStringLiteral("Usuario:"), this), 1, 0);
    seleccion->addWidget(Txt_Usuario, 1, 1);
    seleccion->addWidget(btnUsuario, 1, 2);
    seleccion->addWidget(lblUsuarioDescripcion, 1, 3);
    seleccion->addWidget(opcGrupos, 2, 0, 1, 4);
    seleccion->addWidget(new QLabel(QStringLiteral("Grupo:"), this), 3, 0);
    seleccion->addWidget(txtGrupos, 3, 1);
    seleccion->addWidget(btnGrupo, 3, 2);
    seleccion->addWidget(lblGrupoDescripcion, 3, 3);
    seleccion->setColumnStretch(3, 1);

    // The level row: the slider keeps a readable rail, its caption the room of its longest text,
    // and the frame "Barra" its caption above the two buttons.
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnOcultar);
    barra->addWidget(btnMostrar);
    RmFrame* marcoBarra = Administracion::Marco(QStringLiteral("Barra"), barra, this);
    marcoBarra->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Measured in the label's own font, so the row does not shift when AplicaNivel changes the
    // caption; 8 pixels are added as slack.
    const int anchoNivel = lblNivel->fontMetrics().horizontalAdvance(QStringLiteral("Todos los niveles"));
    lblNivel->setMinimumWidth(anchoNivel + 8);
    niveles->addSpacing(12);
    niveles->addWidget(marcoBarra);
    auto* pie = Administracion::PieGrabarSalir(PBMenu, Btn_Grabar, Btn_Salir);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(seleccion);
    raiz->addWidget(lblSu);
    // The stretch factor is on the tree alone, so the other rows keep their height when the window
    // grows.
    raiz->addWidget(Tree_MenuArbol, 1);
    raiz->addWidget(Ch_SeleccionSubMenus);
    raiz->addLayout(niveles);
    raiz->addLayout(pie);
    // Fits the main window of a 1024 x 768 screen; the tree takes what a larger window gives.
    FijaTamano(720, 540);
}

// Joins the widgets to `logica`. The handlers follow one pattern: change the logic, then redraw
// from it, so the widgets never become a second source of the rights.
void frmPermisosMenu::conecta()
{
    // clicked comes once for a user's choice, whereas toggled would come from both radio buttons
    // at each switch.
    connect(opcUsuarios, &QRadioButton::clicked, this, &frmPermisosMenu::CambiaModo);
    connect(opcGrupos, &QRadioButton::clicked, this, &frmPermisosMenu::CambiaModo);
    // textEdited comes from typing only, so the setText calls in CambiaModo and Busca do not reach
    // EditaCaja. The tree is redrawn at each keystroke to match what the logic holds after the
    // edit.
    for (QLineEdit* c : {Txt_Usuario, txtGrupos})
        connect(c, &QLineEdit::textEdited, this, [this] {
            logica.EditaCaja();
            DibujaArbol();
        });
    connect(btnUsuario, &chameleonButton::Click, this, &frmPermisosMenu::Busca);
    connect(btnGrupo, &chameleonButton::Click, this, &frmPermisosMenu::Busca);
    connect(Ch_SeleccionSubMenus, &QCheckBox::toggled, this,
            [this](bool marcado) { logica.seleccionSubMenus = marcado; });
    // itemChanged also comes when the code sets ticks, colours or icons. dibujando_ filters those
    // out; otherwise painting would be taken for the user's ticks and call Marca again.
    connect(Tree_MenuArbol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (dibujando_) return;
        logica.Marca(item->data(0, kRolIndice).toInt(), item->checkState(0) == Qt::Checked);
        // All the ticks are painted again, not just the clicked one, because the state shown has
        // to be the logic's after Marca.
        PintaMarcas();
    });
    connect(Tree_MenuArbol, &QTreeWidget::currentItemChanged, this, &frmPermisosMenu::ActualizaBarra);
    // The menu acts on the current item, so it does not open without one. The actions' enabled
    // state is refreshed just before the menu appears.
    connect(Tree_MenuArbol, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        if (!Tree_MenuArbol->currentItem()) return;
        ActualizaBarra();
        Mnu->popup(Tree_MenuArbol->viewport()->mapToGlobal(punto));
    });
    // Shared by the button and the menu action. PintaMarcas then shows the new grey, and updates
    // Btn_Grabar and the hide and show controls.
    const auto oculta = [this] {
        logica.OcultaBarra(IndiceSeleccionado());
        PintaMarcas();
    };
    const auto muestra = [this] {
        logica.MuestraBarra(IndiceSeleccionado());
        PintaMarcas();
    };
    connect(btnOcultar, &chameleonButton::Click, this, oculta);
    connect(OcultarBarraInicioRapido, &QAction::triggered, this, oculta);
    connect(btnMostrar, &chameleonButton::Click, this, muestra);
    connect(MostrarBarraInicioRapido, &QAction::triggered, this, muestra);
    connect(slNivel, &cpvSlider::ValueChanged, this, &frmPermisosMenu::AplicaNivel);
    // The buttons only move the slider one step within its range; expanding the tree is left to
    // AplicaNivel, connected to ValueChanged above. At the minimum, or at the maximum for the
    // other button, the value stays where it is.
    connect(btnNivelAnterior, &chameleonButton::Click, this, [this] {
        if (!logica.nodos.isEmpty()) slNivel->setValue(qMax(slNivel->min(), slNivel->value() - 1));
    });
    connect(btnNivelSiguiente, &chameleonButton::Click, this, [this] {
        if (!logica.nodos.isEmpty()) slNivel->setValue(qMin(slNivel->max(), slNivel->value() + 1));
    });
    connect(Btn_Grabar, &chameleonButton::Click, this, &frmPermisosMenu::Guarda);
    connect(Btn_Salir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

// Goes from id to node index through the logic, and from index to item through items_. The range
// check covers both an unknown id, when the index is negative, and an index that has no item
// drawn.
QTreeWidgetItem* frmPermisosMenu::Nodo(qint64 id) const
{
    const int i = logica.Indice(id);
    return i >= 0 && i < items_.size() ? items_.at(i) : nullptr;
}

// -1 stands for no current item, as after DibujaArbol has cleared the tree. Callers pass it on to
// the logic unchanged.
int frmPermisosMenu::IndiceSeleccionado() const
{
    const QTreeWidgetItem* item = Tree_MenuArbol->currentItem();
    return item ? item->data(0, kRolIndice).toInt() : -1;
}

// The logic changes mode first, because the box texts and the tree below are then read back from
// it. Just one box and its search button are left enabled, which Activada relies on to find the
// box in use.
void frmPermisosMenu::CambiaModo()
{
    const bool usuarios = opcUsuarios->isChecked();
    logica.CambiaModo(usuarios ? PermisosMenu::Modo::Usuario : PermisosMenu::Modo::Grupo);
    Txt_Usuario->setEnabled(usuarios);
    btnUsuario->setEnabled(usuarios);
    txtGrupos->setEnabled(!usuarios);
    btnGrupo->setEnabled(!usuarios);
    Txt_Usuario->setText(logica.cajaUsuario);
    txtGrupos->setText(logica.cajaGrupo);
    DibujaArbol();
    MenuModulo::PonFoco(usuarios ? Txt_Usuario : txtGrupos, true);
}

// Serves both search buttons and F3. The mode comes from the logic, so the catalogue, the key
// column and the box written to belong together.
void frmPermisosMenu::Busca()
{
    const bool usuarios = logica.modo == PermisosMenu::Modo::Usuario;
    qint32 clave = 0;
    QString descripcion;
    const bool elegido =
        usuarios ? Administracion::BuscaClave(this, QStringLiteral("Catálogo de Usuarios"),
                                              QStringLiteral("AU_Usuario"), QStringLiteral("Usuario_ID"),
                                              QStringLiteral("Usuario_Nombre"), clave, descripcion)
                 : Administracion::BuscaClave(this, QStringLiteral("Catálogo de Grupos"),
                                              QStringLiteral("AU_GrupoUsuarios"), QStringLiteral("Grupo_ID"),
                                              QStringLiteral("Grupo_Nombre"), clave, descripcion);
    QLineEdit* caja = usuarios ? Txt_Usuario : txtGrupos;
    // The logic gets the key and name before the box is filled. The setText below does not emit
    // textEdited, so the choice is not treated as typing.
    if (elegido) {
        logica.Buscado(clave, descripcion);
        caja->setText(QString::number(clave));
        DibujaArbol();
    }
    caja->setFocus();
    // Runs even when the search was cancelled: a number already typed in the box is then loaded,
    // and an empty box loads nothing.
    if (!caja->text().trimmed().isEmpty()) CargaSeleccion();
}

// Both box texts are copied into the logic first, since its own CargaSeleccion takes no arguments.
// The tree is redrawn whether or not the guarded call succeeded, so it shows whatever nodes the
// logic holds afterwards.
void frmPermisosMenu::CargaSeleccion()
{
    logica.cajaUsuario = Txt_Usuario->text();
    logica.cajaGrupo = txtGrupos->text();
    Administracion::Protegido([this] { logica.CargaSeleccion(); });
    DibujaArbol();
    // With no nodes topLevelItem(0) would be null and the focus stays in the box. Otherwise the
    // first item becomes current, which also brings ActualizaBarra through currentItemChanged.
    if (!logica.nodos.isEmpty() && Tree_MenuArbol->isEnabled()) {
        Tree_MenuArbol->setFocus();
        Tree_MenuArbol->setCurrentItem(Tree_MenuArbol->topLevelItem(0));
    }
}

// An empty name counts as not found and gets the blank colour. lblSu is hidden while its text is
// empty, so it takes no room in the layout.
void frmPermisosMenu::MuestraEtiquetas()
{
    lblUsuarioDescripcion->setText(logica.nombreUsuario);
    lblUsuarioDescripcion->setStyleSheet(logica.nombreUsuario.isEmpty() ? kColorVacio : kColorEncontrado);
    lblGrupoDescripcion->setText(logica.nombreGrupo);
    lblGrupoDescripcion->setStyleSheet(logica.nombreGrupo.isEmpty() ? kColorVacio : kColorEncontrado);
    lblSu->setText(logica.etiquetaSu);
    lblSu->setVisible(!logica.etiquetaSu.isEmpty());
}

// Rebuilds the tree from logica.nodos. It must run after any change to the list of nodes, because
// the other methods assume that items_ and logica.nodos have the same indexes.
void frmPermisosMenu::DibujaArbol()
{
    dibujando_ = true;
    Tree_MenuArbol->setUpdatesEnabled(false);
    // clear deletes the items, so the pointers in items_ are dropped at once and filled again
    // below.
    Tree_MenuArbol->clear();
    items_.clear();
    for (int i = 0; i < logica.nodos.size(); ++i) {
        const NodoPermiso& n = logica.nodos.at(i);
        // A negative padre makes a top-level item. Otherwise the parent is looked up in items_, so
        // a parent has to come before its children in logica.nodos: node 2 with padre 0 hangs from
        // the item appended first.
        auto* item = n.padre < 0 ? new QTreeWidgetItem(Tree_MenuArbol, {n.texto})
                                 : new QTreeWidgetItem(items_.at(n.padre), {n.texto});
        item->setData(0, kRolIndice, i);
        if (n.esBarra()) {
            item->setData(0, Qt::UserRole,
                          n.inicioRapido ? QLatin1String(MenuModulo::kTagBarraInicioRapido)
                                         : CatMenu::kPrefijoBarraMenu);
            item->setIcon(
                0, Administracion::Icono(n.inicioRapido ? QStringLiteral("BARRAINICIO") : QStringLiteral("BARRAMENU")));
        } else {
            item->setIcon(0, Administracion::Icono(QStringLiteral("MENU")));
        }
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        items_.append(item);
    }
    const bool hayArbol = !logica.nodos.isEmpty();
    // Signals are blocked so that the steps below do not run AplicaNivel on a half-built state; it
    // is called once further down. With nivelMaximo 3 the slider ends at 3 of 3, the tree fully
    // open. With a tree but nivelMaximo 0 it ends at 0 of 1, and disabled.
    slNivel->blockSignals(true);
    slNivel->setValue(0);
    slNivel->setMax(hayArbol ? qMax(1, logica.nivelMaximo) : 1);
    slNivel->setValue(hayArbol ? logica.nivelMaximo : 0);
    slNivel->blockSignals(false);
    slNivel->setEnabled(hayArbol && logica.nivelMaximo > 0);
    btnNivelAnterior->setEnabled(hayArbol);
    btnNivelSiguiente->setEnabled(hayArbol);
    lblNivel->setVisible(hayArbol);
    lblMostrar->setVisible(hayArbol);
    // Cleared before PintaMarcas, which sets and clears the flag itself. It is a plain bool and
    // not a counter, so a nested use would end the outer one early.
    dibujando_ = false;
    PintaMarcas();
    AplicaNivel();
    Tree_MenuArbol->setUpdatesEnabled(true);
    MuestraEtiquetas();
    ActualizaBarra();
}

// The ticks and the grey of hidden quick-launch bars, as the logic holds them.
void frmPermisosMenu::PintaMarcas()
{
    // setCheckState and setForeground both emit itemChanged, which the handler in conecta must
    // ignore here.
    dibujando_ = true;
    const QPalette paleta = palette();
    for (int i = 0; i < items_.size(); ++i) {
        QTreeWidgetItem* item = items_.at(i);
        item->setCheckState(0, logica.nodos.at(i).marcado ? Qt::Checked : Qt::Unchecked);
        // The question is put for the node that Barra(i) answers, not for i, so a node takes the
        // grey from its bar's state.
        const bool gris = logica.EstaOculta(logica.Barra(i));
        item->setForeground(0, gris ? paleta.color(QPalette::Disabled, QPalette::Text)
                                    : paleta.color(QPalette::ButtonText));
    }
    // The save button follows logica.cambios only here, so whatever changes the rights has to end
    // in this method.
    Btn_Grabar->setEnabled(logica.cambios);
    dibujando_ = false;
    ActualizaBarra();
}

// Hiding is offered only for a quick-launch bar that is not hidden yet, showing only for a hidden
// one. Button and menu action always get the same state.
void frmPermisosMenu::ActualizaBarra()
{
    const int i = IndiceSeleccionado();
    const bool inicio = logica.EsBarraInicioRapido(i);
    const bool oculta = logica.EstaOculta(i);
    OcultarBarraInicioRapido->setEnabled(inicio && !oculta);
    btnOcultar->setEnabled(inicio && !oculta);
    MostrarBarraInicioRapido->setEnabled(oculta);
    btnMostrar->setEnabled(oculta);
}

// Opens the tree down to the slider's level. The caption is set before the early return, so it is
// right even without nodes.
void frmPermisosMenu::AplicaNivel()
{
    const int nivel = slNivel->value();
    lblNivel->setText(CatMenu::TextoNivel(nivel, slNivel->max()));
    if (logica.nodos.isEmpty()) return;
    Tree_MenuArbol->setUpdatesEnabled(false);
    for (int i = 0; i < items_.size(); ++i) {
        // The depth is the number of ancestors, found by following padre up to a negative index.
        // An item opens when its depth is below the level: level 1 opens the roots and shows their
        // children closed, level 0 closes everything.
        int profundidad = 0;
        for (int p = logica.nodos.at(i).padre; p >= 0; p = logica.nodos.at(p).padre)
            ++profundidad;
        items_.at(i)->setExpanded(profundidad < nivel);
    }
    Tree_MenuArbol->setUpdatesEnabled(true);
}

// Painting after the save rereads logica.cambios, so Btn_Grabar reflects the outcome. TrasGuardar
// comes last, with the normal cursor back.
void frmPermisosMenu::Guarda()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Administracion::Protegido([this] { logica.GuardaDerechos(); });
    QApplication::restoreOverrideCursor();
    PintaMarcas();
    TrasGuardar();
}

// Rebuilds the main menu when the logic has asked for it. The flag is cleared before the rebuild,
// so one request gives one attempt even if that attempt fails.
void frmPermisosMenu::TrasGuardar()
{
    if (!logica.reconstruirMenu) return;
    logica.reconstruirMenu = false;
    Administracion::Protegido([this] { Administracion::ReconstruyeMenuPrincipal(PBMenu); });
}

// Answering true consumes the key. F3 searches in either box; Enter, on the main keys or the
// keypad, loads only when the box has more than blanks, and otherwise goes on to the base class.
bool frmPermisosMenu::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == Txt_Usuario || objeto == txtGrupos) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F3) {
            Busca();
            return true;
        }
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
            !static_cast<QLineEdit*>(objeto)->text().trimmed().isEmpty()) {
            CargaSeleccion();
            return true;
        }
    }
    return VentanaAdministracion::eventFilter(objeto, evento);
}

bool frmPermisosMenu::PuedeCerrar()
{
    const bool cierra = Administracion::PuedeCerrarSegun([this] { return logica.PreguntaGuardar(); });
    // Runs whether or not the window may close, because a rebuild can be pending by the time the
    // question is answered.
    TrasGuardar();
    return cierra;
}

// CambiaModo enables just one of the boxes, so the enabled one tells the mode.
void frmPermisosMenu::Activada()
{
    if (Txt_Usuario->isEnabled())
        MenuModulo::PonFoco(Txt_Usuario, true);
    else
        MenuModulo::PonFoco(txtGrupos, true);
}

} // namespace talvero
