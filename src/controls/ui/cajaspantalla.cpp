// The boxes that mirror a screen copy (see cajaspantalla.h).
#include "controls/ui/cajaspantalla.h"

namespace talvero {

void PonTexto(QLineEdit* caja, const QString& texto)
{
    if (caja->text() != texto) caja->setText(texto);
}

} // namespace talvero
