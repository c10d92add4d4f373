// Instalments and payment-request marks of purchase receipts.
#include "inventory/entradacompra_parcialidades.h"

#include "core/db/connection.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"
#include "inventory/entradacompra_p.h"
#include "inventory/existencias.h"

#include <QHash>

namespace talvero::Inventario {

using entrada::Dec;
using entrada::Texto;
using entrada::Valor;
using entrada::ValorFecha;

namespace {

// Carries a refusal out of the transaction to MarcaEntrada's own handler, so the user gets the
// reason instead of ReportaFallo's text.
struct Cancelada : std::exception {};

QString texto(const Parcialidad& p, const char* accion)
{
    // The date and the reference go into one arg call, so a reference that itself contains a mark
    // such as %1 stays as it is.
    return QStringLiteral("Entrada X Compra No. %1 %2 con Solicitud de Pago. OC. %3 Fecha: %4 Fac.%5")
        .arg(p.folio)
        .arg(QString::fromLatin1(accion))
        .arg(p.orden)
        .arg(p.fecha.toString(QStringLiteral("yyyyMMdd")), p.referencia);
}

} // namespace

// Adds the quantities per product on both sides before comparing, so a product split over several
// lines counts once. Order A 10 and B 5, receipt A 6 + 4 and B 2: the result is 0 + 3 = 3. With 12
// received of 10 it is -2, which still counts as a difference.
Decimal DiferenciaParcialidad(db::Connection& cnn, qint32 folio, qint32 orden)
{
    QHash<QString, Decimal> entregado;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT PRD_Codigo, DEC_Cantidad FROM INV_DetalleEntradaCompra WHERE "
                                                  "CEC_Folio = ? AND CEC_ForClave = ? AND EMP_Clave = ?"),
                                   {folio, kFormaEntradaCompra, gEmpClave});
    for (; !rs.eof(); rs.moveNext())
        entregado[MenuModulo::NzTexto(rs.value(0))] += Dec(rs.value(1));
    QHash<QString, Decimal> pedido;
    rs = cnn.execute(QStringLiteral("SELECT PRD_Codigo, ORDC_Cantidad FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"),
                     {orden});
    for (; !rs.eof(); rs.moveNext())
        pedido[MenuModulo::NzTexto(rs.value(0))] += Dec(rs.value(1));
    Decimal diferencia;
    // Only the order's products are walked: one absent from the receipt counts as 0 delivered, and
    // one received without being ordered adds nothing.
    for (auto it = pedido.cbegin(); it != pedido.cend(); ++it)
        diferencia += *it - entregado.value(it.key());
    return diferencia;
}

Decimal DiferenciaParcialidad(qint32 folio, qint32 orden)
{
    return DiferenciaParcialidad(gCnn, folio, orden);
}

std::optional<MarcaSolicitudPago> MarcaDeEntrada(qint32 folio)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT SPE_FechaSol, SPE_Factura FROM COM_EntradaSolPago WHERE SPE_FolioEnt = ?"), {folio});
    if (rs.eof()) return std::nullopt;
    return MarcaSolicitudPago{entrada::Fecha(rs.value(0)), MenuModulo::NzTexto(rs.value(1))};
}

std::optional<int> MarcaEntrada(const Parcialidad& p)
{
    int numero = 0;
    try {
        TransaccionConReintento(gCnn, [&] {
            // A repeated attempt starts over; a number from the failed one must not survive, above
            // all when the new one returns before numbering.
            numero = 0;
            // The receipt's row is held, as a cancellation holds it: one of the two waits for the other.
            const std::optional<QString> estatus = BloqueaEntrada(gCnn, gEmpClave, p.folio);
            // A receipt that is not stored is refused like a cancelled one, with the same message,
            // before anything is written.
            if (!estatus || *estatus == u"B") throw Cancelada{};
            PuntoDeEscrituraEntrada(QStringLiteral("COM_EntradaSolPago"));
            gCnn.execute(QStringLiteral("INSERT INTO COM_EntradaSolPago (SPE_FolioEnt, SPE_FolioOC, SPE_FechaSol, "
                                        "SPE_Factura) VALUES (?, ?, ?, ?)"),
                         {p.folio, p.orden, ValorFecha(p.fecha), Texto(p.referencia)});
            // Leaves the lambda only: the request row is kept and numero stays 0, which the caller
            // receives as a value, not as nullopt.
            if (DiferenciaParcialidad(gCnn, p.folio, p.orden).isZero()) return;
            // The first instalment of an order finds no row and gets 0 + 1 = 1; with 1 and 3
            // stored the next is 4, as gaps are not filled.
            db::Recordset ultima =
                gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(OCP_Parcialidad), 0) AS Ultima FROM "
                                            "COM_OrdenCompraParcialidades WHERE OCP_Folio = ?"),
                             {p.orden});
            numero = MenuModulo::NzLargo(ultima.value(0)) + 1;
            PuntoDeEscrituraEntrada(QStringLiteral("COM_OrdenCompraParcialidades"));
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_OrdenCompraParcialidades (OCP_Folio, OCP_Parcialidad, OCP_Entrada, "
                               "OCP_Importe, OCP_Impuesto, OCP_Total) VALUES (?, ?, ?, ?, ?, ?)"),
                {p.orden, numero, p.folio, Valor(p.subtotal), Valor(p.impuestos), Valor(p.total)});
        });
    } catch (const Cancelada&) {
        // This handler must stand before the std::exception one, which would otherwise take the
        // refusal as a failure.
        MsgBox(QStringLiteral("La Entrada por Compra está dada de baja, no se puede marcar con Solicitud de Pago."),
               vbInformation);
        return std::nullopt;
    } catch (const std::exception& e) {
        entrada::ReportaFallo(e, entrada::Operacion::Marcar);
        return std::nullopt;
    }
    // Logged after the transaction has ended, so a refused or failed marking leaves no line and a
    // repeated attempt does not write two.
    GLOBALES::RecordTrace(GLOBALES::bitacora::EntradaConSolicitudPago, GLOBALES::bitacora::Alta, texto(p, "Marcada"));
    return numero;
}

bool DesmarcaEntrada(const Parcialidad& p)
{
    try {
        TransaccionConReintento(gCnn, [&] {
            PuntoDeEscrituraEntrada(QStringLiteral("COM_EntradaSolPago"));
            gCnn.execute(QStringLiteral("DELETE FROM COM_EntradaSolPago WHERE SPE_FolioEnt = ?"), {p.folio});
            PuntoDeEscrituraEntrada(QStringLiteral("COM_OrdenCompraParcialidades"));
            // Both keys are needed: the order alone would delete the instalments of its other
            // receipts. A receipt marked without an instalment matches no row here, which is no
            // error.
            gCnn.execute(
                QStringLiteral("DELETE FROM COM_OrdenCompraParcialidades WHERE OCP_Folio = ? AND OCP_Entrada = ?"),
                {p.orden, p.folio});
        });
    } catch (const std::exception& e) {
        entrada::ReportaFallo(e, entrada::Operacion::Marcar);
        return false;
    }
    GLOBALES::RecordTrace(GLOBALES::bitacora::EntradaConSolicitudPago, GLOBALES::bitacora::Baja,
                          texto(p, "Desmarcada"));
    return true;
}

} // namespace talvero::Inventario
