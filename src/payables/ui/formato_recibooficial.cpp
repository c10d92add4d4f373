// Formato_ReciboOficial: the window "Formato de Recibos Oficiales" (menu FORMATO_RO).
#include "payables/ui/formato_recibooficial.h"

#include "controls/statushint.h"
#include "payables/formato_recibooficial.h"

namespace talvero {

Formato_ReciboOficial::Formato_ReciboOficial(QWidget* parent) : FrmDisenadorFormato(Recibos::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_ReciboOficial"));
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
