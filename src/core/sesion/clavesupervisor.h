// The warehouse supervisor's passcode: the company keeps one in GEN_Empresa
// (EMP_ClaveSupervisorAlmacen); the program enciphers what the user typed (at-sign form, key
// "CustodioBodegaTec") and asks the database through GEN_ComparaClaveSupervisor, and changes
// it through GEN_NuevaClaveSupervisor. The database keeps it as a salted hash of that text; a
// value of an existing site in at-sign form is accepted once and replaced by a hash.
#pragma once

#include <QString>

namespace talvero {

inline constexpr const char* kLlaveSupervisor = "CustodioBodegaTec";

// True when `clave` is the company's supervisor passcode (asks gCnn).
bool ComparaClaveSupervisor(const QString& clave);

namespace GLOBALES {
// Asks for the supervisor passcode (a masked input box standing for frmConfirmarClaveSupervisor)
// and answers whether it was right; shows "La clave especificada es incorrecta. Verifique" when
// it was not (also when the user cancelled).
bool ClaveSupervisorOK();
} // namespace GLOBALES

// The answer of the last check (gClaveSupervisorOK), reset by ClaveSupervisorOK after reading.
extern bool gClaveSupervisorOK;

// frmPasswordSupervisor's accept: checks the current passcode, the new one against its
// confirmation, and stores the new one. Shows the window's messages; the answer says which
// boxes the window empties.
enum class CambioClaveSupervisor { Cambiada, ActualIncorrecta, NoCoinciden, Fallo };
CambioClaveSupervisor CambiaClaveSupervisor(const QString& actual, const QString& nueva,
                                            const QString& confirmacion);
// The window's length hint when a box is left with fewer than 5 characters (does not stop).
void AvisoLongitudClaveSupervisor(const QString& texto);

} // namespace talvero
