/*
 * Sets up the print layout chooser as a local object, blocks in exec() until it closes and drops
 * the dialog's own result.
 */
#include "controls/ui/eligeformato.h"

#include "controls/statushint.h"
#include "core/ui/frmformatoimpresion.h"

#include <QLabel>
#include <QString>

namespace talvero {

void EligeFormatoImpresion(QWidget* padre, const QString& extension, const QString& encabezado)
{
    StatusHint::instance().clear();
    FrmFormatoImpresion chooser(padre);
    chooser.ExtensionConPunto = extension;
    chooser.Encabezado->setText(encabezado);
    chooser.exec();
}

} // namespace talvero
