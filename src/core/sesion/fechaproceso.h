// The company's process date (the date before which document windows refuse movements) and the
// logged-in user's own password change. The process date and its history live in the
// company database (GEN_FechaProceso), reached through the procedures GEN_ObtenerFechaProceso
// and GEN_NuevaFechaProceso; changing it needs the warehouse supervisor passcode.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace talvero {

// The company's process date on gCnn; nullopt when none is recorded.
std::optional<QDateTime> ObtenerFechaProceso();
// Sets gFechaProceso from the database (01/01/1900 when none is recorded).
void CargaFechaProceso();

// frmCambiaFechaProceso: a date after today is replaced by today after the message "La fecha de
// proceso debe ser menor a la fecha actual".
QDate AjustaFechaProceso(const QDate& fecha, const QDate& hoy = QDate::currentDate());
// The accept button: checks the supervisor passcode ("La contraseña es incorrecta" when wrong),
// records the new date with its reason, and only then sets gFechaProceso. False when nothing
// changed (wrong passcode or a failure reported through the error handler).
bool CambiaFechaProceso(const QDate& fecha, const QString& motivo, const QString& claveSupervisor);

// frmCambiarPass's accept: the old password must be the session user's; the new one and its
// confirmation must be given and equal. The new password is stored as a hash. The messages are
// the window's; the answer tells the window where the focus goes.
enum class CambioClave { Cambiada, AnteriorIncorrecta, NuevaInvalida, Fallo };
CambioClave CambiaClavePropia(const QString& anterior, const QString& nueva, const QString& confirmacion,
                              const QString& titulo = QStringLiteral("Cambio de contraseña"));

} // namespace talvero
