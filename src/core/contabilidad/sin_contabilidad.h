// What a window says when the company's accounting database is not there (no link set in the
// company's general data, or one that does not open): the clerk is sent to register it.
#pragma once

namespace talvero::ModContabilidad {

// "NO EXISTE el registro de CONTABILIDAD ..." under "ERROR".
void AvisaSinContabilidad();

} // namespace talvero::ModContabilidad
