// Drawing the menu-bar model with Qt's menu bar, menus and tool bars.
#include "mainwin/ui/activebar.h"

#include "controls/olecolor.h"
#include "controls/ui/chameleonbutton.h"
#include "core/sesion/session.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QTabWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvero {

namespace {

QPointer<ActiveBar>& principal()
{
    static QPointer<ActiveBar> menu;
    return menu;
}

QIcon iconoDe(const Herramienta& h)
{
    if (h.imagen.isEmpty()) return {};
    QPixmap pixmap(h.imagen);
    if (pixmap.isNull()) return {};
    pixmap.setMask(pixmap.createMaskFromColor(OleColor(h.mascara), Qt::MaskInColor));
    return QIcon(pixmap);
}

bool esBandaDeMenu(const Banda& b)
{
    return b.tipo == Banda::Acoplada && b.nombre.toInt() > 0;
}

// The captions of a band's tools; on the main window's bar each with its access key within the
// band (the other bars stand inside that window, where the same keys would clash with it).
QStringList captionsDe(const Banda& banda, bool conTeclas)
{
    QStringList captions;
    for (const Herramienta& h : banda.herramientas)
        captions << h.caption;
    return conTeclas ? ConTeclasDeAcceso(captions) : captions;
}

// The window (a child of the MDI area, or one of its own) that holds a widget.
QWidget* formaDe(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) return w;
    return nullptr;
}

bool usable(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisible();
}

// The window's own shortcut for `tecla` (the maker's buttons and the record toolbar register
// theirs on the window), unless its owner is hidden.
std::function<void()> atajoDe(QWidget* forma, const QKeySequence& tecla)
{
    for (QShortcut* atajo : forma->findChildren<QShortcut*>()) {
        if (!atajo->isEnabled() || atajo->key() != tecla) continue;
        auto* dueno = qobject_cast<QWidget*>(atajo->parent());
        if (dueno && !dueno->isVisible()) continue;
        return [a = QPointer<QShortcut>(atajo)] {
            if (a) emit a->activated();
        };
    }
    return {};
}

// The usable button whose access letter is `tecla`: focused and clicked.
std::function<void()> botonDe(QWidget* forma, const QKeySequence& tecla)
{
    for (QAbstractButton* boton : forma->findChildren<QAbstractButton*>()) {
        if (!usable(boton) || QKeySequence::mnemonic(boton->text()) != tecla) continue;
        return [b = QPointer<QAbstractButton>(boton)] {
            if (!b) return;
            b->setFocus(Qt::ShortcutFocusReason);
            b->click();
        };
    }
    return {};
}

// The first field of page `i` that Tab reaches, focused.
void enfocaPrimerCampo(QTabWidget* pestanas, int i)
{
    QWidget* hoja = pestanas->widget(i);
    if (!hoja) return;
    for (QWidget* campo : hoja->findChildren<QWidget*>())
        if (usable(campo) && (campo->focusPolicy() & Qt::TabFocus)) {
            campo->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

// The enabled tab whose access letter is `tecla`: its page shown, the focus on its first field.
std::function<void()> pestanaDe(QWidget* forma, const QKeySequence& tecla)
{
    for (QTabWidget* pestanas : forma->findChildren<QTabWidget*>()) {
        if (!usable(pestanas)) continue;
        for (int i = 0; i < pestanas->count(); ++i) {
            if (!pestanas->isTabEnabled(i) || QKeySequence::mnemonic(pestanas->tabText(i)) != tecla) continue;
            return [p = QPointer<QTabWidget>(pestanas), i] {
                if (!p) return;
                p->setCurrentIndex(i);
                enfocaPrimerCampo(p, i);
            };
        }
    }
    return {};
}

// The caption whose access letter is `tecla`, leading to its usable field.
std::function<void()> etiquetaDe(QWidget* forma, const QKeySequence& tecla)
{
    for (QLabel* etiqueta : forma->findChildren<QLabel*>()) {
        if (!usable(etiqueta) || !usable(etiqueta->buddy()) || QKeySequence::mnemonic(etiqueta->text()) != tecla)
            continue;
        return [c = QPointer<QWidget>(etiqueta->buddy())] {
            if (c) c->setFocus(Qt::ShortcutFocusReason);
        };
    }
    return {};
}

// The key of a button shown but disabled for now (Alta while a document is being typed) is
// still the window's: it does nothing, rather than open the menu bar's menu of that letter.
std::function<void()> botonEnEspera(QWidget* forma, const QKeySequence& tecla)
{
    for (chameleonButton* boton : forma->findChildren<chameleonButton*>())
        if (boton->isVisible() && !boton->AccessKey().isNull() &&
            QKeySequence(QStringLiteral("Alt+") + boton->AccessKey().toUpper()) == tecla)
            return [] {};
    for (QAbstractButton* boton : forma->findChildren<QAbstractButton*>())
        if (boton->isVisible() && QKeySequence::mnemonic(boton->text()) == tecla) return [] {};
    return {};
}

// What Alt and a letter do inside the window that has the focus: its own shortcut, a button's
// access letter, a tab's access letter that shows its page with the focus on its first field,
// or a caption's access letter that leads to its field; failing those, a button waiting to be
// enabled keeps its letter. Empty when the window has none.
std::function<void()> altDeForma(QWidget* forma, const QKeySequence& tecla)
{
    for (const auto busca : {atajoDe, botonDe, pestanaDe, etiquetaDe, botonEnEspera})
        if (std::function<void()> accion = busca(forma, tecla)) return accion;
    return {};
}

// Alt and a character, not AltGr (Ctrl+Alt on some keyboards): an access key.
bool esLetraConAlt(const QKeyEvent* tecla)
{
    const Qt::KeyboardModifiers mods = tecla->modifiers();
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) && !tecla->text().isEmpty() &&
           tecla->text().at(0).isPrint();
}

// A control where a character typed is written: a box, a text, a grid's cell editor.
bool esCaja(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// Halfway between two colours: the caption of an option that cannot be used.
QColor mezcla(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

ActiveBar::ActiveBar(QWidget* parent) : QWidget(parent), modelo_(new BarraMenu(this))
{
    setObjectName(QStringLiteral("Menu"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    connect(modelo_, &BarraMenu::layoutCambiado, this, &ActiveBar::dibuja);
    connect(modelo_, &BarraMenu::aparienciaCambiada, this, &ActiveBar::aplicaApariencia);
    connect(modelo_, &BarraMenu::ToolClick, this, &ActiveBar::ToolClick);
    qApp->installEventFilter(this);
}

ActiveBar::~ActiveBar() = default;

void ActiveBar::limpia()
{
    // Later, not now: the click that led here may still be running in one of these bars.
    acciones_.clear();
    QList<QWidget*> viejas(toolBars_.begin(), toolBars_.end());
    if (menuBar_) viejas.append(menuBar_);
    for (QWidget* w : viejas) {
        w->hide();
        layout_->removeWidget(w);
        w->deleteLater();
    }
    menuBar_ = nullptr;
    toolBars_.clear();
}

QAction* ActiveBar::creaAccion(const Herramienta& h, const QString& caption, QObject* dueno)
{
    auto* a = new QAction(iconoDe(h), caption, dueno);
    a->setObjectName(h.nombre);
    a->setEnabled(h.habilitada);
    a->setStatusTip(h.descripcion);
    a->setToolTip(h.caption2);
    const QString id = h.idTexto();
    connect(a, &QAction::triggered, modelo_, [this, id] { modelo_->Click(id); });
    acciones_.insert(id, a);
    return a;
}

template <class Destino, class Abierto>
void ActiveBar::agregaHerramientas(Destino* destino, const Banda& banda, bool sigue, Abierto&& abierto)
{
    const QStringList captions = captionsDe(banda, MenuPrincipal() == this);
    int i = 0;
    for (const Herramienta& h : banda.herramientas) {
        const QString& caption = captions.at(i++);
        if (h.inicioGrupo) destino->addSeparator();
        const Banda* sub = h.subBanda.isEmpty() ? nullptr : modelo_->BuscaBanda(h.subBanda);
        if (!sub || !sigue) {
            destino->addAction(creaAccion(h, caption, destino));
            continue;
        }
        QMenu* menu = destino->addMenu(iconoDe(h), caption);
        menu->setObjectName(h.nombre.isEmpty() ? h.idTexto() : h.nombre);
        menu->setEnabled(h.habilitada);
        acciones_.insert(h.idTexto(), menu->menuAction());
        abierto(menu, h, *sub);
    }
}

void ActiveBar::llenaMenu(QMenu* menu, const Banda& banda, int profundidad)
{
    // A band that names itself again is not followed for ever.
    agregaHerramientas(menu, banda, profundidad <= 16,
                       [this, profundidad](QMenu* submenu, const Herramienta& h, const Banda& sub) {
                           submenu->menuAction()->setStatusTip(h.descripcion);
                           llenaMenu(submenu, sub, profundidad + 1);
                       });
}

QMenuBar* ActiveBar::dibujaMenuBar(const Banda& banda)
{
    auto* barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("Banda") + banda.nombre);
    barra->setNativeMenuBar(false);
    agregaHerramientas(barra, banda, true, [this](QMenu* menu, const Herramienta&, const Banda& sub) {
        llenaMenu(menu, sub, 1);
        // Closed without an option (Esc, a click elsewhere), a menu gives the keyboard back to the
        // field the clerk was in.
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QMetaObject::invokeMethod(this, &ActiveBar::vuelveAlCampo, Qt::QueuedConnection); });
    });
    return barra;
}

QToolBar* ActiveBar::dibujaToolBar(const Banda& banda)
{
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("Banda") + banda.nombre);
    barra->setMovable(false);
    barra->setIconSize(QSize(24, 24));
    for (const Herramienta& h : banda.herramientas) {
        if (h.inicioGrupo) barra->addSeparator();
        // A tool bar's captions keep no access key: Alt and a letter belong to the menu bar.
        QAction* a = creaAccion(h, QString(h.caption).replace(u'&', QStringLiteral("&&")), barra);
        barra->addAction(a);
        auto* boton = qobject_cast<QToolButton*>(barra->widgetForAction(a));
        if (!boton) continue;
        boton->setToolButtonStyle(a->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
        if (h.ancho > 0 || h.alto > 0) boton->setMinimumSize(h.ancho, h.alto);
        if (const Banda* sub = h.subBanda.isEmpty() ? nullptr : modelo_->BuscaBanda(h.subBanda)) {
            auto* menu = new QMenu(boton);
            llenaMenu(menu, *sub, 1);
            boton->setMenu(menu);
            boton->setPopupMode(QToolButton::InstantPopup);
        }
    }
    return barra;
}

void ActiveBar::dibuja()
{
    limpia();
    for (int i = 0; i < modelo_->CuentaBandas(); ++i) {
        const Banda& b = modelo_->banda(i);
        if (b.tipo != Banda::Acoplada || !b.visible) continue;
        if (!menuBar_ && esBandaDeMenu(b)) {
            menuBar_ = dibujaMenuBar(b);
            layout_->insertWidget(0, menuBar_);
        } else {
            QToolBar* t = dibujaToolBar(b);
            toolBars_.append(t);
            layout_->addWidget(t);
        }
    }
    aplicaApariencia();
    updateGeometry();
}

std::function<void()> ActiveBar::altDeVentana(QWidget* foco, const QKeySequence& tecla) const
{
    QWidget* forma = formaDe(foco);
    if (!forma || forma == window() || forma->window() != window()) return {};
    return altDeForma(forma, tecla);
}

QAction* ActiveBar::menuDeTecla(const QKeySequence& tecla) const
{
    if (!menuBar_ || !menuBar_->isVisible()) return nullptr;
    for (QAction* a : menuBar_->actions())
        if (a->isEnabled() && a->isVisible() && !a->isSeparator() && QKeySequence::mnemonic(a->text()) == tecla)
            return a;
    return nullptr;
}

// A field of a window inside the main window, where the keyboard goes back when the menus close.
bool ActiveBar::esCampoDeVentana(const QWidget* w) const
{
    const QWidget* forma = w ? formaDe(const_cast<QWidget*>(w)) : nullptr;
    return forma && forma != window() && forma->window() == window() && w != menuBar_;
}

void ActiveBar::abreMenu(QAction* menu)
{
    if (!menuBar_ || !menu || QApplication::activePopupWidget()) return;
    if (!menu->menu()) { // an option of the bar itself (Salir): the clerk stays where he is
        menu->trigger();
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if (esCampoDeVentana(foco)) {
        campoAntesDelMenu_ = foco;
        // The field is left before the menu opens: its own check (a message of its window) runs
        // now, not in the middle of the menu's opening, and one that keeps the clerk in his
        // field keeps the menu closed. One that passed may have taken him on in his window (a
        // product found hands the keyboard to the record bar): the keyboard goes back there.
        // A field that refuses takes the focus back a moment later (its message, answered, may
        // first have given it to the bar): that return is let run now, so the menu stays closed.
        const QPointer<QWidget> campo = foco;
        menuBar_->setFocus(Qt::MenuBarFocusReason);
        if (campo) QCoreApplication::sendPostedEvents(campo, QEvent::MetaCall);
        // A message answered may also leave the keyboard nowhere until the window is active
        // again: the field kept the clerk all the same.
        QWidget* ahora = QApplication::focusWidget();
        if (QApplication::activeModalWidget() || !campo || ahora == campo ||
            (ahora != menuBar_ && !esCampoDeVentana(ahora)))
            return;
        if (esCampoDeVentana(ahora)) campoAntesDelMenu_ = ahora;
    }
    menuBar_->setActiveAction(menu);
}

void ActiveBar::vuelveAlCampo()
{
    if (QApplication::activePopupWidget()) return; // another menu is open now (the arrows)
    QPointer<QWidget> campo = std::exchange(campoAntesDelMenu_, nullptr);
    // Unless the clerk is elsewhere meanwhile (the window the option opened): only a keyboard left
    // on the menu bar, or on nothing, goes back.
    QWidget* foco = QApplication::focusWidget();
    if (!campo || !campo->isVisible() || !campo->isEnabled() || (foco && foco != menuBar_ && foco != window())) return;
    if (menuBar_) menuBar_->setActiveAction(nullptr);
    for (QWidget* w = campo; w; w = w->parentWidget())
        if (auto* marco = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = marco->mdiArea()) area->setActiveSubWindow(marco);
            break;
        }
    window()->activateWindow();
    campo->setFocus(Qt::MenuBarFocusReason);
}

bool ActiveBar::TeclaDeVentana(QWidget* foco, const QKeySequence& tecla) const
{
    return bool(altDeVentana(foco, tecla));
}

void ActiveBar::ActivaMenu()
{
    if (!menuBar_ || !menuBar_->isVisible() || QApplication::activePopupWidget()) return;
    // The menu the bar marks (Alt alone puts the bar in its keyboard mode, which this style
    // draws as nothing at all), else the first usable one, opens; the arrows move between the
    // menus, Esc leaves the name marked and a letter then opens the menu it marks.
    QAction* menu = menuBar_->activeAction();
    for (QAction* a : menuBar_->actions()) {
        if (menu) break;
        if (a->isEnabled() && a->isVisible() && !a->isSeparator()) menu = a;
    }
    abreMenu(menu);
}

bool ActiveBar::eventFilter(QObject* objeto, QEvent* evento)
{
    // Alt pressed and released alone in the main window reaches its menu bar.
    if (MenuPrincipal() != this) return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (altDeVentana_ && tecla->key() == teclaDeVentana_) {
            // Once the key has done nothing else, the window's Alt key acts.
            auto accion = std::move(altDeVentana_);
            altDeVentana_ = nullptr;
            teclaDeVentana_ = 0;
            altSolo_ = false;
            QMetaObject::invokeMethod(this, accion, Qt::QueuedConnection);
            return true;
        }
        if (tecla->isAutoRepeat()) break;
        altSolo_ = tecla->key() == Qt::Key_Alt;
        // Alt and a letter that neither the window nor the menu bar took goes nowhere: a box
        // never types the letter.
        if (esLetraConAlt(tecla) && esCaja(objeto)) return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->isAutoRepeat() || tecla->key() != Qt::Key_Alt || !altSolo_) break;
        altSolo_ = false;
        // Once the release has gone its way (the widget that has the keyboard sees it too).
        if (!QApplication::activePopupWidget() && isActiveWindow())
            QMetaObject::invokeMethod(this, &ActiveBar::ActivaMenu, Qt::QueuedConnection);
        break;
    }
    case QEvent::MouseButtonPress: {
        altSolo_ = false;
        if (!menuBar_ || objeto != menuBar_ || !esCampoDeVentana(QApplication::focusWidget())) break;
        // A click on a menu's name, like its letter, leaves the clerk's field before the menu
        // opens: the field's check (a message of its window) must not run in the middle of the
        // menu's opening, and one that keeps the clerk in his field keeps the menu closed.
        auto* clic = static_cast<QMouseEvent*>(evento);
        QAction* menu = menuBar_->actionAt(clic->position().toPoint());
        if (clic->button() == Qt::LeftButton && menu && menu->isEnabled() && !QApplication::activePopupWidget()) {
            QMetaObject::invokeMethod(
                this, [this, m = QPointer<QAction>(menu)] { abreMenu(m); }, Qt::QueuedConnection);
            return true;
        }
        // Any other click on the bar: the keyboard goes back to the field once the menus close.
        campoAntesDelMenu_ = QApplication::focusWidget();
        break;
    }
    case QEvent::ShortcutOverride: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Alt) altSolo_ = false;
        // The window that has the focus owns its Alt keys: Alt+A is its Alta, not the menu
        // bar's Almacén. Claiming the key here keeps the menu bar's shortcut from firing; the
        // key press that follows runs the window's.
        if (!(tecla->modifiers() & Qt::AltModifier) || (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            break;
        const QKeySequence secuencia(QKeyCombination(Qt::AltModifier, Qt::Key(tecla->key())));
        if (auto accion = altDeVentana(QApplication::focusWidget(), secuencia)) {
            altDeVentana_ = std::move(accion);
            teclaDeVentana_ = tecla->key();
            tecla->accept();
            return true;
        }
        // A letter of the menu bar opens its menu once the field the clerk is in has been left
        // (its check may keep him there), and Salir of the bar asks as its menu option does.
        if (QAction* menu = menuDeTecla(secuencia); menu && isActiveWindow() && !QApplication::activePopupWidget()) {
            altDeVentana_ = [this, m = QPointer<QAction>(menu)] { abreMenu(m); };
            teclaDeVentana_ = tecla->key();
            tecla->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void ActiveBar::aplicaApariencia()
{
    const BarraMenu::Apariencia& a = modelo_->apariencia;
    QFont fuente(a.fuente);
    fuente.setBold(a.estiloFuente == 1);
    setFont(fuente);
    QPalette p = palette();
    const QColor fondo = OleColor(a.fondo), letras = OleColor(a.letras);
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(r, fondo);
    // The captions in the chosen colour while usable; an option the user has no right to looks
    // disabled as a whole, its caption greyed like its picture.
    const QColor apagado = mezcla(letras, fondo);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Active, r, letras);
        p.setColor(QPalette::Inactive, r, letras);
        p.setColor(QPalette::Disabled, r, apagado);
    }
    p.setColor(QPalette::Light, OleColor(a.resalte));
    p.setColor(QPalette::Midlight, OleColor(a.resalte));
    p.setColor(QPalette::Dark, OleColor(a.sombra));
    p.setColor(QPalette::Shadow, OleColor(a.sombra));
    setPalette(p);
    setAutoFillBackground(true);
}

AvanceBarraProgreso::AvanceBarraProgreso(QProgressBar* barra) : barra_(barra) {}

void AvanceBarraProgreso::inicia(int maximo)
{
    if (!barra_) return;
    barra_->setRange(1, std::max(1, maximo));
    barra_->setValue(1);
    barra_->setVisible(true);
}

void AvanceBarraProgreso::avanza(int valor)
{
    if (!barra_) return;
    barra_->setValue(std::min(valor, barra_->maximum()));
    if (valor >= barra_->maximum()) barra_->setVisible(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AvanceBarraProgreso::termina()
{
    if (barra_) barra_->setVisible(false);
}

ActiveBar* MenuPrincipal()
{
    return principal();
}
void FijaMenuPrincipal(ActiveBar* menu)
{
    principal() = menu;
}

void RecargaMenuPrincipal(QProgressBar* progreso)
{
    ActiveBar* menu = MenuPrincipal();
    if (!menu) return;
    AvanceBarraProgreso avance(progreso);
    MenuModulo::RecargaMenu(menu->modelo(), QStringLiteral("Talvero"), gUsuarioID, &avance);
}

} // namespace talvero
