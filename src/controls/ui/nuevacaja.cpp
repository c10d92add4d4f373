/*
 * Creates the box and applies its settings; a length or width of 0 or less leaves that property as
 * sText set it.
 */
#include "controls/ui/nuevacaja.h"

#include "controls/ui/stext.h"

namespace talvero {

sText* NuevaCaja(QWidget* padre, const QString& nombre, const FormaCaja& forma)
{
    auto* caja = new sText(padre);
    caja->setObjectName(nombre);
    if (forma.largo > 0) caja->setMaxLength(forma.largo);
    if (forma.ancho > 0) caja->setFixedWidth(forma.ancho);
    caja->setPista(forma.pista);
    caja->setEdit(forma.edicion);
    return caja;
}

} // namespace talvero
