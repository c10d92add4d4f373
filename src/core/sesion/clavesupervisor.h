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
// True when the open company has a supervisor passcode at all; until it has one, the passcode
// window sets the first without asking for a current one.
bool HayClaveSupervisor();

namespace GLOBALES {
// Asks for the supervisor passcode (a masked input box standing for frmConfirmarClaveSupervisor)
// and answers whether it was right; shows "La clave especificada es incorrecta. Verifique" when
// it was not (also when the user cancelled).
bool ClaveSupervisorOK();
} // namespace GLOBALES

// The answer of the last check (gClaveSupervisorOK), reset by ClaveSupervisorOK after reading.
extern bool gClaveSupervisorOK;

// A supervisor passcode has 5 to 15 characters.
inline constexpr int kMinimoClaveSupervisor = 5;
inline constexpr int kMaximoClaveSupervisor = 15;

class IntentosClave;

// frmPasswordSupervisor's accept: checks the current passcode (none while the company has none
// yet: the first is set with an empty current box), the length of the new one and
// the new one against its confirmation, and stores the new one. Shows the window's messages;
// the answer says which boxes the window empties. With `intentos` (the window's count) a wrong
// current passcode is counted, and the third answers Agotada: the window closes.
enum class CambioClaveSupervisor { Cambiada, ActualIncorrecta, LongitudInvalida, NoCoinciden, Agotada, Fallo };
CambioClaveSupervisor CambiaClaveSupervisor(const QString& actual, const QString& nueva, const QString& confirmacion,
                                            IntentosClave* intentos = nullptr);
// "La contraseña debe tener un mínimo de 5 caracteres y un máximo de 15" for a text of another
// length; false then. The window shows it as a hint when a box is left.
bool AvisoLongitudClaveSupervisor(const QString& texto);

} // namespace talvero
