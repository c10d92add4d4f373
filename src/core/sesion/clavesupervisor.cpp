// Checking and changing the warehouse supervisor's passcode.
#include "core/sesion/clavesupervisor.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/archivoclave.h"
#include "core/sesion/session.h"

namespace talvero {

// Asks for, checks and replaces the supervisor's passcode, which goes to the database's stored
// procedures only after EncriptaClave has encrypted it. Checking and changing share one query
// helper that keeps "wrong passcode" apart from "the question failed". The prompt turns both into
// a refusal, while the change reports them as different results. The flag below carries a prompt's
// answer only until that prompt returns.
bool gClaveSupervisorOK = false;

namespace {

// The database's answer; nullopt when the question failed (the error handler has spoken).
std::optional<bool> preguntaClave(const QString& clave)
{
    const QString cifrada = MenuModulo::EncriptaClave(clave, QLatin1String(kLlaveSupervisor));
    std::optional<db::Recordset> rs =
        GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("GEN_ComparaClaveSupervisor"), {cifrada});
    if (!rs) return std::nullopt;
    // An answer without rows counts as a wrong passcode, not as a failure.
    return !rs->eof() && MenuModulo::NzBooleano(rs->value(QStringLiteral("result")));
}

} // namespace

bool ComparaClaveSupervisor(const QString& clave)
{
    return preguntaClave(clave).value_or(false);
}

bool HayClaveSupervisor()
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT EMP_ClaveSupervisorAlmacen FROM GEN_Empresa WHERE EMP_Clave = ?"), {gEmpClave});
    // A null or blank-only column counts as no passcode set.
    return !rs.eof() && !MenuModulo::NzTexto(rs.value(0)).trimmed().isEmpty();
}

bool GLOBALES::ClaveSupervisorOK()
{
    const std::optional<QString> clave = ui().inputBox(QStringLiteral("Clave del supervisor de almacén:"),
                                                       QStringLiteral("Clave de Supervisor"), QString(), true);
    // A cancelled or empty entry skips the query and leaves the flag as it was, so with the flag
    // at false it ends in the same message as a wrong passcode.
    if (clave && !clave->isEmpty()) gClaveSupervisorOK = ComparaClaveSupervisor(*clave);
    const bool leida = gClaveSupervisorOK;
    if (!leida) MsgBox(QStringLiteral("La clave especificada es incorrecta. Verifique"), vbInformation);
    // Cleared after being read, so one correct entry authorises a single call.
    gClaveSupervisorOK = false;
    return leida;
}

CambioClaveSupervisor CambiaClaveSupervisor(const QString& actual, const QString& nueva, const QString& confirmacion,
                                            IntentosClave* intentos)
{
    std::optional<bool> correcta = true;
    try {
        // With no passcode stored and `actual` empty the query is skipped and `correcta` stays
        // true, which lets the first passcode be set. HayClaveSupervisor runs inside the try
        // because its query has no error handling of its own.
        if (HayClaveSupervisor() || !actual.isEmpty()) correcta = preguntaClave(actual);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        correcta.reset();
    }
    // A failed query leaves before the count, so it never uses up one of the attempts.
    if (!correcta) return CambioClaveSupervisor::Fallo;
    if (!*correcta) {
        // The third wrong passcode of a showing gives the count's own message and closes it.
        if (intentos && intentos->Falla()) return CambioClaveSupervisor::Agotada;
        MsgBox(QStringLiteral("La contraseña especificada es incorrecta"), vbInformation, kTituloContrasena);
        return CambioClaveSupervisor::ActualIncorrecta;
    }
    if (!AvisoLongitudClaveSupervisor(nueva)) return CambioClaveSupervisor::LongitudInvalida;
    if (nueva != confirmacion) {
        MsgBox(QStringLiteral("La nueva contraseña y la confirmación no coinciden"), vbInformation, kTituloContrasena);
        return CambioClaveSupervisor::NoCoinciden;
    }
    // Must use the same key as preguntaClave, or later checks would send a different text from the
    // one saved here.
    const QString cifrada = MenuModulo::EncriptaClave(nueva, QLatin1String(kLlaveSupervisor));
    if (!GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("GEN_NuevaClaveSupervisor"), {cifrada}))
        return CambioClaveSupervisor::Fallo;
    MsgBox(QStringLiteral("La contraseña ha sido modificada exitosamente"), vbInformation);
    return CambioClaveSupervisor::Cambiada;
}

bool AvisoLongitudClaveSupervisor(const QString& texto)
{
    // Both limits are inclusive, and blanks count because the text is not trimmed.
    if (texto.size() >= kMinimoClaveSupervisor && texto.size() <= kMaximoClaveSupervisor) return true;
    MsgBox(QStringLiteral("La contraseña debe tener un mínimo de 5 caracteres y un máximo de 15"));
    return false;
}

} // namespace talvero
