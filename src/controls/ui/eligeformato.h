// The choice of the printer and the print layout before a document prints: the status bar's hint
// cleared, the chooser (core/ui/frmformatoimpresion.h) shown modally over `padre` with the
// layouts of `extension` (".ROF") under its heading. The choice is left in gImpresora and
// gFormato, both empty after Cancelar.
#pragma once

class QString;
class QWidget;

namespace talvero {

void EligeFormatoImpresion(QWidget* padre, const QString& extension, const QString& encabezado);

} // namespace talvero
