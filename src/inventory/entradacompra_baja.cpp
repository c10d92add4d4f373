// The receipt's cancellation: one transaction that marks it 'B', gives its order back what it had
// taken, cancels its invoices and takes it out of stock.
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"

#include "core/db/connection.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_p.h"
#include "inventory/existencias.h"
#include "inventory/globales_recalculo.h"

namespace talvero::Inventario {

namespace {

// A failure already told to the user by the routine that met it.
struct YaAvisado : std::exception {};

qlonglong cuenta(const QString& sql, const QVariantList& valores)
{
    db::Recordset rs = gCnn.execute(sql, valores);
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

} // namespace

bool PuedeCancelarse(qint32 folio)
{
    // Payables paid it, or a payment request counts on it: its cancellation would undo a payment.
    if (cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Tipo = 1 AND CXP_Folio = ? AND "
                              "(CXP_Pagado = 1 OR CXP_Estatus = 'P')"),
               {folio}) > 0) {
        MsgBox(QStringLiteral("La Entrada por Compra tiene facturas pagadas, no se puede dar de baja."), vbInformation,
               QStringLiteral("BORRAR"));
        return false;
    }
    if (cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_EntradaSolPago WHERE SPE_FolioEnt = ?"), {folio}) > 0) {
        MsgBox(QStringLiteral("La Entrada por Compra está marcada con Solicitud de Pago, no se puede dar de baja."),
               vbInformation, QStringLiteral("BORRAR"));
        return false;
    }
    return true;
}

bool CancelaEntrada(const DatosEntrada& e)
{
    try {
        TransaccionConReintento(gCnn, [&] {
            PuntoDeEscrituraEntrada(QStringLiteral("INV_CuerpoEntradaCompra"));
            gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'B' WHERE CEC_Folio = ? AND "
                                        "CEC_ForClave = ? AND EMP_Clave = ?"),
                         {e.folio, kFormaEntradaCompra, gEmpClave});
            ActualizaRestantesOrden(gCnn, e.orden);
            if (Parametros.PAR_CapturaFacturas) {
                PuntoDeEscrituraEntrada(QStringLiteral("CXP_DetalleFacturas"));
                gCnn.execute(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Estatus = 'B' WHERE CXP_Tipo = 1 AND "
                                            "CXP_Folio = ?"),
                             {e.folio});
            }
            PuntoDeEscrituraEntrada(QStringLiteral("RecalculaDocumento"));
            if (!GLOBALES::RecalculaDocumento(gCnn, gEmpClave, kFormaEntradaCompra, e.folio,
                                              GLOBALES::documento_stock::EntradaCompra))
                throw YaAvisado{};
        });
    } catch (const YaAvisado&) {
        return false;
    } catch (const std::exception& error) {
        entrada::ReportaFallo(error, entrada::Operacion::Cancelar);
        return false;
    }
    DatosEntrada resumen = e;
    const TotalesEntrada t = CalculaTotales(resumen, false);
    entrada::Bitacora(GLOBALES::bitacora::Baja, QStringLiteral("Entrada - Baja - Folio: "), e.folio,
                      DatosBITdeEXC(e, TextoImporte(t.impuestos)));
    return true;
}

} // namespace talvero::Inventario
