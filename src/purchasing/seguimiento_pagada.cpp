// SDefineOCPagada: the paid mark of an order set by hand, naming the journal entry of its
// payment, and withdrawn again. Marking is the posting's own release of a paid order
// (Cont_GenPoliza::PagarOC): the payment record, the report of its accounts and the release of
// what the order still commits; withdrawing undoes it (RetiraPagoOC) and commits the order again.
// Each is one transaction, which first holds the order and reads its payment record again.
#include "purchasing/seguimiento_p.h"

#include "accounting/cont_genpoliza.h"
#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::SeguimientoOrden {

using namespace detalle;

namespace {

// The payment entry as the window's boxes hold it, read.
struct Poliza {
    qint32 numero = 0;
    QString tipo;
    QDate fecha;
    // A number of zero or less, an empty type or an invalid date makes the entry incomplete;
    // ExistePolizaPago and MarcaPagada both stop on that before asking or writing anything.
    bool completa() const { return numero > 0 && !tipo.isEmpty() && fecha.isValid(); }
    bool operator==(const Poliza&) const = default;
};
Poliza leePoliza(const QString& numero, const QString& tipo, const QString& fecha)
{
    // Typed and stored entries both come through here, so they compare by value: the type loses
    // its outer spaces and its case, and " d " equals "D".
    return {MenuModulo::ValLargo(numero), tipo.trimmed().toUpper(), OrdenCompra::detalle::leeFecha(fecha)};
}

Polizas::NombresCuentas nombresDe(qint32 folio)
{
    return Polizas::NombresCuentas::Lee(Polizas::NombresCuentas::De(Polizas::CuentasDeOC(gCnn, folio)));
}

// The order's payment record on the connection; failures reach the caller.
Pago pagoDe(db::Connection& cnn, qint32 folio)
{
    // An order without a row keeps these defaults: not paid, with its three texts empty.
    Pago p;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT PAG_NoPoliza, PAG_TipoPoliza, PAG_FechaPoliza FROM "
                                                  "COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"),
                                   {folio});
    if (rs.eof()) return p;
    // The row's existence alone makes the order paid, whatever its columns hold.
    p.pagada = true;
    p.poliza = QString::number(MenuModulo::NzLargo(rs.value(0)));
    p.tipo = MenuModulo::NzTexto(rs.value(1));
    p.fecha = OrdenCompra::detalle::textoFecha(MenuModulo::NzFecha(rs.value(2)).date());
    return p;
}

} // namespace

Pago LeePago(qint32 folio)
{
    // Serves reads outside a transaction, with an empty Pago as the fallback. The saves call
    // pagoDe directly, so that a failed read throws and rolls the step back.
    return OrdenCompra::detalle::protegido<Pago>([folio] { return pagoDe(gCnn, folio); }, Pago{});
}

QString NombreTipoPoliza(const QString& tipo)
{
    // The type is only trimmed here, not put in capitals as leePoliza does.
    return Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), tipo.trimmed()).value_or(QString());
}

std::optional<bool> ExistePolizaPago(const QString& poliza, const QString& tipo, const QString& fecha)
{
    const Poliza p = leePoliza(poliza, tipo, fecha);
    if (!p.completa()) return std::nullopt;
    return ModContabilidad::ExistePoliza(p.numero, p.tipo, p.fecha);
}

Resultado MarcaPagada(const Vista& vista, bool marcada, const QString& poliza, const QString& tipo,
                      const QString& fecha)
{
    if (!vista.mostrada()) return Resultado::Abandonado;
    const qint32 folio = vista.orden.folio;
    const Poliza p = leePoliza(poliza, tipo, fecha);
    // This first read only serves the comparison below; whether the order is paid is decided again
    // inside the transaction, once the order is held.
    const Pago guardado = LeePago(folio);
    // Stored 15, "D", 03/02/2024 against typed "15", " d ", "03/02/2024" gives the same Poliza, so
    // nothing is saved. An unticked box skips the comparison and gets its own message next.
    if (marcada && p == leePoliza(guardado.poliza, guardado.tipo, guardado.fecha)) {
        MsgBox(QStringLiteral("Los datos de la póliza son los mismos del pago anterior, no se llevaron a cabo los "
                              "cambios."),
               vbCritical, QStringLiteral("ERROR"));
        return Resultado::Abandonado;
    }
    // Unticking the box withdraws nothing by itself; the mark is taken off through RetiraPago.
    if (!marcada) {
        MsgBox(QStringLiteral("Marque la casilla PAGADA para establecer la ORDEN DE COMPRA como pagada, Verifique..."),
               vbInformation, titulo(vista));
        return Resultado::Abandonado;
    }
    if (!p.completa()) {
        MsgBox(QStringLiteral("Debe indicar el número, el tipo y la fecha de la póliza del pago, Verifique..."),
               vbInformation, titulo(vista));
        return Resultado::Abandonado;
    }
    try {
        const Polizas::NombresCuentas nombres = nombresDe(folio);
        const std::optional<Rechazo> r = enTransaccion(gCnn, [&]() -> std::optional<Rechazo> {
            // Holding comes before the checks: done the other way round, another workstation could
            // pay or cancel the order between the check and the write.
            retieneOrden(gCnn, folio);
            if (std::optional<Rechazo> e = rechazoDeEstado(gCnn, folio)) return e;
            // A paid order does not take a different entry in place of the old one. With entry 15
            // stored, typing 16 passes the comparison above but is refused here, until RetiraPago
            // removes the first.
            if (pagoDe(gCnn, folio).pagada)
                return Rechazo{QStringLiteral("La ORDEN DE COMPRA ya está marcada como PAGADA, no se llevaron a cabo "
                                              "los cambios. Verifique..."),
                               vbInformation, titulo(vista)};
            escribe("COM_DefineOCPagada");
            Polizas::Cont_GenPoliza::PagarOC(folio, vista.orden.totales.total, p.tipo, p.numero, p.fecha,
                                             vista.orden.proveedor.nombre, &nombres);
            return std::nullopt;
        });
        // The refusal is told only after enTransaccion has ended, so the order's row is not held
        // while the message waits for the user.
        if (r) {
            r->Muestra();
            return Resultado::Rechazado;
        }
    } catch (const std::exception& e) {
        const auto [numero, descripcion] = ErrorDe(e);
        MsgBox(QString::number(numero) + u' ' + descripcion, vbCritical, QStringLiteral("ERROR"));
        return Resultado::Fallido;
    }
    return Resultado::Hecho;
}

Resultado RetiraPago(const Vista& vista)
{
    if (!vista.mostrada()) return Resultado::Abandonado;
    const qint32 folio = vista.orden.folio;
    // Filled inside the transaction but declared outside it, because the activity log needs the
    // entry after the record is gone.
    Pago retirado;
    try {
        const Polizas::NombresCuentas nombres = nombresDe(folio);
        const std::optional<Rechazo> r = enTransaccion(gCnn, [&]() -> std::optional<Rechazo> {
            retieneOrden(gCnn, folio);
            // The entry to undo is taken from the stored record, not from the window's boxes, so
            // the withdrawal names the same entry the payment was recorded with.
            retirado = pagoDe(gCnn, folio);
            if (!retirado.pagada)
                return Rechazo{QStringLiteral("La ORDEN DE COMPRA no está marcada como PAGADA, Verifique..."),
                               vbInformation, titulo(vista)};
            const Poliza p = leePoliza(retirado.poliza, retirado.tipo, retirado.fecha);
            escribe("COM_DefineOCPagada");
            Polizas::Cont_GenPoliza::RetiraPagoOC(folio, vista.orden.totales.total, p.tipo, p.numero, p.fecha,
                                                  &nombres);
            return std::nullopt;
        });
        if (r) {
            r->Muestra();
            return Resultado::Rechazado;
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Ha ocurrido un error al actializar los datos."), vbInformation, titulo(vista));
        return Resultado::Fallido;
    }
    // Written after the commit: a refused or failed withdrawal has already returned and leaves no
    // line. Example: "OC No. 120 Retiro de la marca de PAGADA, Póliza D 15 del 03/02/2024".
    GLOBALES::RecordTrace(GLOBALES::bitacora::OrdenCompra, GLOBALES::bitacora::Baja,
                          QStringLiteral("OC No. ") + QString::number(folio) +
                              QStringLiteral(" Retiro de la marca de PAGADA, Póliza ") + retirado.tipo + u' ' +
                              retirado.poliza + QStringLiteral(" del ") + retirado.fecha);
    return Resultado::Hecho;
}

} // namespace talvero::SeguimientoOrden
