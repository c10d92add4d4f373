// The receipt's cancellation: one transaction that holds the receipt's row, checks again what
// may forbid it, marks it 'B', gives its order back what it had taken, cancels its invoices and
// takes it out of stock.
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"

#include "core/db/connection.h"
#include "core/db/vigencia.h"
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
// A check inside the transaction refused the cancellation.
struct Rehusada {
    Cancelacion motivo;
};

qlonglong cuenta(db::Connection& cnn, const QString& sql, const QVariantList& valores)
{
    db::Recordset rs = cnn.execute(sql, valores);
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

// What forbids cancelling a receipt: payables paid it, or a payment request counts on it (its
// cancellation would undo a payment). Cancelada when nothing does.
Cancelacion Impedimento(db::Connection& cnn, int empresa, qint32 folio)
{
    if (cuenta(cnn,
               QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE EMP_Clave = ? AND CXP_Tipo = 1 AND "
                              "CXP_Folio = ? AND (CXP_Pagado = 1 OR CXP_Estatus = 'P')"),
               {empresa, folio}) > 0)
        return Cancelacion::FacturasPagadas;
    if (cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM COM_EntradaSolPago WHERE SPE_FolioEnt = ?"), {folio}) > 0)
        return Cancelacion::ConSolicitudPago;
    return Cancelacion::Cancelada;
}

// The message of a refusal (title "BORRAR"); false when there was one.
bool Avisa(Cancelacion c)
{
    switch (c) {
    case Cancelacion::FacturasPagadas:
        MsgBox(QStringLiteral("La Entrada por Compra tiene facturas pagadas, no se puede dar de baja."), vbInformation,
               QStringLiteral("BORRAR"));
        return false;
    case Cancelacion::ConSolicitudPago:
        MsgBox(QStringLiteral("La Entrada por Compra está marcada con Solicitud de Pago, no se puede dar de baja."),
               vbInformation, QStringLiteral("BORRAR"));
        return false;
    case Cancelacion::YaCancelada:
        MsgBox(QString::fromUtf8(kEntradaYaNoCapturada), vbInformation, QStringLiteral("BORRAR"));
        return false;
    default:
        return true;
    }
}

} // namespace

bool PuedeCancelarse(qint32 folio)
{
    return Avisa(Impedimento(gCnn, gEmpClave, folio));
}

Cancelacion CancelaEntrada(db::Connection& cnn, int empresa, qint32 folio, std::exception_ptr* fallo)
{
    try {
        TransaccionConReintento(cnn, [&] {
            // The row is held first: a second cancellation, a posting or a save of this receipt
            // from another workstation waits for this one, and what is checked stays true.
            const std::optional<QString> estatus = BloqueaEntrada(cnn, empresa, folio);
            if (!estatus || *estatus == u"B") throw Rehusada{Cancelacion::YaCancelada};
            // Its invoices too: a payment marking one of them paid finishes first and is seen.
            db::Bloquea(cnn, QStringLiteral("CXP_DetalleFacturas"),
                        QStringLiteral("EMP_Clave = ? AND CXP_Tipo = 1 AND CXP_Folio = ?"), {empresa, folio});
            if (const Cancelacion c = Impedimento(cnn, empresa, folio); c != Cancelacion::Cancelada) throw Rehusada{c};
            // What is cancelled is the receipt as stored.
            const std::optional<DatosEntrada> e = CargaEntrada(cnn, empresa, folio);
            if (!e) throw Rehusada{Cancelacion::YaCancelada};
            PuntoDeEscrituraEntrada(QStringLiteral("INV_CuerpoEntradaCompra"));
            const db::Recordset baja = cnn.execute(
                QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'B' WHERE CEC_Folio = ? AND "
                               "CEC_ForClave = ? AND EMP_Clave = ? AND CEC_Estatus <> 'B'"),
                {folio, kFormaEntradaCompra, empresa});
            if (baja.recordsAffected() == 0) throw Rehusada{Cancelacion::YaCancelada};
            ActualizaRestantesOrden(cnn, e->orden);
            if (Parametros.PAR_CapturaFacturas) {
                PuntoDeEscrituraEntrada(QStringLiteral("CXP_DetalleFacturas"));
                cnn.execute(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Estatus = 'B' WHERE EMP_Clave = ? AND "
                                           "CXP_Tipo = 1 AND CXP_Folio = ?"),
                            {empresa, folio});
            }
            PuntoDeEscrituraEntrada(QStringLiteral("RecalculaDocumento"));
            if (!GLOBALES::RecalculaDocumento(cnn, empresa, kFormaEntradaCompra, folio,
                                              GLOBALES::documento_stock::EntradaCompra))
                throw YaAvisado{};
            // The log line goes with the cancellation: none is cancelled without it.
            DatosEntrada resumen = *e;
            const TotalesEntrada t = CalculaTotales(resumen, false);
            const db::Connection::Sentencia linea =
                entrada::LineaBitacora(GLOBALES::bitacora::Baja, QStringLiteral("Entrada - Baja - Folio: "), folio,
                                       DatosBITdeEXC(*e, TextoImporte(t.impuestos)));
            cnn.execute(linea.sql, linea.params);
        });
    } catch (const Rehusada& r) {
        return r.motivo;
    } catch (const YaAvisado&) {
        return Cancelacion::Fallida;
    } catch (const std::exception&) {
        if (fallo) *fallo = std::current_exception();
        return Cancelacion::Fallida;
    }
    return Cancelacion::Cancelada;
}

bool CancelaEntrada(qint32 folio)
{
    std::exception_ptr fallo;
    const Cancelacion c = CancelaEntrada(gCnn, gEmpClave, folio, &fallo);
    if (c == Cancelacion::Fallida) {
        if (fallo) {
            try {
                std::rethrow_exception(fallo);
            } catch (const std::exception& error) {
                entrada::ReportaFallo(error, entrada::Operacion::Cancelar);
            }
        }
        return false;
    }
    return Avisa(c);
}

} // namespace talvero::Inventario
