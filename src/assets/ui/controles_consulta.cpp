/*
 * Builds the small controls that the asset windows share and handles their common focus, hint, key
 * and closing behaviour. The builders name a control and give it its parent, which then owns it.
 * Hints pass through the one StatusHint instance, so whichever control wrote last is shown until
 * something clears it. Actions that would disturb an event under way, such as moving the focus or
 * unloading a window, are put off with a zero timer. Esc and closing are watched by event filters
 * owned by the window, so they live as long as it does.
 */
#include "assets/ui/controles_consulta.h"

#include "controls/ui/nuevacaja.h"
#include "core/ui/columnas_rejilla.h"

#include "controls/ui/etiquetanombre.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace talvero {

FlexGrid* NuevaRejilla(QWidget* padre, const char* nombre, const QStringList& titulos, const QList<int>& anchos)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    EncabezaRejilla(g, titulos, anchos);
    return g;
}

sText* CajaDigitos(QWidget* padre, const char* nombre, int largo, int ancho, const QString& pista)
{
    // The final 1 asks for the digits-only kind of box.
    return NuevaCaja(padre, QString::fromLatin1(nombre), {largo, ancho, pista, 1});
}

QLabel* EtiquetaNombreActivos(QWidget* padre, const char* nombre, int ancho)
{
    return EtiquetaHundida(padre, QString::fromLatin1(nombre), ancho);
}

chameleonButton* BotonActivos(QWidget* padre, const char* nombre, const QString& texto, const QString& pista, int ancho)
{
    auto* b = new chameleonButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCaption(texto);
    b->setMinimumSize(ancho, 30);
    if (!pista.isEmpty()) PistaDeBoton(b, pista);
    return b;
}

// Connects on each call without removing earlier hints, so it belongs in a control's set-up and
// not in code that runs repeatedly.
void PistaDeBoton(chameleonButton* b, const QString& pista)
{
    b->setToolTip(pista);
    QObject::connect(b, &chameleonButton::GotFocus, b, [pista] { StatusHint::instance().setText(pista); });
    QObject::connect(b, &chameleonButton::LostFocus, b, [] { StatusHint::instance().clear(); });
}

// Takes two rows of the grid, `fila` and `fila + 1`: the caller's next free row is `fila + 2`.
void PonUnidad(QGridLayout* g, int fila, QWidget* padre, sText* dire, QLabel* lblDire, sText* depa, QLabel* lblDepa,
               const QString& departamento)
{
    g->addWidget(new QLabel(QStringLiteral("Dirección"), padre), fila, 0);
    g->addWidget(dire, fila, 1);
    g->addWidget(lblDire, fila, 2);
    g->addWidget(new QLabel(departamento, padre), fila + 1, 0);
    g->addWidget(depa, fila + 1, 1);
    g->addWidget(lblDepa, fila + 1, 2);
    g->setColumnStretch(2, 1);
}

QString EligeConEspera(QWidget* padre, const LocalizarCampos& campos)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString codigo = Localizar::Elige(padre, campos);
    QApplication::restoreOverrideCursor();
    return codigo;
}

void EnfocaLuego(QWidget* w)
{
    // The box is the timer's context object, so nothing runs if it is destroyed first. Its state
    // is tested when the timer fires, not when the focus is asked for.
    QTimer::singleShot(0, w, [w] {
        if (w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    });
}

void SalirSiConfirma(QWidget* ventana, const QString& pregunta, int estilo, int si)
{
    // The window is the timer's context: if it is gone by then, nothing is unloaded.
    if (MsgBox(pregunta, estilo, QStringLiteral("CONFIRMAR SALIDA")) == si)
        QTimer::singleShot(0, ventana, [ventana] { GLOBALES::Descarga(ventana); });
}

std::optional<ModContabilidad::RevisionSegmento> RevisaSegmentosCuenta(const QList<QLineEdit*>& cajas, int i)
{
    QStringList segmentos;
    for (QLineEdit* c : cajas)
        segmentos << c->text();
    // The revision may change `segmentos` in place. Only boxes whose text differs are rewritten,
    // because setText would move the cursor and clear the modified mark of an untouched box.
    try {
        const ModContabilidad::RevisionSegmento r = ModContabilidad::RevisaSegmentoCuenta(segmentos, i);
        for (int j = 0; j < cajas.size(); ++j)
            if (cajas[j]->text() != segmentos.value(j)) cajas[j]->setText(segmentos.value(j));
        return r;
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return std::nullopt;
    }
}

namespace {

class FiltroEscActivos : public QObject {
public:
    FiltroEscActivos(QObject* padre, std::function<void()> alEsc) : QObject(padre), alEsc_(std::move(alEsc)) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            // Esc with Shift, Ctrl or Alt passes through. Returning true ends the event here, so
            // it does not climb to the parent and call alEsc_ again.
            if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
                alEsc_();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> alEsc_;
};

// The window's own events, before the window: true from `alEvento` consumes one.
class FiltroVentana : public QObject {
public:
    FiltroVentana(QWidget* ventana, std::function<bool(QEvent*)> alEvento)
        : QObject(ventana), alEvento_(std::move(alEvento))
    {
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        return alEvento_(evento) || QObject::eventFilter(objeto, evento);
    }

private:
    std::function<bool(QEvent*)> alEvento_;
};

} // namespace

void BorraPistaAlCerrar(QWidget* ventana)
{
    ventana->installEventFilter(new FiltroVentana(ventana, [](QEvent* evento) {
        // Returns false in all cases, so the window still receives its close event.
        if (evento->type() == QEvent::Close) StatusHint::instance().clear();
        return false;
    }));
}

void EscDeLaVentana(QWidget* ventana, std::function<void()> alEsc)
{
    auto* filtro = new FiltroEscActivos(ventana, std::move(alEsc));
    ventana->installEventFilter(filtro);
    // Covers the children that exist now, at any depth; a control made later is not watched.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        w->installEventFilter(filtro);
}

} // namespace talvero
