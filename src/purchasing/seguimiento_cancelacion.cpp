// SCancOrdenCOMPRA's cancellation of a whole purchase order: what refuses it (a payment request, a
// paid mark, receipts, cancelled lines, an order already cancelled), the process date and the two
// questions, then one transaction that marks the order cancelled, releases and reports its
// commitment and hands its request and quotation back to purchasing, its activity log with it.
#include "purchasing/seguimiento_p.h"

#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::SeguimientoOrden {

using namespace detalle;
using MenuModulo::NzLargo;

namespace {

Rechazo aviso(const char* texto)
{
    return {QString::fromUtf8(texto), vbInformation, QStringLiteral("Aviso")};
}

bool hay(db::Connection& cnn, const QString& sql, qint32 folio)
{
    return !cnn.execute(sql, {folio}).eof();
}

// What keeps an order from being cancelled whole, as the order stands on the connection.
std::optional<Rechazo> rechazoDeCancelacion(db::Connection& cnn, const Vista& vista)
{
    const qint32 folio = vista.orden.folio;
    if (std::optional<Rechazo> e = rechazoDeEstado(cnn, folio)) return e;
    if (hay(cnn, QStringLiteral("SELECT 1 FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), folio))
        return aviso("Primero debe cancelar la solicitud de pago de la orden de compra");
    if (hay(cnn, QStringLiteral("SELECT 1 FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), folio))
        return aviso("Primero debe cancelar el pago de la orden de compra");
    // Whatever the order's status says: a line with less left to receive than it ordered had a
    // receipt.
    if (hay(cnn,
            QStringLiteral("SELECT 1 FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? AND "
                           "ABS(ORDC_Cantidad - DOC_CantSaldo) > 0.00001"),
            folio))
        return aviso("La orden de compra, tiene Registradas Entradas por Compra en Inventarios\nNo se puede CANCELAR");
    if (hay(cnn, QStringLiteral("SELECT 1 FROM COM_OrdenCompraD_DatosCancel WHERE SMSC_FolioORC = ?"), folio))
        return Rechazo{QStringLiteral("La ORDEN DE COMPRA tiene Productos Cancelados, no puede cancelar la orden "
                                      "completa. Verifique..."),
                       vbInformation, titulo(vista)};
    return std::nullopt;
}

// The process date against the order's: an order dated on or before the minimum process date
// needs that date moved first (supervisor's key); one dated after today is not cancelled.
bool fechaProcesoPermite(const QDate& fecha, const Interaccion& interaccion)
{
    if (!fecha.isValid()) return true;
    if (gFechaProceso.date() >= fecha) {
        if (MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. ¿Desea modificar "
                                  "la fecha mínima de proceso? (Necesitará la clave de supervisor)"),
                   vbYesNoCancel + vbQuestion) != vbYes)
            return false;
        if (interaccion.cambiaFechaProceso) interaccion.cambiaFechaProceso();
        return gFechaProceso.date() < fecha;
    }
    return fecha <= QDate::currentDate();
}

} // namespace

std::optional<Rechazo> GrabaCancelacion(db::Connection& cnn, const Vista& vista, const QString& motivo,
                                        const Polizas::NombresCuentas& nombres)
{
    const OrdenCompra::Orden& o = vista.orden;
    // The log line goes with the cancellation: none is cancelled without it.
    const auto bitacora = [&] {
        GLOBALES::RecordTrace(cnn, GLOBALES::bitacora::OrdenCompra, GLOBALES::bitacora::Baja,
                              TextoBitacoraCancelacion(vista));
    };
    return enTransaccion(cnn, [&]() -> std::optional<Rechazo> {
        retieneOrden(cnn, o.folio);
        if (std::optional<Rechazo> r = rechazoDeCancelacion(cnn, vista)) return r;
        escribe("COM_OrdenCOMPRA");
        cnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C', ORDC_FechaCan = ?, "
                                   "ORDC_MotivoCan = ? WHERE SMSC_FolioORC = ?"),
                    {QDateTime(QDate::currentDate(), QTime(0, 0)), texto(motivo.trimmed(), 255), o.folio});
        escribe("COM_DesComprometePresupuesto");
        cnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {o.folio});
        Polizas::MovimientoCompromisoOC m;
        m.signo = -1;
        m.beneficiario = o.proveedor.nombre;
        m.conPoliza = 0;
        m.partida = Polizas::PartidaAlternaDeSolicitud(cnn, o.solicitud);
        escribe("COM_Corvi_ActualizaReporteCompromisoOC");
        Polizas::ReportaCuentasOC(cnn, o.folio, Polizas::CuentasDeOC(cnn, o.folio), m, nombres);
        if (o.solicitud <= 0) {
            bitacora();
            return std::nullopt;
        }
        escribe("COM_SolicMaterialC");
        cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = 0, SMSC_Estatus = 'D' "
                                   "WHERE SMSC_Consecutivo = ?"),
                    {o.solicitud});
        // Only an ordinary or urgent request's quotation goes back to purchasing.
        if (o.tipo1 == 1 || o.tipo1 == 2) {
            escribe("COM_SolicCOTC");
            cnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SMSC_FolioORC = 0, SCOC_Estatus = 'D' WHERE "
                                       "SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ?"),
                        {o.consecCOM, o.grupo, o.numero});
        }
        // A request that another live order serves stays with that order.
        db::Recordset otra =
            cnn.execute(QStringLiteral("SELECT SMSC_FolioORC FROM COM_OrdenCOMPRA WHERE SMSC_Consecutivo = ? AND "
                                       "ORDC_EstatusC <> 'C' ORDER BY SMSC_FolioORC LIMIT 1"),
                        {o.solicitud});
        if (!otra.eof()) {
            escribe("COM_SolicMaterialC otra orden");
            cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = ?, SMSC_Estatus = '' WHERE "
                                       "SMSC_Consecutivo = ?"),
                        {NzLargo(otra.value(0)), o.solicitud});
        }
        bitacora();
        return std::nullopt;
    });
}

Resultado CancelaOrden(const Vista& vista, const QString& motivo, const Interaccion& interaccion)
{
    if (!vista.mostrada()) return Resultado::Abandonado;
    const qint32 folio = vista.orden.folio;
    // A failure tells that the order stands as it was: never an engine's text alone.
    const auto noCancelada = [&](const std::exception& e) {
        GLOBALES::MuestraFallaConMotivo(e, QStringLiteral("No se canceló la orden de compra %1.").arg(folio),
                                        titulo(vista));
        return Resultado::Fallido;
    };
    try {
        if (const std::optional<Rechazo> r = rechazoDeCancelacion(gCnn, vista)) {
            r->Muestra();
            return Resultado::Rechazado;
        }
    } catch (const std::exception& e) {
        return noCancelada(e);
    }
    if (!fechaProcesoPermite(OrdenCompra::detalle::leeFecha(vista.orden.fechaElaboracion), interaccion))
        return Resultado::Abandonado;
    if (MsgBox(QStringLiteral("Si CANCELA la ORDEN DE COMPRA ya no podrá reactivarse, asegúrese que es la que desea "
                              "CANCELAR\r\n\r\nREALMENTE DESEA CANCELAR LA ORDEN DE COMPRA  ") +
                   QString::number(folio) + QStringLiteral(" ?...."),
               vbCritical + vbYesNo + vbDefaultButton2, QStringLiteral("CANCELAR")) != vbYes)
        return Resultado::Rechazado;
    if (motivo.trimmed().isEmpty() &&
        MsgBox(
            QStringLiteral("No indico el motivo de la cancelación de la ORDEN DE COMPRA\r\n\r\n¿Desea continuar?...."),
            vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("CANCELAR")) != vbYes)
        return Resultado::SinMotivo;
    try {
        // The accounts' names go into the commitment report: names that cannot be read stop it.
        const GLOBALES::DuranteGuardado guardado;
        const Polizas::NombresCuentas nombres = Polizas::NombresCuentas::Lee(
            Polizas::NombresCuentas::De(Polizas::CuentasDeOC(gCnn, folio)), Parametros.EMP_EnlaceContable);
        if (const std::optional<Rechazo> r = GrabaCancelacion(gCnn, vista, motivo, nombres)) {
            r->Muestra();
            return Resultado::Rechazado;
        }
    } catch (const std::exception& e) {
        return noCancelada(e);
    }
    return Resultado::Hecho;
}

} // namespace talvero::SeguimientoOrden
