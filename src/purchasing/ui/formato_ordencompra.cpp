// Formato_OrdenCompra: the window "Formato de orden de compra" (menu FORMATO_ORDENCOMPRA).
#include "purchasing/ui/formato_ordencompra.h"

#include "controls/statushint.h"
#include "purchasing/formato_ordencompra.h"

namespace talvero {

Formato_OrdenCompra::Formato_OrdenCompra(QWidget* parent) : FrmDisenadorFormato(OrdenCompra::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_OrdenCompra"));
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
