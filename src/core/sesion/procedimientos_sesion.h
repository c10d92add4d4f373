// The company database's procedures of the session services (process date, supervisor
// passcode, code-structure levels) and those that follow the company's parameters, registered
// by name in the procedure registry. The program and the tests call
// registraProcedimientosSesion() at start (registerCoreProcedures does).
#pragma once

namespace talvero {

// GEN_ObtenerFechaProceso, GEN_NuevaFechaProceso, GEN_ComparaClaveSupervisor,
// GEN_NuevaClaveSupervisor, GEN_ActualizaNivelesCCosto, GEN_ActualizaNivelesCuenta,
// COM_ImportePorCuenta.
void registraProcedimientosSesion();

} // namespace talvero
