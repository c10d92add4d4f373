#include "controls/ui/stext.h"

#include "controls/statushint.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/sesion/session.h"
#include "controls/ui/formof.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/localizar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <memory>

namespace talvero {

namespace {

// The rest of the click that took the focus out of a box whose check kept it there: the user
// clicked a button, and the button must not act. Its press, when still on its way (a widget
// the application gives the focus before the press), is dropped; its release reaches the
// widget outside its area, so nothing clicks and a button that saw the press comes back up.
// A new press means the release was lost (a message box took it): the next click is the user's.
class TragaClic : public QObject {
public:
    static void Instala() { new TragaClic; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (enCurso_) return true;
            termina();
            return false;
        case QEvent::MouseButtonRelease: {
            if (reenviando_ || !objeto->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(objeto);
            const auto* suelta = static_cast<QMouseEvent*>(evento);
            const QPointF fuera(-1, -1);
            QMouseEvent afuera(QEvent::MouseButtonRelease, fuera, w->mapToGlobal(fuera), suelta->button(),
                               suelta->buttons(), suelta->modifiers(), suelta->pointingDevice());
            termina();
            reenviando_ = true;
            QCoreApplication::sendEvent(w, &afuera);
            reenviando_ = false;
            return true;
        }
        default:
            return false;
        }
    }

private:
    TragaClic() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        const bool suelta = QGuiApplication::mouseButtons() != Qt::NoButton;
        // Only this turn of the event loop carries the press that moved the focus.
        QTimer::singleShot(0, this, [this, suelta] {
            enCurso_ = false;
            if (!suelta) termina();
        });
    }
    void termina()
    {
        if (terminado_) return;
        terminado_ = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    bool enCurso_ = true;
    bool terminado_ = false;
    bool reenviando_ = false;
};

} // namespace

sText::sText(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { emit Modificado(); });
}

void sText::setCatalogo(const stext::CatalogoCaja& catalogo, QLabel* etiqueta, const QString& encabezadoBusqueda)
{
    catalogo_ = catalogo;
    etiqueta_ = etiqueta;
    encabezadoBusqueda_ = encabezadoBusqueda;
}

void sText::setFiltro(const QString& filtro, const QVariantList& valores)
{
    filtro_ = filtro;
    valoresFiltro_ = valores;
}

bool sText::BuscaClave()
{
    encontrado_ = false;
    descripcion_.clear();
    if (catalogo_) {
        db::Connection& cnn = conexion_ ? *conexion_ : gCnn;
        if (const auto descripcion = stext::BuscaClave(cnn, *catalogo_, text(), filtro_, valoresFiltro_)) {
            encontrado_ = true;
            descripcion_ = *descripcion;
        }
    }
    if (etiqueta_ && (encontrado_ || !conservaNombre_)) etiqueta_->setText(descripcion_);
    return encontrado_;
}

int sText::AddItem(const QString& texto, int numero)
{
    const int n = lista_.Agrega(texto, numero);
    setReadOnly(true);
    return n;
}

void sText::ClearItems()
{
    lista_.Limpia();
    clear();
}

bool sText::setValor(int numero)
{
    const bool hay = lista_.FijaValor(numero);
    muestraElegido();
    return hay;
}

void sText::muestraElegido()
{
    setText(lista_.TextoElegido());
}

void sText::eligeMenu()
{
    QMenu menu(this);
    for (int i = 0; i < lista_.Cuenta(); ++i) {
        QAction* a = menu.addAction(lista_.Texto(i));
        a->setData(i);
    }
    if (QAction* elegida = menu.exec(mapToGlobal(QPoint(0, height())))) {
        lista_.Elige(elegida->data().toInt());
        muestraElegido();
        emit Modificado();
    }
}

bool sText::aceptaCaracter(QChar c) const
{
    switch (edit_) {
    case 1:
        return c.isDigit();
    case 2:
        return c.isDigit() || c == u'.' || c == u'-';
    default:
        return true;
    }
}

void sText::abreBusqueda()
{
    LocalizarCampos busca =
        CamposBusqueda(encabezadoBusqueda_.isEmpty() ? catalogo_->tabla : encabezadoBusqueda_, catalogo_->tabla,
                       catalogo_->clave, catalogo_->descripcion, catalogo_->largoClave);
    busca.FldFind = 1;
    busca.TipoFldCve = catalogo_->claveNumerica ? 1 : 0;
    // The filter's values travel bound beside its text, as the box's own key check binds them.
    busca.FldFiltro = filtro_;
    busca.FldFiltroValores = valoresFiltro_;
    const QString codigo = talvero::Localizar::Elige(this, busca);
    if (codigo.isEmpty()) return; // nothing chosen (Elige answers none for the dialog's 0)
    setText(codigo);
    emit Modificado();
    BuscaClave();
}

// Tab and Shift+Tab move the focus before keyPressEvent sees them: they are the last key too,
// unless they stand for the Enter or Esc the user pressed (the window's Enter-as-Tab).
bool sText::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
            const QVariant original = property(rGenerales::kTeclaOriginal);
            ultimaTecla_ = original.isValid() ? original.toInt() : VbKeyCodeOf(Qt::Key_Tab, tecla->modifiers());
        }
    }
    return QLineEdit::event(event);
}

void sText::keyPressEvent(QKeyEvent* event)
{
    int codigo = VbKeyCodeOf(event->key(), event->modifiers());
    if (codigo) {
        ultimaTecla_ = codigo;
        emit KeyDown(codigo, VbShiftOf(event->modifiers()));
        if (codigo == 0) return;
        if (lista_.Cuenta() > 0 && (codigo == vbKeyUp || codigo == vbKeyDown || codigo == vbKeyF4)) { // Up, Down, F4
            if (codigo == vbKeyF4) {
                eligeMenu();
            } else {
                const int paso = codigo == vbKeyDown ? 1 : -1;
                const int destino = std::clamp(lista_.Elegido() + paso, 0, lista_.Cuenta() - 1);
                if (destino != lista_.Elegido()) {
                    lista_.Elige(destino);
                    muestraElegido();
                    emit Modificado();
                }
            }
            return;
        }
        if (catalogo_ && (codigo == vbKeyF2 || codigo == vbKeyF3)) { // F2, F3
            abreBusqueda();
            return;
        }
    }
    if (lista_.Cuenta() > 0 && buscaEnLista(event)) return;
    const QString texto = event->text();
    const bool conModificador = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (!texto.isEmpty() && texto.at(0).unicode() >= 0x20 && !conModificador) {
        int ascii = texto.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0 || !aceptaCaracter(QChar(ascii))) return;
        if (ascii != texto.at(0).unicode()) {
            insert(QString(QChar(ascii)));
            emit Modificado();
            return;
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape ||
               event->key() == Qt::Key_Backspace) {
        int ascii = event->key() == Qt::Key_Escape ? 27 : event->key() == Qt::Key_Backspace ? 8 : 13;
        emit KeyPress(ascii);
        if (ascii == 0) return;
    }
    QLineEdit::keyPressEvent(event);
}

void sText::keyReleaseEvent(QKeyEvent* event)
{
    if (const int codigo = VbKeyCodeOf(event->key(), event->modifiers()))
        emit KeyUp(codigo, VbShiftOf(event->modifiers()));
    QLineEdit::keyReleaseEvent(event);
}

// Typing on a box used as a list chooses the first item that begins with what was typed; the
// letters typed in a short while add up ("Ja" after "J"), as a list box finds them.
bool sText::buscaEnLista(const QKeyEvent* event)
{
    const QString texto = event->text();
    if (texto.isEmpty() || texto.at(0).unicode() < 0x20 ||
        (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    constexpr qint64 kPausa = 1000; // ms: a longer pause starts a new search
    const bool sigue = busquedaReloj_.isValid() && busquedaReloj_.elapsed() < kPausa;
    busqueda_ = sigue ? busqueda_ + texto : texto;
    busquedaReloj_.start();
    const int desde = sigue ? std::max(0, lista_.Elegido()) : lista_.Elegido() + 1;
    int hallado = lista_.BuscaPorInicio(busqueda_, desde);
    if (hallado < 0 && sigue) { // the letters typed together find nothing: the last one alone
        busqueda_ = texto;
        hallado = lista_.BuscaPorInicio(busqueda_, lista_.Elegido() + 1);
    }
    if (hallado >= 0 && hallado != lista_.Elegido()) {
        lista_.Elige(hallado);
        muestraElegido();
        emit Modificado();
    }
    return true;
}

namespace {
const char* const kNoCausaValidacion = "talveroNoCausaValidacion";

// The leave checks of the boxes under way: a box that the focus leaves because a check of
// another box moved it (or showed a message) was not left by the user, and checks nothing.
int& chequeosEnCurso()
{
    static int n = 0;
    return n;
}

// A focus move that the user did not make inside the window: a message box, a dialog or a menu
// taking the focus for a while, or the window's own activation coming back.
bool esAusencia(Qt::FocusReason razon)
{
    return razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason;
}

// The window's own way out: the record toolbar's Salir and Cancelar and a window's "Salir"
// button leave a box without its check or its lost-focus handling, so a wrong value never keeps
// a clerk in the window nor greets him with a message on the way out.
bool esSalida(const QWidget* destino)
{
    if (!destino) return false;
    static const QStringList salidas{QStringLiteral("BTNCERRAR"), QStringLiteral("BTNCANCELAR"),
                                     QStringLiteral("BTNSALIR"), QStringLiteral("BTN_SALIR"), QStringLiteral("SALIR")};
    return salidas.contains(destino->objectName().toUpper());
}
} // namespace

void sText::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!pista_.isEmpty()) StatusHint::instance().setText(pista_);
    // Back from a message box or from a check that kept the focus: the box was never left.
    const bool regreso = (ausente_ && esAusencia(event->reason())) || retenida_;
    // The frame, which held the focus for a press on a control that takes none, handing it
    // straight back selects nothing: the box keeps its text and cursor as the clerk left them.
    const bool selecciona = !dePaso_ && seleccionaAlEntrar(event->reason());
    if (selecciona) selectAll();
    ausente_ = retenida_ = dePaso_ = false;
    if (!regreso) entra(selecciona);
}

// A box that proposes a value on entering (a tax worked out from its expense) writes it from
// its GotFocus handler, after the text was selected: the proposal is selected in turn, so what
// the user types replaces it ("16" over a proposed 16 is 16, not 1616).
void sText::entra(bool selecciona)
{
    const QString antes = text();
    emit GotFocus();
    if (selecciona && hasFocus() && text() != antes) selectAll();
}

// A box entered by the keyboard or given the focus to be typed again has its text selected, so
// what the user types replaces it ("16" typed over a proposed 16 is 16), and so has one whose
// check kept it. One the clerk left for another window (a menu, a window closed since) keeps what
// he typed as he left it when the keyboard comes back: his next key goes on from there.
bool sText::seleccionaAlEntrar(Qt::FocusReason r) const
{
    if (lista_.Cuenta() > 0) return false;
    if (retenida_) return true;
    if (ausente_) return false;
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason ||
           r == Qt::OtherFocusReason;
}

void sText::NoCausaValidacion(QWidget* control)
{
    control->setProperty(kNoCausaValidacion, true);
}

void sText::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A dialog or menu of the program taking the focus for a moment is no leaving: the box
    // neither checks nor tells it (nor its coming back).
    if (esAusencia(event->reason())) {
        ausente_ = true;
        return;
    }
    // Nor is the focus moving because another box's check moved it.
    if (chequeosEnCurso() > 0 || validando_) {
        if (!pista_.isEmpty()) StatusHint::instance().clear();
        return;
    }
    QWidget* destino = QApplication::focusWidget();
    // Inside the main window a press on a control that takes no focus by a click (the maker's
    // buttons, a caption) first hands the focus to the window's frame: where it goes is known
    // once the press has reached the control (a button takes it then, after its mouse-down).
    if (event->reason() == Qt::MouseFocusReason && destino && destino->inherits("QMdiSubWindow") &&
        destino == FormOf(this)) {
        esperaDestino(destino);
        return;
    }
    sale(destino, event->reason());
}

void sText::esperaDestino(QWidget* marco)
{
    dePaso_ = true;
    auto conexion = std::make_shared<QMetaObject::Connection>();
    *conexion = connect(qApp, &QApplication::focusChanged, this, [this, conexion](QWidget*, QWidget* ahora) {
        disconnect(*conexion);
        if (ahora == this) return;
        dePaso_ = false;
        sale(ahora, Qt::MouseFocusReason);
    });
    // The press went to something that took no focus: the box was never left.
    QTimer::singleShot(0, this, [this, conexion, marco = QPointer<QWidget>(marco)] {
        if (!*conexion) return;
        disconnect(*conexion);
        dePaso_ = false;
        if (!marco || !marco->hasFocus()) return;
        retenida_ = true;
        ++chequeosEnCurso();
        setFocus(Qt::OtherFocusReason);
        --chequeosEnCurso();
    });
}

// The box is left for `destino`: its check (unless the control goes without it) and its
// lost-focus handling, one message at most.
void sText::sale(QWidget* destino, Qt::FocusReason razon)
{
    // The window's way out taken (a click, its access key; Tab merely passing over Salir is
    // still a move between fields), a control that does not ask for the check, another window
    // of the program: no check.
    const bool deTab = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason;
    if (!deTab && esSalida(destino)) {
        if (!pista_.isEmpty()) StatusHint::instance().clear();
        return;
    }
    // The window closing, or the clerk turning to another window (the focus leaves for another
    // window, or for none while another window is being shown): the box was not left, it
    // neither checks nor tells its leaving (that comes when the clerk leaves it on his return).
    QWidget* forma = FormOf(this);
    const bool otraVentana = !destino || FormOf(destino) != forma;
    if (otraVentana || !isVisible() || (forma && !forma->isVisible())) {
        if (!pista_.isEmpty()) StatusHint::instance().clear();
        ausente_ = otraVentana;
        return;
    }
    const bool sinValidacion = destino && destino->property(kNoCausaValidacion).toBool();
    if (sinValidacion) {
        if (!pista_.isEmpty()) StatusHint::instance().clear();
        emit LostFocus();
        return;
    }
    validando_ = true;
    ++chequeosEnCurso();
    bool cancelar = false;
    {
        const UnSoloAviso unAviso;
        if (catalogo_ && !text().trimmed().isEmpty()) BuscaClave();
        emit Validar(index_, cancelar);
        if (!cancelar) emit LostFocus();
    }
    --chequeosEnCurso();
    validando_ = false;
    if (cancelar) {
        if (razon == Qt::MouseFocusReason) TragaClic::Instala();
        retenida_ = true;
        // Taking the focus back is no leaving of the control it had gone to.
        QTimer::singleShot(0, this, [this] {
            ++chequeosEnCurso();
            setFocus(Qt::OtherFocusReason);
            --chequeosEnCurso();
        });
        return;
    }
    if (!pista_.isEmpty()) StatusHint::instance().clear();
}

void sText::EnMayusculas(QLineEdit* caja)
{
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& texto) {
        const QString mayus = texto.toUpper();
        if (mayus == texto) return;
        const int cursor = caja->cursorPosition();
        caja->setText(mayus);
        caja->setCursorPosition(cursor);
    });
}

} // namespace talvero
