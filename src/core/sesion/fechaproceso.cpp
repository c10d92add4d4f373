// The process date and the own-password change.
#include "core/sesion/fechaproceso.h"

#include "core/sesion/clavesupervisor.h"
#include "core/db/connection.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

namespace talvero {

std::optional<QDateTime> ObtenerFechaProceso()
{
    std::optional<db::Recordset> rs = GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("GEN_ObtenerFechaProceso"));
    if (!rs || rs->eof()) return std::nullopt;
    const QDateTime fecha = MenuModulo::NzFecha(rs->value(QStringLiteral("FechaProceso")));
    if (!fecha.isValid()) return std::nullopt;
    return fecha;
}

void CargaFechaProceso()
{
    gFechaProceso = ObtenerFechaProceso().value_or(noDate());
}

QDate AjustaFechaProceso(const QDate& fecha, const QDate& hoy)
{
    if (fecha <= hoy) return fecha;
    MsgBox(QStringLiteral("La fecha de proceso debe ser menor a la fecha actual"), vbInformation);
    return hoy;
}

bool CambiaFechaProceso(const QDate& fecha, const QString& motivo, const QString& claveSupervisor)
{
    if (!ComparaClaveSupervisor(claveSupervisor)) {
        MsgBox(QStringLiteral("La contraseña es incorrecta"), vbCritical);
        return false;
    }
    const QDateTime nueva(fecha, QTime(0, 0));
    // The session takes the new date only once the database holds it.
    if (!GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("GEN_NuevaFechaProceso"),
                                  {nueva, motivo, QDateTime::currentDateTime()}))
        return false;
    gFechaProceso = nueva;
    return true;
}

CambioClave CambiaClavePropia(const QString& anterior, const QString& nueva, const QString& confirmacion,
                              const QString& titulo)
{
    db::Connection& cnn = *gConexionMenu;
    try {
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT Usuario_Nombre FROM AU_Usuario WHERE usuario_id = ?"), {gUsuarioSesion});
        const QString nombre = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
        if (rs.eof() || !MenuModulo::ValidaClaveUsuario(nombre.trimmed(), anterior.trimmed())) {
            MsgBox(QStringLiteral("La contraseña anterior no es correcta."), vbInformation, titulo);
            return CambioClave::AnteriorIncorrecta;
        }
        const QString n = nueva.trimmed(), c = confirmacion.trimmed();
        bool valida = true;
        if (n.isEmpty() || c.isEmpty()) {
            MsgBox(QStringLiteral("Favor de proporcionar la contraseña y la confirmación de la misma."), vbInformation,
                   titulo);
            valida = false;
        }
        if (n != c) {
            MsgBox(QStringLiteral("La contraseña no coincide con la confirmación de contraseña."), vbInformation,
                   titulo);
            valida = false;
        }
        if (!valida) return CambioClave::NuevaInvalida;
        cnn.execute(QStringLiteral("UPDATE AU_Usuario SET usuario_password = ? WHERE usuario_id = ?"),
                    {MenuModulo::HashClaveUsuario(n), gUsuarioSesion});
    } catch (const std::exception& e) {
        // The password stays as it was: the update either ran whole or not at all.
        GLOBALES::ManejaErrorADO(e);
        return CambioClave::Fallo;
    }
    MsgBox(QStringLiteral("Contraseña cambiada con exito."), vbInformation, titulo);
    return CambioClave::Cambiada;
}

} // namespace talvero
