// What the administration windows share on screen: field hints in the main window's status bar,
// closing a window that may sit inside the main window, running a window's action under the
// error handler, rebuilding the main window's menu bar after a save, and their registration
// in the option dispatcher (each checks the session user's rights before it opens).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QIcon;
class QLabel;
class QLayout;
class QProgressBar;

namespace talvero {

// The item role under which the administration trees keep each row's key.
inline constexpr int kRolClave = Qt::UserRole + 1;
class RmFrame;
class chameleonButton;
class cpvSlider;
} // namespace talvero

namespace talvero::Administracion {

// The hint written into panel 1 of the main window's status bar while the control has the
// focus (its status tip); an empty text clears the panel.
void PonAyuda(QWidget* control, const QString& ayuda);
// Closes the window, or the main window's sub-window that holds it.
void CierraVentana(QWidget* ventana);
// Runs a window's action; a database failure goes to the error handler. False on failure.
bool Protegido(const std::function<void()>& accion);
// Whether a window may close, by its save question (which may save) asked under the error
// handler: a database failure closes it.
bool PuedeCerrarSegun(const std::function<bool()>& pregunta);
// Builds the main window's menu bar again with the session user's rights.
void ReconstruyeMenuPrincipal(QProgressBar* progreso);
// The pictures of the trees' nodes by their names ("BARRAMENU", "BARRAINICIO", "CONIMAGEN",
// "SINIMAGEN", "MENU", "GRUPO", "SU", "USUARIO").
QIcon Icono(const QString& nombre);
// The program's button as these windows place it: the record toolbar's face, `ayuda` as its tool
// tip and, when not empty, as its status-bar hint.
chameleonButton* Boton(const QString& caption, const char* nombre, const QString& ayuda, QWidget* padre);
// The slider "slNivel" of the menu trees' windows, choosing how many levels of the tree show.
cpvSlider* DeslizadorNiveles(QWidget* padre);
// The level row of those windows: the caption `mostrar`, the buttons to the level before and
// after ("btnNivelAnterior", "btnNivelSiguiente", with their tips) around the slider, and the
// caption "lblNivel" that names the level shown.
struct FilaNiveles {
    cpvSlider* deslizador;
    chameleonButton* anterior;
    chameleonButton* siguiente;
    QLabel* mostrar;
    QLabel* nivel;
    QHBoxLayout* fila;
};
FilaNiveles CreaFilaNiveles(const QString& mostrar, const QString& ayudaAnterior, const QString& ayudaSiguiente,
                            QWidget* padre);
// The program's frame holding `contenido`, its caption at the top left.
RmFrame* Marco(const QString& caption, QLayout* contenido, QWidget* padre);
// The progress bar "PBMenu" of the windows whose save rebuilds the menu; hidden until it runs.
QProgressBar* BarraProgresoMenu(QWidget* padre);
// The foot of those windows: the progress bar taking the spare width, then save and exit at
// the right.
QHBoxLayout* PieGrabarSalir(QProgressBar* progreso, QWidget* grabar, QWidget* salir);

// The lookup dialog on a table with a whole-number key (one search level, keys of at most 4
// characters): true with the key and description chosen.
bool BuscaClave(QWidget* padre, const QString& encabezado, const QString& tabla, const QString& campoClave,
                const QString& campoNombre, qint32& clave, QString& descripcion);

// The six administration windows, registered in the dispatcher (again: a registration replaces
// the one before).
void RegistraVentanasAdministracion();

// The common frame of the administration windows: centred in the main window when first
// shown, told when they become the active window, and asked before they close.
class VentanaAdministracion : public QWidget {
    Q_OBJECT
public:
    explicit VentanaAdministracion(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    // The size the window opens with (the main window's sub-window takes it from sizeHint).
    void FijaTamano(int ancho, int alto);

    // False keeps the window open (its save question was cancelled).
    virtual bool PuedeCerrar() { return true; }
    virtual void AlCerrar() {}
    virtual void Activada() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool mostrada_ = false;
    QSize tamano_;
};

} // namespace talvero::Administracion
