/*
 * Gives the stock printouts their date text, summary names, cancellation check and job closing,
 * and runs listing steps with retries. A step goes through Paso to ejecuta, which calls it until
 * it succeeds, the error handler declines a retry or the retry limit is passed. The exception then
 * reaches ImprimeListado, when the listing runs under it, and CierraTrabajoAbierto ends the open
 * job.
 */
#include "inventory/impresion.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero::Inventario {

QString FechaReporte(const QDate& fecha)
{
    if (!fecha.isValid()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QChar(u'0'))
        .arg(rGenerales::Mes2Letra(fecha.month(), 1))
        .arg(fecha.year());
}

bool ImpresionCancelada()
{
    if (!sPrinter().Cancelado()) return false;
    sPrinter().ImprimeCancelacion();
    return true;
}

void ReintentoListado::ejecuta(const std::function<void()>& paso)
{
    for (;;) {
        try {
            // A step may run again from its start, so whatever it did before failing is repeated.
            paso();
            return;
        } catch (const std::exception& e) {
            if (muestraDescripcion_) ui().msgBox(GLOBALES::errorDeEjecucion(e).descripcion, vbOKOnly, QString());
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            if (!reintentar) throw;
            // The counter belongs to the object and is not reset between steps: with 6 retries
            // spent in one step, the next has 4 left.
            if (++reintentos_ > 10) {
                MsgBox(
                    QStringLiteral("Se perdio la conexion con el servidor, imposible terminar la operacion.  Favor de "
                                   "verificar la conexion de su red..."),
                    vbCritical, QStringLiteral("ERROR DE CONEXION"));
                throw;
            }
        }
    }
}

QString NombreLineaResumen(bool agrupador, qlonglong clave)
{
    const db::Recordset rs =
        agrupador
            ? gCnn.execute(QStringLiteral("SELECT AGP_Descripcion FROM GEN_AgrupadorProducto WHERE AGP_Clave = ?"),
                           {clave})
            : gCnn.execute(QStringLiteral("SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = ?"), {clave});
    return rs.eof() ? QStringLiteral("** NO EXISTE **") : MenuModulo::NzTexto(rs.value(0));
}

void CierraTrabajoAbierto()
{
    if (sPrinter().trabajoAbierto()) sPrinter().FinReporte();
}

} // namespace talvero::Inventario
