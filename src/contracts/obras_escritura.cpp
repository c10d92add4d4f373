// The writes of the works-by-contract table. Each is one transaction on the given connection:
// the row through COM_Corvi_SPCapturaControldeObra (or the status and payment-order updates),
// the commitment through COM_Corvi_ComprometePresupuestoObra and the commitment-report row
// through COM_Corvi_ActualizaReporteCompromisoObra commit together or not at all. The checks
// that decide whether a write may happen (a number already in use, a balance, the budget still
// available, a movement changed by another workstation) are made again inside the transaction,
// on what is stored then.
#include "contracts/obras.h"

#include "accounting/presupuesto.h"
#include "core/db/connection.h"
#include "core/sesion/parametros.h"
#include "mainwin/administracion.h"

#include <QDateTime>
#include <functional>

namespace talvero::Obras {

namespace {

// Runs a write; a refusal's text comes back for the window to show. A duplicate key (a folio
// another workstation wrote between the reading and the writing) runs the whole write again.
Escritura escribe(db::Connection& cnn, const std::function<void(Escritura&)>& trabajo)
{
    Escritura e;
    const bool hecho = Administracion::Transaccion(
        cnn,
        [&] {
            e = Escritura{};
            trabajo(e);
            if (!e.rehuso.isEmpty()) throw Administracion::Rehusado{};
        },
        true);
    e.fin = hecho ? Fin::Hecho : e.rehuso.isEmpty() ? Fin::Fallo : Fin::Rehusado;
    return e;
}

QVariant momento(const QDate& d)
{
    return QDateTime(d.isValid() ? d : kSinFecha, QTime(0, 0));
}

// Every commitment of a contract, its changes and payments is kept under the month of the
// contract's date, so each release finds the row its commitment was added to.
void compromete(db::Connection& cnn, const Renglon& contrato, const QString& ccosto, const Decimal& importe,
                bool acoplada)
{
    cnn.callProcedure(
        QStringLiteral("COM_Corvi_ComprometePresupuestoObra"),
        {contrato.cuenta, ccosto.trimmed(), QVariant::fromValue(importe), momento(contrato.fecha), acoplada});
}

// One commitment-report row of a contract or movement.
struct Reporte {
    QDate fechaDocumento, fechaPoliza;
    QString documento = QStringLiteral(" POLIZA ");
    QString concepto;
    Decimal comprometido, ejercido;
    int mes = 0;
    bool ejercicio = false;
};

void reporta(db::Connection& cnn, const Renglon& contrato, const Contexto& contexto, bool acoplada, const Reporte& r)
{
    // The cost centre goes in whole: cut to a fixed width it would name another cost centre (and
    // ask another's budget) wherever its last segment is longer.
    const QString ccosto = contrato.ccosto.trimmed();
    const Decimal presupuesto = contexto.presupuestoAnual
                                    ? *contexto.presupuestoAnual
                                    : ModContabilidad::PresupuestoModificado(contrato.cuenta, ccosto, 0);
    cnn.callProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromisoObra"),
                      {contrato.programa, contrato.programa, contexto.nombreCuenta, contrato.cuenta, ccosto,
                       momento(r.fechaDocumento), momento(r.fechaPoliza), contrato.folio, r.documento,
                       PartidaPresupuestal(contrato.cuenta, ccosto, acoplada), r.concepto,
                       QVariant::fromValue(r.comprometido), QVariant::fromValue(r.ejercido), r.mes,
                       QVariant::fromValue(presupuesto), r.ejercicio ? 1 : 0, acoplada, 0});
}

// The contract's balance: its total less its exercised payments.
Decimal saldo(db::Connection& cnn, qint32 folio)
{
    return TotalContrato(cnn, folio) - EjercidoContrato(cnn, folio);
}

// A movement row of a contract: the contract's data with the movement's own fields.
Renglon movimientoDe(const Renglon& contrato, const Renglon& m)
{
    Renglon r = contrato;
    r.folioInterno = m.folioInterno;
    r.tipoObra = m.tipoObra;
    r.estatus = QStringLiteral("A");
    r.importe = Decimal();
    r.importeMov = m.importeMov;
    r.fechaMov = m.fechaMov;
    r.ejecucionIni = m.ejecucionIni;
    r.ejecucionFin = m.ejecucionFin;
    r.oficioAutorizacion = m.oficioAutorizacion;
    r.oficioModificatorio = m.oficioModificatorio;
    r.noReferencia = m.noReferencia;
    r.noOrdenPago = m.noOrdenPago;
    r.conceptoMov = m.conceptoMov;
    return r;
}

// Inserts a movement under the next internal folio of its contract.
void insertaMovimiento(db::Connection& cnn, Renglon r, const QStringList& textosPanel, Escritura& e)
{
    r.folioInterno = FolioInternoSiguiente(cnn, r.folio);
    cnn.callProcedure(QStringLiteral("COM_Corvi_SPCapturaControldeObra"), ValoresCaptura(r, textosPanel));
    e.folio = r.folio;
    e.folioInterno = r.folioInterno;
}

void cambiaEstatus(db::Connection& cnn, qint32 folio, qint32 folioInterno)
{
    cnn.execute(QStringLiteral("UPDATE COM_Corvi_ControldeObra SET OBR_Estatus = 'B' WHERE OBR_Folio = ? AND "
                               "OBR_FolioInterno = ? AND OBR_Estatus = 'A'"),
                {folio, folioInterno});
}

// The movement a cancellation acts on and its contract, read again inside its transaction; either
// gone, or the movement no longer active, refuses the cancellation as changed.
struct Cancelable {
    Renglon movimiento;
    Renglon contrato;
};
std::optional<Cancelable> movimientoActivo(db::Connection& cnn, qint32 folio, qint32 folioInterno, Clase clase,
                                           Escritura& e)
{
    std::optional<Renglon> m = Movimiento(cnn, folio, folioInterno, clase);
    std::optional<Renglon> c = Contrato(cnn, folio);
    if (!m || !c || !m->activo()) {
        e.rehuso = kMovimientoCambiado;
        return std::nullopt;
    }
    return Cancelable{std::move(*m), std::move(*c)};
}

} // namespace

Escritura GuardaContrato(db::Connection& cnn, const Renglon& r, const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        if (ContratoPorNumero(cnn, r.contrato)) {
            e.rehuso = kNumeroUsado;
            return;
        }
        const bool acoplada = CuentaAcoplada(cnn, r.cuenta);
        Renglon alta = r;
        alta.folio = FolioSiguiente(cnn);
        alta.folioInterno = 0;
        alta.tipoObra = tipo::Alta;
        alta.estatus = QStringLiteral("A");
        alta.contrato = r.contrato.trimmed();
        alta.importeMov = Decimal();
        alta.oficioModificatorio = QStringLiteral(" ");
        alta.noReferencia = QStringLiteral("NoREF");
        alta.noOrdenPago = QStringLiteral("NoOrdPago");
        alta.conceptoMov = QStringLiteral(" ");
        alta.fechaMov = QDate::currentDate();
        cnn.callProcedure(QStringLiteral("COM_Corvi_SPCapturaControldeObra"),
                          ValoresCaptura(alta, contexto.textosPanel));
        // A company that validates budgets by account alone commits the contract on the account.
        compromete(cnn, alta, Parametros.EMP_PttosValidarSoloCuenta ? QString() : alta.ccosto, alta.importe, acoplada);
        Reporte rep;
        rep.fechaDocumento = rep.fechaPoliza = alta.fecha;
        rep.concepto = alta.contratista;
        rep.comprometido = alta.importe;
        rep.mes = alta.fecha.month();
        reporta(cnn, alta, contexto, acoplada, rep);
        e.folio = alta.folio;
        e.folioCambiado = alta.folio != r.folio;
    });
}

Escritura BajaContrato(db::Connection& cnn, qint32 folio, const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Renglon> c = ContratoActivo(cnn, folio);
        if (!c) {
            e.rehuso = kMovimientoCambiado;
            return;
        }
        if (RenglonesActivos(cnn, folio) > 1) {
            e.rehuso = kConMovimientos;
            return;
        }
        const bool acoplada = CuentaAcoplada(cnn, c->cuenta);
        cambiaEstatus(cnn, folio, 0);
        // Released on the key the registration committed it on.
        compromete(cnn, *c, Parametros.EMP_PttosValidarSoloCuenta ? QString() : c->ccosto, -c->importe, acoplada);
        Reporte rep;
        rep.fechaDocumento = rep.fechaPoliza = c->fecha;
        rep.concepto = QStringLiteral("** C A N C E L A D A **");
        rep.comprometido = -c->importe;
        rep.mes = c->fecha.month();
        reporta(cnn, *c, contexto, acoplada, rep);
        e.folio = folio;
    });
}

Escritura GuardaPago(db::Connection& cnn, const Renglon& pago)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Renglon> c = ContratoActivo(cnn, pago.folio);
        if (!c) {
            e.rehuso = kFolioNoRegistrado;
            return;
        }
        if (pago.importeMov > saldo(cnn, pago.folio)) {
            e.rehuso = kPagoMayorSaldo;
            return;
        }
        Renglon r = movimientoDe(*c, pago);
        r.tipoObra = tipo::Pago;
        r.ejecucionIni = r.ejecucionFin = kSinFecha;
        r.noOrdenPago = r.oficioModificatorio = QString();
        insertaMovimiento(cnn, r, {}, e);
    });
}

Escritura RegistraOrdenPago(db::Connection& cnn, qint32 folio, qint32 folioInterno, const QString& numero,
                            const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Renglon> m = Movimiento(cnn, folio, folioInterno, Clase::Pagos);
        const std::optional<Renglon> c = ContratoActivo(cnn, folio);
        if (!m || !c || !m->activo() || m->ejercido() || numero.trimmed().isEmpty()) {
            e.rehuso = kMovimientoCambiado;
            return;
        }
        // The number is the commitment report's document, whose column holds kLargoOrdenPago.
        if (numero.trimmed().size() > kLargoOrdenPago) {
            e.rehuso = kOrdenPagoLarga;
            return;
        }
        if (m->importeMov > saldo(cnn, folio)) {
            e.rehuso = kPagoMayorSaldo;
            return;
        }
        cnn.execute(QStringLiteral("UPDATE COM_Corvi_ControldeObra SET OBR_NoOrdendePago = ? WHERE OBR_Folio = ? AND "
                                   "OBR_FolioInterno = ? AND OBR_Estatus = 'A'"),
                    {numero.trimmed(), folio, folioInterno});
        const bool acoplada = CuentaAcoplada(cnn, c->cuenta);
        Reporte rep;
        rep.fechaDocumento = rep.fechaPoliza = m->fechaMov;
        rep.documento = numero.trimmed();
        rep.concepto = c->contratista;
        rep.ejercido = m->importeMov;
        rep.mes = m->fechaMov.month();
        rep.ejercicio = true;
        reporta(cnn, *c, contexto, acoplada, rep);
        compromete(cnn, *c, c->ccosto, -m->importeMov, acoplada);
        e.folio = folio;
        e.folioInterno = folioInterno;
    });
}

Escritura BajaPago(db::Connection& cnn, qint32 folio, qint32 folioInterno, const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Cancelable> b = movimientoActivo(cnn, folio, folioInterno, Clase::Pagos, e);
        if (!b) return;
        const auto& [m, c] = *b;
        cambiaEstatus(cnn, folio, folioInterno);
        if (m.ejercido() && !m.importeMov.isZero()) {
            const bool acoplada = CuentaAcoplada(cnn, c.cuenta);
            Reporte rep;
            rep.fechaDocumento = c.fecha;
            rep.fechaPoliza = m.fechaMov;
            rep.documento = m.noReferencia;
            rep.concepto = QStringLiteral("** C A N C E L A  ESTIMACION **") + QStringLiteral(" **");
            rep.ejercido = -m.importeMov;
            rep.mes = m.fechaMov.month();
            rep.ejercicio = true;
            reporta(cnn, c, contexto, acoplada, rep);
            compromete(cnn, c, c.ccosto, m.importeMov, acoplada);
        }
        e.folio = folio;
        e.folioInterno = folioInterno;
    });
}

Escritura GuardaCambio(db::Connection& cnn, const Renglon& cambio, const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Renglon> c = ContratoActivo(cnn, cambio.folio);
        if (!c || NombreTipo(cambio.tipoObra).isEmpty()) {
            e.rehuso = kFolioNoRegistrado;
            return;
        }
        const bool reprograma = cambio.tipoObra == tipo::Reprogramacion || cambio.tipoObra == tipo::ReprogAmpliacion ||
                                cambio.tipoObra == tipo::ReprogReduccion;
        const Decimal importe = cambio.tipoObra == tipo::Reprogramacion ? Decimal() : cambio.importeMov;
        if (Amplia(cambio.tipoObra) && importe > ModContabilidad::PresupuestoModificado(c->cuenta, c->ccosto, 0) -
                                                     Contratado(cnn, c->cuenta, c->ccosto)) {
            e.rehuso = kAmpliacionSinDisponible;
            return;
        }
        if (Reduce(cambio.tipoObra) && importe > saldo(cnn, c->folio)) {
            e.rehuso = kReduccionMayorSaldo;
            return;
        }
        Renglon r = movimientoDe(*c, cambio);
        r.importeMov = importe;
        if (!reprograma) r.ejecucionIni = r.ejecucionFin = kSinFecha;
        r.noReferencia = QStringLiteral(" ");
        r.noOrdenPago = QStringLiteral("NoREF");
        r.conceptoMov = QStringLiteral(" ");
        insertaMovimiento(cnn, r, contexto.textosPanel, e);
        if (importe > Decimal()) {
            const Decimal signado = Reduce(cambio.tipoObra) ? -importe : importe;
            const bool acoplada = CuentaAcoplada(cnn, c->cuenta);
            compromete(cnn, *c, c->ccosto, signado, acoplada);
            Reporte rep;
            rep.fechaDocumento = rep.fechaPoliza = cambio.fechaMov;
            rep.concepto = c->contratista;
            rep.comprometido = signado;
            rep.mes = cambio.fechaMov.month();
            reporta(cnn, *c, contexto, acoplada, rep);
        }
    });
}

Escritura BajaCambio(db::Connection& cnn, qint32 folio, qint32 folioInterno, const Contexto& contexto)
{
    return escribe(cnn, [&](Escritura& e) {
        const std::optional<Cancelable> b = movimientoActivo(cnn, folio, folioInterno, Clase::Cambios, e);
        if (!b) return;
        const auto& [m, c] = *b;
        if (Amplia(m.tipoObra) && saldo(cnn, folio) < m.importeMov) {
            e.rehuso = kNoCancelaAmpliacion;
            return;
        }
        cambiaEstatus(cnn, folio, folioInterno);
        if (!m.importeMov.isZero()) {
            const Decimal signado = Reduce(m.tipoObra) ? m.importeMov : -m.importeMov;
            const bool acoplada = CuentaAcoplada(cnn, c.cuenta);
            compromete(cnn, c, c.ccosto, signado, acoplada);
            Reporte rep;
            rep.fechaDocumento = rep.fechaPoliza = c.fecha;
            rep.concepto = QStringLiteral("** C A N C E L A ") + NombreTipo(m.tipoObra) + QStringLiteral(" **");
            rep.comprometido = signado;
            rep.mes = c.fecha.month();
            reporta(cnn, c, contexto, acoplada, rep);
        }
        e.folio = folio;
        e.folioInterno = folioInterno;
    });
}

} // namespace talvero::Obras
