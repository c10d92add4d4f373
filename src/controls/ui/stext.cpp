#include "controls/ui/stext.h"

#include "controls/statushint.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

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
    if (etiqueta_) etiqueta_->setText(descripcion_);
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
    Localizar dialogo(this);
    dialogo.FldEnca = encabezadoBusqueda_.isEmpty() ? catalogo_->tabla : encabezadoBusqueda_;
    dialogo.DabaseName = catalogo_->tabla;
    dialogo.FldCve = catalogo_->clave;
    dialogo.FldName = catalogo_->descripcion;
    dialogo.FldCveMaxLen = catalogo_->largoClave;
    dialogo.FldFind = 1;
    dialogo.TipoFldCve = catalogo_->claveNumerica ? 1 : 0;
    // The filter's values travel bound beside its text, as the box's own key check binds them.
    dialogo.FldFiltro = filtro_;
    dialogo.FldFiltroValores = valoresFiltro_;
    dialogo.CodigoSalida = 0;
    dialogo.exec();
    dialogo.Unload();
    const QString codigo = dialogo.CodigoSalida.toString().trimmed();
    if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
    setText(codigo);
    emit Modificado();
    BuscaClave();
}

// Tab and Shift+Tab move the focus before keyPressEvent sees them: they are the last key too.
bool sText::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            ultimaTecla_ = VbKeyCodeOf(Qt::Key_Tab, tecla->modifiers());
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
        if (lista_.Cuenta() > 0 && (codigo == 38 || codigo == 40 || codigo == 115)) { // Up, Down, F4
            if (codigo == 115) {
                eligeMenu();
            } else {
                const int paso = codigo == 40 ? 1 : -1;
                const int destino = std::clamp(lista_.Elegido() + paso, 0, lista_.Cuenta() - 1);
                if (destino != lista_.Elegido()) {
                    lista_.Elige(destino);
                    muestraElegido();
                    emit Modificado();
                }
            }
            return;
        }
        if (catalogo_ && (codigo == 113 || codigo == 114)) { // F2, F3
            abreBusqueda();
            return;
        }
    }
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

void sText::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!pista_.isEmpty()) StatusHint::instance().setText(pista_);
    emit GotFocus();
}

namespace {
const char* const kNoCausaValidacion = "talveroNoCausaValidacion";
}

void sText::NoCausaValidacion(QWidget* control)
{
    control->setProperty(kNoCausaValidacion, true);
}

void sText::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A dialog or menu of the program taking the focus for a moment is no leaving; nor is the
    // focus going to a control that does not ask for the check (the application's focus widget
    // is already the one taking it).
    const QWidget* destino = QApplication::focusWidget();
    const bool sinValidacion = destino && destino->property(kNoCausaValidacion).toBool();
    const bool saleDeVerdad = event->reason() != Qt::ActiveWindowFocusReason &&
                              event->reason() != Qt::PopupFocusReason && !sinValidacion;
    if (saleDeVerdad && !validando_) {
        validando_ = true;
        if (catalogo_ && !text().trimmed().isEmpty()) BuscaClave();
        bool cancelar = false;
        emit Validar(index_, cancelar);
        validando_ = false;
        if (cancelar) {
            if (event->reason() == Qt::MouseFocusReason) TragaClic::Instala();
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
            return;
        }
    }
    if (!pista_.isEmpty()) StatusHint::instance().clear();
    emit LostFocus();
}

} // namespace talvero
