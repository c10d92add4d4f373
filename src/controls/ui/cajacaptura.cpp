/*
 * Configures one sText and hands it back; a width of zero or less sets nothing, so the layout
 * still decides it.
 */
#include "controls/ui/cajacaptura.h"

#include "controls/ui/stext.h"

namespace talvero {

sText* CajaCaptura(QWidget* padre, const char* nombre, int largo, int ancho, const char* pista, int edicion)
{
    auto* t = new sText(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setMaxLength(largo);
    if (ancho > 0) t->setFixedWidth(ancho);
    if (pista) t->setPista(QString::fromUtf8(pista));
    t->setEdit(edicion);
    return t;
}

} // namespace talvero
