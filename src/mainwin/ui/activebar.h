// ActiveBar: the menu-bar control of the main window, the menu editor's preview and the small
// bars of the administration windows. It draws its model (mainwin/menubarra.h) whenever the
// model is told to recalculate its layout or apply its appearance: the first visible docked
// band of the menu bar (a positive id) as a menu bar with its pop-up menus, every other visible
// docked band (the quick-launch bars) as a tool bar below it. A click on an enabled tool comes
// out as ToolClick with the tool's name, the option key.
#pragma once

#include "mainwin/menubarra.h"
#include "mainwin/menumodulo_menus.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <QWidget>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QProgressBar;
class QToolBar;
class QVBoxLayout;

namespace talvero {

class ActiveBar : public QWidget {
    Q_OBJECT
public:
    explicit ActiveBar(QWidget* parent = nullptr);
    ~ActiveBar() override;

    BarraMenu& modelo() { return *modelo_; }

    // What is drawn now (tests): the menu bar (null when no band draws as one), the tool bars,
    // and the action of a tool by the text of its id.
    QMenuBar* menuBar() const { return menuBar_; }
    QList<QToolBar*> toolBars() const { return toolBars_; }
    QAction* accion(const QString& idTexto) const { return acciones_.value(idTexto); }

    // F10, or Alt pressed and released alone: the menu bar takes the keyboard, its first usable
    // menu open.
    void ActivaMenu();
    // True when Alt and the letter of `tecla`, pressed with the focus on `foco`, go to the window
    // that holds it (its button, option, caption, tab or shortcut) rather than to the menu bar.
    bool TeclaDeVentana(QWidget* foco, const QKeySequence& tecla) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

signals:
    void ToolClick(const QString& nombre);

private:
    void dibuja();
    // What Alt and a letter do in the window that holds `foco`; empty when it is the menu bar's.
    std::function<void()> altDeVentana(QWidget* foco, const QKeySequence& tecla) const;
    // The menu of the bar that Alt and `tecla`'s letter open (or the option of the bar itself).
    QAction* menuDeTecla(const QKeySequence& tecla) const;
    bool esCampoDeVentana(const QWidget* w) const;
    // Opens a menu of the bar from the keyboard, once the field the clerk is in was left.
    void abreMenu(QAction* menu);
    // The menus closed: the keyboard goes back to the field it came from.
    void vuelveAlCampo();
    void aplicaApariencia();
    void limpia();
    void llenaMenu(QMenu* menu, const Banda& banda, int profundidad);
    // The tools of a band into a menu or the menu bar, each an action with its caption; one that
    // opens a band (while `sigue`) is the menu of it, handed to `abierto` with the tool and band.
    template <class Destino, class Abierto>
    void agregaHerramientas(Destino* destino, const Banda& banda, bool sigue, Abierto&& abierto);
    QAction* creaAccion(const Herramienta& h, const QString& caption, QObject* dueno);
    QMenuBar* dibujaMenuBar(const Banda& banda);
    QToolBar* dibujaToolBar(const Banda& banda);

    BarraMenu* modelo_;
    QVBoxLayout* layout_;
    QMenuBar* menuBar_ = nullptr;
    QList<QToolBar*> toolBars_;
    QHash<QString, QAction*> acciones_;
    bool altSolo_ = false; // Alt is down and nothing else was pressed since
    // The Alt key claimed for the window inside the main window that owns it (it wins over the
    // menu bar's same letter), or for a menu of the bar: its key press is swallowed and this is
    // run in its place.
    std::function<void()> altDeVentana_;
    int teclaDeVentana_ = 0;
    QPointer<QWidget> campoAntesDelMenu_; // the field the keyboard left for the menus
};

// The progress of a menu build on a progress bar (the login's): shown while the build runs,
// hidden when it reaches its end; the window keeps painting meanwhile.
class AvanceBarraProgreso : public MenuModulo::AvanceMenu {
public:
    explicit AvanceBarraProgreso(QProgressBar* barra);
    void inicia(int maximo) override;
    void avanza(int valor) override;
    void termina() override;

private:
    QPointer<QProgressBar> barra_;
};

// The main window's menu bar (null while no main window is open): the menu editor, the group
// editor and the rights window rebuild it after they save.
ActiveBar* MenuPrincipal();
void FijaMenuPrincipal(ActiveBar* menu);
// MenuModulo::RecargaMenu on the main window's bar with the session user, "Talvero" as the
// images' folder and `progreso` (may be null). Does nothing while no main window is open.
void RecargaMenuPrincipal(QProgressBar* progreso = nullptr);

} // namespace talvero
