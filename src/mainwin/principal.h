// What the main window frmMAIN does apart from its widgets: the lookup catalogues its data
// control receives, the program folder and registry values it writes when it loads, and the
// end of the session when it closes.
#pragma once

#include <QStringList>

namespace talvero::Principal {

// The 27 lookup catalogues, in order: an optional alias and a comma, the table, then for each
// column "|", its name, "," and a display width (key first, description second).
QStringList CatalogosSAdo();

// On load: gDirectorioPrograma (with its trailing separator) and the registry values
// "Generales"/"Directorio" and "Generales"/"Programa".
void CargaVentanaPrincipal();

// On unload: AU_CierraSesion with the user id on the company connection; nothing that fails
// here stops the window from closing. The connection is closed afterwards.
void CierraSesion();

} // namespace talvero::Principal
