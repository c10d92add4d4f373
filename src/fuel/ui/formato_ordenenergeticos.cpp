// Formato_OrdenEnergeticos: the window "Formato de orden de energéticos" (menu FORMATO_OE).
#include "fuel/ui/formato_ordenenergeticos.h"

#include "controls/statushint.h"
#include "fuel/formato_energeticos.h"

namespace talvero {

Formato_OrdenEnergeticos::Formato_OrdenEnergeticos(QWidget* parent)
    : FrmDisenadorFormato(FormatoEnergeticos::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_OrdenEnergeticos"));
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
