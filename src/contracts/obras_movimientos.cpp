// The steps of the two movement windows: advances and estimates (CorvifrmObrasXContratoPagar)
// and changes (CorvifrmObrasXContratoCambio).
#include "contracts/obras_ventanas.h"

#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::Obras {

// ---- What both windows share ---------------------------------------------------------------------

void MovimientoObra::Abre()
{
    pantalla.barra = BarraObra{};
    LimpiaPantalla();
    pantalla.folio = QString::number(UltimoFolioActivo(gCnn));
    pantalla.folioHabilitado = true;
    // MuestraContrato belongs to each window, so the same opening shows a payment frame in one and
    // an empty change frame in the other.
    MuestraContrato(FolioDePantalla(), QString());
}

void MovimientoObra::LimpiaPantalla()
{
    LimpiaMarco();
    for (int i = 0; i < 26; ++i)
        pantalla.datoHabilitado[i] = false;
    pantalla.ccostoHabilitado.fill(false);
    pantalla.folioInterno.clear();
    pantalla.procesoVisible = false;
    pantalla.tipoCambio.fill(false);
    pantalla.tipoCambioHabilitado = false;
    // The steps test these two rows, not just the boxes, to know whether there is a contract or
    // movement to act on, so they have to be emptied together with the screen.
    contrato_ = Renglon{};
    movimiento_ = Renglon{};
}

void MovimientoObra::LimpiaMovimiento()
{
    // Boxes 20 to 25 are the movement frame; the contract's boxes below 20 keep their contents.
    // What each of the six holds depends on the window: box 20 is the payment order in one and the
    // modifying document in the other.
    for (int i = 20; i < 26; ++i) {
        pantalla.dato[i].clear();
        pantalla.datoHabilitado[i] = false;
    }
    pantalla.folioInterno.clear();
    pantalla.tipoCambio.fill(false);
    pantalla.tipoCambioHabilitado = false;
    movimiento_ = Renglon{};
    // With no movement loaded there is nothing to cancel; a load that finds an active one turns
    // the button on again.
    pantalla.barra.baja = false;
}

void MovimientoObra::CambioFolio()
{
    const qint32 folio = FolioDePantalla();
    // Leaving the box with the folio unchanged must not reload the contract, or a movement being
    // typed would be lost.
    if (folio <= 0 || folio == contrato_.folio) return;
    // Runs after MuestraContrato has placed the focus on the folio box, and moves it to the
    // contract number instead.
    if (!MuestraContrato(folio, QString())) foco = Caja(0);
}

void MovimientoObra::AceptaContrato()
{
    if (pantalla.dato[0].trimmed().isEmpty()) return;
    // Folio 0 makes both windows search by number.
    MuestraContrato(0, pantalla.dato[0]);
}

void MovimientoObra::Otro()
{
    LimpiaPantalla();
    pantalla.folio.clear();
    pantalla.folioHabilitado = true;
    // Folio and contract number are both open: either one can bring the next contract.
    pantalla.datoHabilitado[0] = true;
    pantalla.barra.cambio = pantalla.barra.alta = pantalla.barra.baja = false;
    pantalla.barra.guardar = false;
    // The toolbar default goes to 10 together with the save button, in OfreceGuardar and
    // AceptaOrdenPago, and returns to 9 when saving is withdrawn.
    pantalla.barra.defecto = 9;
    foco = QStringLiteral("txtFolio");
}

void MovimientoObra::Navega(int accion)
{
    if (contrato_.folio <= 0) return;
    // The search starts from the internal folio on screen. An empty answer, as at either end of
    // the list, leaves the window as it is.
    const auto rs = GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("COM_Corvi_BusquedaObraCambios"),
                                             {accion, pantalla.folio, MenuModulo::ValLargo(pantalla.folioInterno)});
    if (!rs || rs->eof()) return;
    const qint32 interno = MenuModulo::NzLargo(rs->value(QStringLiteral("OBR_FolioInterno")));
    // Both folios are passed as values already read. The load clears the internal folio when it
    // finds no movement of its class, so it is written again afterwards; without it the next step
    // would not continue from this position.
    CargarDatosCambios(MenuModulo::NzLargo(rs->value(QStringLiteral("OBR_Folio"))), interno);
    // A movement of the other window's kinds leaves the frame empty under its internal folio.
    pantalla.folioInterno = QString::number(interno);
}

void MovimientoObra::MuestraContratoEncontrado(const Renglon& r)
{
    // The clearing also empties contrato_, so the row is assigned after it. For the same reason r
    // must never be contrato_ itself: it would be wiped before being copied.
    LimpiaPantalla();
    contrato_ = r;
    pantalla.folio = QString::number(r.folio);
    pantalla.proceso.clear();
    pantalla.procesoVisible = false;
    MuestraDatosContrato(r);
    pantalla.dato[14] = FormatoImporte(TotalContrato(r.folio));
    // Has to run before a caller looks at the balance: PagoObra::MuestraContrato decides from
    // panel_ whether a new payment is offered.
    LlenaPanel(r.cuenta, r.ccosto, r.folio);
    CargarInformacion(r.folio);
    pantalla.barra.guardar = false;
    pantalla.barra.defecto = 9;
}

void MovimientoObra::PreparaNuevo()
{
    // Shown for the clerk; the rows that both windows save do not carry this number.
    pantalla.folioInterno = QString::number(FolioInternoSiguiente(gCnn, contrato_.folio));
    // The text and its visibility mark a new movement together. PagoObra tests both, because the
    // text alone can remain from an earlier state while hidden.
    pantalla.proceso = kNuevo;
    pantalla.procesoVisible = true;
    pantalla.barra.guardar = false;
    movimiento_ = Renglon{};
}

Decimal MovimientoObra::SaldoContrato() const
{
    return panel_.saldo;
}

std::optional<Decimal> MovimientoObra::ImporteTecleado()
{
    // Only an empty box is refused here. A zero goes through and is stopped by GuardaMovimiento
    // when the kind of movement needs an amount.
    if (pantalla.dato[25].trimmed().isEmpty()) {
        RehusaImporte(kImporteVacio);
        return std::nullopt;
    }
    return LeeImporte(pantalla.dato[25]);
}

void MovimientoObra::RehusaImporte(const QString& aviso)
{
    Avisa(aviso);
    foco = Caja(25);
}

void MovimientoObra::AceptaImporte(const Decimal& importe)
{
    pantalla.dato[25] = FormatoImporte(importe);
    OfreceGuardar();
}

void MovimientoObra::OfreceGuardar()
{
    foco = QStringLiteral("Barra");
    pantalla.barra.guardar = true;
    pantalla.barra.defecto = 10;
}

void MovimientoObra::TerminaEscritura(const Escritura& e)
{
    // A refusal is announced and then clears the window just as a success does; only a failure
    // keeps the typed data on screen.
    if (e.fin == Fin::Rehusado) Avisa(e.rehuso);
    if (e.fin == Fin::Fallo) return; // reported; the window keeps what it shows
    Otro();
}

// ---- Advances and estimates ----------------------------------------------------------------------

PagoObra::PagoObra() : MovimientoObra(kTitulo) {}

bool PagoObra::MuestraContrato(qint32 folio, const QString& numero)
{
    std::optional<Renglon> r;
    // A folio of 1 or more takes precedence over the number, and the same choice picks the warning
    // and the box that gets the focus if nothing is found.
    const bool porFolio = folio >= 1;
    if (porFolio)
        r = ContratoActivo(gCnn, folio);
    else if (!numero.trimmed().isEmpty())
        r = ContratoPorNumero(gCnn, numero);
    else
        return false;
    if (!r) {
        // The contract shown before stays loaded, but no new payment can be started from it.
        pantalla.barra.alta = false;
        Avisa(porFolio ? kFolioNoRegistrado : kContratoNoRegistrado);
        foco = porFolio ? QStringLiteral("txtFolio") : Caja(0);
        return false;
    }
    MuestraContratoEncontrado(*r);
    // Baja does not simply stay on: the load on the next line turns it off and leaves it on only
    // when internal folio 1 is an active payment.
    pantalla.barra.baja = pantalla.barra.alta = pantalla.barra.cambio = true;
    CargarDatosCambios(r->folio, 1);
    // A contract with no balance left takes no more payments. This comes after the load, once
    // panel_ has this contract's figures.
    pantalla.barra.alta = panel_.saldo > Decimal();
    // The folio stays closed while a contract is shown; Otro opens it again.
    pantalla.folioHabilitado = false;
    foco = QStringLiteral("Barra");
    return true;
}

void PagoObra::CargarDatosCambios(qint32 folio, qint32 folioInterno)
{
    LimpiaMovimiento();
    // In this window a visible mark means either a new payment or a cancelled one. An active
    // payment sets the text but leaves it hidden, and Baja relies on that.
    pantalla.procesoVisible = false;
    const std::optional<Renglon> m = Movimiento(gCnn, folio, folioInterno, Clase::Pagos);
    if (!m) return;
    movimiento_ = *m;
    pantalla.folioInterno = QString::number(m->folioInterno);
    pantalla.dato[20] = m->noOrdenPago;
    pantalla.dato[21] = m->oficioAutorizacion;
    pantalla.dato[22] = m->noReferencia;
    pantalla.dato[23] = FormatoFecha(m->fechaMov);
    pantalla.dato[24] = m->conceptoMov;
    pantalla.dato[25] = FormatoImporte(m->importeMov);
    if (!m->activo()) {
        pantalla.proceso = kBaja;
        pantalla.procesoVisible = true;
    } else {
        pantalla.proceso = kProceso;
        pantalla.barra.baja = true;
    }
}

void PagoObra::Alta()
{
    if (contrato_.folio <= 0 || !pantalla.barra.alta) return;
    // Before PreparaNuevo, because this clears the internal folio and the mark that PreparaNuevo
    // sets.
    LimpiaMovimiento();
    PreparaNuevo();
    pantalla.barra.cambio = false;
    // Box 20 stays closed: the payment order is added later, through Cambio, to a payment already
    // saved.
    for (int i = 21; i < 26; ++i)
        pantalla.datoHabilitado[i] = true;
    foco = Caja(21);
}

void PagoObra::SaleDeImporte()
{
    // The same box shows the amounts of stored payments, which are not checked again.
    if (pantalla.proceso != kNuevo || !pantalla.procesoVisible) return;
    const std::optional<Decimal> importe = ImporteTecleado();
    if (!importe) return;
    // A payment equal to the balance is accepted: with 1,000.00 left, 1,000.00 passes and 1,000.01
    // is refused.
    if (*importe > SaldoContrato()) {
        RehusaImporte(kPagoMayorSaldo);
        return;
    }
    AceptaImporte(*importe);
}

void PagoObra::Cambio()
{
    // The order number can be entered once: a payment that already has one, or that is cancelled,
    // does not open the box.
    if (!MovimientoMostrado() || !movimiento_.activo() || !pantalla.dato[20].trimmed().isEmpty()) return;
    pantalla.datoHabilitado[20] = true;
    foco = Caja(20);
}

void PagoObra::AceptaOrdenPago()
{
    if (pantalla.dato[20].trimmed().isEmpty()) return;
    pantalla.barra.guardar = true;
    pantalla.barra.defecto = 10;
    foco = QStringLiteral("Barra");
}

void PagoObra::Guardar()
{
    GuardaMovimiento();
}

void PagoObra::GuardaMovimiento()
{
    // Two kinds of save share this button: a new payment is inserted, while a stored one only
    // receives its order number.
    const bool nuevo = pantalla.procesoVisible && pantalla.proceso == kNuevo;
    // Serves both kinds, since a stored payment has its amount in the same box.
    const Decimal importe = LeeImporte(pantalla.dato[25]);
    if (importe <= Decimal()) {
        Avisa(kImporteCero);
        Otro();
        return;
    }
    if (!nuevo) {
        if (!MovimientoMostrado() || pantalla.dato[20].trimmed().isEmpty()) return;
        const Escritura e =
            RegistraOrdenPago(gCnn, contrato_.folio, movimiento_.folioInterno, pantalla.dato[20], ContextoEscritura());
        if (e.hecho()) Avisa(kOrdenRegistrada);
        TerminaEscritura(e);
        return;
    }
    // Unlike the zero amount above, a missing date keeps what was typed and sends the clerk back
    // to its box.
    if (!LeeFecha(pantalla.dato[23]).isValid()) {
        Avisa(RegistroObra::kDebeCapturar);
        foco = Caja(23);
        return;
    }
    Renglon pago;
    pago.folio = contrato_.folio;
    pago.oficioAutorizacion = pantalla.dato[21];
    pago.noReferencia = pantalla.dato[22];
    pago.fechaMov = LeeFecha(pantalla.dato[23]);
    pago.conceptoMov = pantalla.dato[24];
    pago.importeMov = importe;
    TerminaEscritura(GuardaPago(gCnn, pago));
}

void PagoObra::Baja()
{
    if (pantalla.procesoVisible || !MovimientoMostrado() || !movimiento_.activo()) return;
    pantalla.barra.baja = false;
    BajaMovimiento();
}

void PagoObra::BajaMovimiento()
{
    // A new payment or a cancelled one shown: nothing to cancel.
    if (pantalla.procesoVisible || !MovimientoMostrado()) return;
    // Any answer but Yes leaves the payment untouched and clears the window for another contract.
    if (MsgBox(kPreguntaBaja, vbYesNo + vbQuestion, Titulo()) != vbYes) {
        Otro();
        return;
    }
    TerminaEscritura(BajaPago(gCnn, contrato_.folio, movimiento_.folioInterno, ContextoEscritura()));
}

// ---- Changes ----------------------------------------------------------------------------------

CambioObra::CambioObra() : MovimientoObra(kTitulo) {}

bool CambioObra::MuestraContrato(qint32 folio, const QString& numero)
{
    pantalla.tipoCambio.fill(false);
    pantalla.tipoCambioHabilitado = false;
    // True only while a new change is being typed. The checkbox, exit and save steps do nothing
    // when it is false, so loading a contract ends an entry in progress.
    clicks_ = false;
    std::optional<Renglon> r;
    if (folio > 0) {
        r = Contrato(gCnn, folio);
        if (!r) {
            // A folio without a contract row answers as the advances window does.
            pantalla.barra.alta = false;
            Avisa(kFolioNoRegistrado);
            foco = QStringLiteral("txtFolio");
            return false;
        }
    } else if (!numero.trimmed().isEmpty()) {
        r = ContratoDeNumeroUsado(numero);
        if (!r) return false;
    } else {
        return false;
    }
    MuestraContratoEncontrado(*r);
    pantalla.dato[20] = r->oficioModificatorio.trimmed();
    pantalla.barra.cambio = false;
    // Cancelled contracts are shown here too, but under their mark and without offering a new
    // change.
    if (r->activo()) {
        pantalla.barra.alta = true;
    } else {
        pantalla.barra.alta = false;
        pantalla.proceso = kBaja;
        pantalla.procesoVisible = true;
    }
    // Each load empties the movement frame: Baja acts only on a movement the clerk browsed to.
    pantalla.barra.baja = false;
    pantalla.folioHabilitado = true;
    foco = QStringLiteral("Barra");
    return true;
}

void CambioObra::CargarDatosCambios(qint32 folio, qint32 folioInterno)
{
    // Box 20 belongs to the movement frame but shows the contract's document when no movement is
    // loaded. It is saved before the clearing and put back if the folio is not a change.
    const QString oficio = pantalla.dato[20];
    LimpiaMovimiento();
    clicks_ = false;
    // On a cancelled contract the visible mark is the contract's own and has to survive browsing.
    if (contrato_.activo()) pantalla.procesoVisible = false;
    const std::optional<Renglon> m = Movimiento(gCnn, folio, folioInterno, Clase::Cambios);
    if (!m) {
        pantalla.dato[20] = oficio;
        return;
    }
    movimiento_ = *m;
    pantalla.folioInterno = QString::number(m->folioInterno);
    pantalla.dato[21] = m->oficioAutorizacion;
    pantalla.dato[20] = m->oficioModificatorio;
    pantalla.dato[22] = FormatoFecha(m->fechaMov);
    // The start date decides for the pair: when it is missing or equals kSinFecha, both boxes stay
    // empty instead of showing a placeholder date.
    const bool conPeriodo = m->ejecucionIni.isValid() && m->ejecucionIni != kSinFecha;
    pantalla.dato[23] = conPeriodo ? FormatoFecha(m->ejecucionIni) : QString();
    pantalla.dato[24] = conPeriodo ? FormatoFecha(m->ejecucionFin) : QString();
    pantalla.dato[25] = FormatoImporte(m->importeMov);
    if (!m->activo()) {
        pantalla.proceso = kBaja;
        pantalla.procesoVisible = true;
    } else if (contrato_.activo()) {
        pantalla.proceso = kProceso;
        pantalla.barra.baja = true;
    } // a cancelled contract keeps its own mark and no movement of it is cancelled
    const QString& t = m->tipoObra;
    // The checkboxes are reprogramming, increase and reduction, in that order; a combined kind
    // ticks two of them, so a reprogramming with increase gives true, true, false.
    pantalla.tipoCambio = {t == tipo::Reprogramacion || t == tipo::ReprogAmpliacion || t == tipo::ReprogReduccion,
                           t == tipo::ReprogAmpliacion || t == tipo::Ampliacion,
                           t == tipo::ReprogReduccion || t == tipo::Reduccion};
    pantalla.tipoCambioHabilitado = false;
}

TipoCambio CambioObra::Tipo() const
{
    return TipoMovto(pantalla.tipoCambio[0], pantalla.tipoCambio[1], pantalla.tipoCambio[2]);
}

void CambioObra::Alta()
{
    if (contrato_.folio <= 0 || !contrato_.activo()) return;
    // With a movement on screen box 20 holds that movement's document, so the contract's is used
    // instead. It must be read before LimpiaMovimiento empties both the box and movimiento_.
    const QString oficio = MovimientoMostrado() ? contrato_.oficioModificatorio.trimmed() : pantalla.dato[20];
    LimpiaMovimiento();
    PreparaNuevo();
    pantalla.dato[20] = oficio;
    pantalla.tipoCambio.fill(false);
    pantalla.tipoCambioHabilitado = true;
    clicks_ = true;
    foco = QStringLiteral("CheckTipoCambio(0)");
}

void CambioObra::ClickTipo(int casilla)
{
    if (!clicks_) return;
    std::array<bool, 3>& t = pantalla.tipoCambio;
    // Increase and reduction exclude each other. The box just clicked is the one undone, so the
    // earlier choice stands; casilla has to be 0, 1 or 2.
    if (t[1] && t[2]) {
        Avisa(kSimultaneo);
        t[casilla] = false;
    }
    const bool alguno = t[0] || t[1] || t[2];
    // The period opens for a reprogramming and the amount for an increase or reduction. Ticking
    // only the first opens 20 to 24 and keeps 25 closed; adding the second opens 25 as well.
    // Closing a box does not erase its text.
    pantalla.datoHabilitado[23] = pantalla.datoHabilitado[24] = t[0];
    pantalla.datoHabilitado[20] = pantalla.datoHabilitado[21] = pantalla.datoHabilitado[22] = alguno;
    pantalla.datoHabilitado[25] = t[1] || t[2];
}

void CambioObra::SaleDeFin()
{
    if (!clicks_) return;
    const std::array<bool, 3>& t = pantalla.tipoCambio;
    // With an increase or reduction the amount is still to come, and SaleDeImporte offers the
    // save.
    if (t[1] || t[2]) return;
    if (pantalla.dato[24].trimmed().isEmpty()) {
        Avisa(kFaltanFechas);
        foco = Caja(23);
        return;
    }
    OfreceGuardar();
}

void CambioObra::SaleDeImporte()
{
    if (!clicks_) return;
    const std::array<bool, 3>& t = pantalla.tipoCambio;
    const std::optional<Decimal> importe = ImporteTecleado();
    if (!importe) return;
    // An increase is limited by the available budget and a reduction by the contract's balance,
    // and the limit itself is accepted. With 800 available and a balance of 500, a reduction of
    // 600 is refused while an increase of 600 passes.
    if (t[1] && *importe > panel_.disponible) {
        RehusaImporte(kAmpliacionSinDisponible);
        return;
    }
    if (t[2] && *importe > SaldoContrato()) {
        RehusaImporte(kReduccionMayorSaldo);
        return;
    }
    AceptaImporte(*importe);
}

void CambioObra::Guardar()
{
    if (!clicks_) return;
    for (int i : {21, 22}) {
        // Box 22 is read as a date, so text that is no valid date counts as empty; box 21 only
        // needs some text.
        const bool vacio = i == 22 ? !LeeFecha(pantalla.dato[i]).isValid() : pantalla.dato[i].trimmed().isEmpty();
        if (!vacio) continue;
        Avisa(RegistroObra::kDebeCapturar);
        foco = Caja(i);
        return;
    }
    const std::array<bool, 3>& t = pantalla.tipoCambio;
    const QDate inicio = LeeFecha(pantalla.dato[23]), fin = LeeFecha(pantalla.dato[24]);
    // The period is checked only for a reprogramming. The end must be later than the start, so a
    // period that begins and ends on the same day is refused.
    if (t[0] && (!inicio.isValid() || !fin.isValid() || fin <= inicio)) {
        Avisa(kFechasIncorrectas);
        foco = Caja(23);
        return;
    }
    // When the write is refused or fails, clicks_ stays true and the typed change remains, so it
    // can be corrected and saved again.
    if (!GuardaMovimiento()) return;
    pantalla.barra.defecto = 9;
    pantalla.tipoCambio.fill(false);
    pantalla.proceso = kProceso;
    pantalla.procesoVisible = false;
    pantalla.barra.guardar = false;
    clicks_ = false;
}

bool CambioObra::GuardaMovimiento()
{
    const QDate inicio = LeeFecha(pantalla.dato[23]), fin = LeeFecha(pantalla.dato[24]);
    const TipoCambio tipoCambio = Tipo();
    const Decimal importe = LeeImporte(pantalla.dato[25]);
    // A plain reprogramming is the one kind that needs no amount.
    const bool soloReprograma = tipoCambio.codigo == tipo::Reprogramacion;
    if (tipoCambio.codigo.isEmpty() || (!soloReprograma && importe <= Decimal())) {
        Avisa(kImporteCero);
    } else {
        Renglon cambio;
        cambio.folio = contrato_.folio;
        cambio.tipoObra = tipoCambio.codigo;
        cambio.oficioModificatorio = pantalla.dato[20];
        cambio.oficioAutorizacion = pantalla.dato[21];
        cambio.fechaMov = LeeFecha(pantalla.dato[22]);
        cambio.ejecucionIni = inicio;
        cambio.ejecucionFin = fin;
        // Stored as zero even if box 25 still has text from a kind ticked earlier and then
        // unticked.
        cambio.importeMov = soloReprograma ? Decimal() : importe;
        const Escritura e = GuardaCambio(gCnn, cambio, ContextoEscritura());
        if (e.fin == Fin::Fallo) return false;
        if (e.fin == Fin::Rehusado) {
            Avisa(e.rehuso);
            return false;
        }
        Otro();
    }
    return true;
}

void CambioObra::Baja()
{
    if (!MovimientoMostrado() || !movimiento_.activo() || pantalla.procesoVisible) return;
    pantalla.barra.baja = false;
    // Cancelling an increase takes its amount back out of the balance: with an increase of 500 and
    // only 300 left, the cancellation is refused.
    if (Amplia(movimiento_.tipoObra) && SaldoContrato() < movimiento_.importeMov) {
        Avisa(kNoCancelaAmpliacion);
        return;
    }
    // Kept aside because the reload below empties movimiento_.
    const qint32 interno = movimiento_.folioInterno;
    if (!BajaMovimiento()) return;
    // The contract's figures and the movement with its new status.
    const std::optional<Renglon> r = Contrato(gCnn, contrato_.folio);
    // The cancellation changes the contract's totals, so the whole contract is loaded before the
    // movement. The reverse order would lose the movement, as each contract load clears that
    // frame.
    if (r) MuestraContrato(r->folio, QString());
    CargarDatosCambios(contrato_.folio, interno);
    foco = QStringLiteral("Barra");
}

bool CambioObra::BajaMovimiento()
{
    if (pantalla.procesoVisible || !MovimientoMostrado()) return false;
    if (MsgBox(kPreguntaBaja, vbYesNo + vbQuestion, Titulo()) != vbYes) {
        // Baja turned the button off before asking. Answering No turns it on again and keeps the
        // movement on screen, where the payments window clears itself.
        pantalla.barra.baja = true;
        foco = QStringLiteral("Barra");
        return false;
    }
    const Escritura e = BajaCambio(gCnn, contrato_.folio, movimiento_.folioInterno, ContextoEscritura());
    if (e.fin == Fin::Rehusado) Avisa(e.rehuso);
    // A refusal also counts as done, so Baja reloads and shows the stored state; only a failure
    // leaves the screen as it was.
    return e.fin != Fin::Fallo;
}

} // namespace talvero::Obras
