#include "assets/ui/controles_consulta.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"

#include <QLabel>

namespace talvero {

QLabel* EtiquetaNombreActivos(QWidget* padre, const char* nombre, int ancho)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    return l;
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

} // namespace talvero
