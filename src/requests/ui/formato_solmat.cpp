// Formato_SolMat: the window "Formato de solicitud de materiales" (menu FORMATO_SOLMAT).
#include "requests/ui/formato_solmat.h"

#include "controls/statushint.h"
#include "requests/formato_solicitud.h"

namespace talvero {

Formato_SolMat::Formato_SolMat(QWidget* parent) : FrmDisenadorFormato(FormatoSolicitud::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_SolMat"));
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
