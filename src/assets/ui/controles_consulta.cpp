#include "assets/ui/controles_consulta.h"

#include "controls/ui/etiquetanombre.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"

#include <QKeyEvent>
#include <QLabel>

namespace talvero {

QLabel* EtiquetaNombreActivos(QWidget* padre, const char* nombre, int ancho)
{
    return EtiquetaHundida(padre, QString::fromLatin1(nombre), ancho);
}

chameleonButton* BotonActivos(QWidget* padre, const char* nombre, const QString& texto, const QString& pista)
{
    auto* b = new chameleonButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCaption(texto);
    b->setMinimumSize(100, 30);
    if (pista.isEmpty()) return b;
    b->setToolTip(pista);
    QObject::connect(b, &chameleonButton::GotFocus, b, [pista] { StatusHint::instance().setText(pista); });
    QObject::connect(b, &chameleonButton::LostFocus, b, [] { StatusHint::instance().clear(); });
    return b;
}

namespace {

class FiltroEscActivos : public QObject {
public:
    FiltroEscActivos(QObject* padre, std::function<void()> alEsc) : QObject(padre), alEsc_(std::move(alEsc)) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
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

} // namespace

void EscDeLaVentana(QWidget* ventana, std::function<void()> alEsc)
{
    auto* filtro = new FiltroEscActivos(ventana, std::move(alEsc));
    ventana->installEventFilter(filtro);
    for (QWidget* w : ventana->findChildren<QWidget*>())
        w->installEventFilter(filtro);
}

} // namespace talvero
