// The budget authorisation key and the capture modes' access codes.
#include "payables/claveautorizacion.h"

#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

namespace talvero::Recibos {

// Folio " 123 " at 09:47:05 on the 6th gives "123" + "47" + "06", that is "1234706". Both clock
// parts keep their leading zero, so the key ends in four digits whatever the moment.
QString ClaveDelMomento(const QString& folio, const QDateTime& ahora)
{
    const QString hora = ahora.time().toString(QStringLiteral("hh:mm:ss"));
    return folio.trimmed() + hora.mid(3, 2) + QStringLiteral("%1").arg(ahora.date().day(), 2, 10, QChar(u'0'));
}

ClaveAutorizacion::ClaveAutorizacion(QString ruta, QString folio) : ruta_(std::move(ruta)), folio_(std::move(folio)) {}

// Must run before Acepta: until then both keys are empty and Valida refuses any entry. The
// one-time key is frozen here, so it still matches after the minute changes; Modifica is what
// renews it.
void ClaveAutorizacion::Activa(const QDateTime& ahora)
{
    momento_ = ClaveDelMomento(folio_, ahora);
    AseguraArchivoClave(ruta_);
    guardada_ = LeeArchivoClave(ruta_).trimmed();
}

bool ClaveAutorizacion::Valida(const QString& entrada) const
{
    const QString clave = entrada.trimmed();
    // An empty key never opens the budget, whatever is stored.
    if (clave.isEmpty()) return false;
    // Past this line either key will do. When nothing is stored, the entry, already known not to
    // be empty, can only match the one-time key.
    if (!guardada_.isEmpty() && gUsuarioID != 0) return clave == guardada_;
    return clave == guardada_ || clave == momento_;
}

// Acepta and Modifica share this one counter, so wrong keys typed in either add up to the same
// limit.
ClaveAutorizacion::Juicio ClaveAutorizacion::Falla(const QString& mensaje, int estilo)
{
    const bool agotada = intentos_.Falla();
    if (!agotada) MsgBox(mensaje, estilo, titulo_);
    return agotada ? Juicio::Agotada : Juicio::Reintentar;
}

ClaveAutorizacion::Juicio ClaveAutorizacion::Acepta(const QString& entrada, const QString& nueva)
{
    if (!Valida(entrada)) return Falla(QStringLiteral("La Clave Capturada es Incorrecta."), vbInformation);
    GrabaNueva(nueva);
    return Juicio::Aceptada;
}

ClaveAutorizacion::Juicio ClaveAutorizacion::Modifica(const QString& entrada, const QDateTime& ahora)
{
    momento_ = ClaveDelMomento(folio_, ahora);
    if (!Valida(entrada))
        return Falla(QStringLiteral("La Clave capturada es incorrecta, favor de verificar y corregir"), vbExclamation);
    return Juicio::Aceptada;
}

bool ClaveAutorizacion::GrabaNueva(const QString& nueva)
{
    if (nueva.trimmed().isEmpty()) return false;
    if (!GrabaArchivoClave(ruta_, nueva)) return false;
    // Changed only once the file was written, so a failed write leaves the former key in force
    // here too.
    guardada_ = nueva.trimmed();
    return true;
}

bool ClaveDeModo(ModoClave modo, const QString& entrada)
{
    struct Clave {
        const char* nombre;
        const char* defecto;
    };
    // Indexed by the integer value of ModoClave: the rows must keep the enum's order.
    static const Clave claves[] = {{"ReciboOficialAnterior", "QVEmz"},
                                   {"ReciboOficialSaldosIniciales", "QVTirela"},
                                   {"ReciboOficialNoValidar", "QVxKJ"}};
    const Clave& c = claves[int(modo)];
    // Like the master passcode, only from the administrator's settings: a word a clerk writes
    // into his own settings opens nothing.
    const QString esperada = GetSystemSetting(QLatin1String(MenuModulo::kSeccionSeguridad), QLatin1String(c.nombre),
                                              QLatin1String(c.defecto));
    // An empty entry is refused even if the setting is blank. The comparison is exact: case and
    // spaces count.
    return !entrada.isEmpty() && entrada == esperada;
}

} // namespace talvero::Recibos
