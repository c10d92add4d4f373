// The two official receipt windows' shared capture: folio, new receipt, navigation, state marks,
// the exercise frame, the modes' access code and the change of an exercised receipt.
#include "payables/recibooficial_captura.h"

#include "accounting/numerospoliza.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "payables/claveautorizacion.h"

namespace talvero {

using namespace rof;

// The table lives in a function-local static, built on the first call and kept until the program
// ends, so the reference each capture stores in d_ stays valid for its whole life.
const DiferenciasCaptura& DiferenciasCaptura::General()
{
    // The values are matched to the struct's fields by position, not by the names in the comments:
    // a field added or moved in DiferenciasCaptura has to be added or moved here and in Caminos
    // too.
    static const DiferenciasCaptura d{&Recibos::VarianteRecibo::General(), /*sinValidar*/ true,
                                      /*modosSoloNuevo*/ true, /*saldosSinEjercicio*/ false,
                                      /*cambioAlEjercicio*/ true};
    return d;
}

const DiferenciasCaptura& DiferenciasCaptura::Caminos()
{
    static const DiferenciasCaptura d{&Recibos::VarianteRecibo::Caminos(), /*sinValidar*/ false,
                                      /*modosSoloNuevo*/ false, /*saldosSinEjercicio*/ true,
                                      /*cambioAlEjercicio*/ false};
    return d;
}

CapturaReciboOficial::CapturaReciboOficial(ControlesDocumento& controles, RejillaDocumento& rejilla,
                                           VentanaReciboOficial& v, const DiferenciasCaptura& diferencias)
    : DocumentoCaptura(controles, rejilla, v), d_(diferencias)
{
}

VentanaReciboOficial& CapturaReciboOficial::vo() const
{
    // The cast holds because the constructor accepts a VentanaReciboOficial and hands that same
    // object to the base class.
    return static_cast<VentanaReciboOficial&>(ventana);
}

qint32 CapturaReciboOficial::Folio() const
{
    return MenuModulo::ValLargo(c.Texto(txtFolio).trimmed());
}

// ---- The receipt on screen ----------------------------------------------------------------------

void CapturaReciboOficial::Alta()
{
    // Clearing goes first: LimpiaComun, the shared part of a blank receipt, turns EsAlta off, so
    // the new folio and the flag have to be set after it.
    LimpiaRecibo();
    c.FijaTexto(txtFolio, QString::number(Recibos::SiguienteFolio(gCnn)));
    ReservaFolio(txtFolio, GLOBALES::folio::ReciboOficial);
    EsAlta = true;
    c.Foco(txtFolio);
}

void CapturaReciboOficial::Navega(Recibos::Navegacion donde)
{
    // The search starts from the folio in the box. With no neighbour in that direction nothing
    // changes, and a reserved folio stays reserved.
    const std::optional<qint32> folio = Recibos::FolioVecino(gCnn, donde, Folio());
    if (!folio) return;
    // The folio proposed for a new receipt is let go once the clerk moves to a stored one.
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    c.FijaTexto(txtFolio, QString::number(*folio));
    MuestraGuardado(*folio);
}

void CapturaReciboOficial::txtFolio_LostFocus()
{
    const qint32 folio = Folio();
    if (folio <= 0) return;
    // A new receipt being typed is not replaced by a pass over its folio.
    if (EsAlta && HuboCambios) return;
    // Run as the box is left: a failure is told here, where nothing else would catch it.
    try {
        muestraFolio(folio);
    } catch (const std::exception& e) {
        GLOBALES::MuestraFallaConMotivo(e, QStringLiteral("No se pudo mostrar el recibo %1.").arg(folio), kTitulo);
    }
}

// A stored receipt is shown, and then its exercise box is settled by its amounts and state marks;
// a folio with no receipt becomes a new one under the number typed.
void CapturaReciboOficial::muestraFolio(qint32 folio)
{
    if (!MuestraGuardado(folio)) {
        // Read before LimpiaRecibo, since clearing a receipt resets EsAlta. If a new receipt was
        // on screen with 120 proposed and SiguienteFolio still gives 120, nothing is reserved
        // again; typing 125 instead does reserve it.
        const bool eraReservado = EsAlta;
        LimpiaRecibo();
        c.FijaTexto(txtFolio, QString::number(folio));
        // A typed free folio is held for this workstation like the proposed one.
        if (!eraReservado || folio != Recibos::SiguienteFolio(gCnn))
            ReservaFolio(txtFolio, GLOBALES::folio::ReciboOficial);
        EsAlta = true;
        c.Foco(txtDato(dReferencia));
        return;
    }
    // Row 0 is the grid's heading, so the search starts at 1. One amount below zero is enough to
    // block the exercise; an amount of zero does not.
    bool negativo = false;
    for (int r = 1; r < FG.Rows(); ++r)
        if (GLOBALES::ValorMoneda(FG.TextMatrix(r, ColumnaImporte())) < Decimal()) negativo = true;
    // Only a committed receipt can be exercised from here, and none with a negative line.
    if (negativo)
        c.Habilita(chkEjercer, false);
    else if (!c.Visible(lblActualizado) && !c.Visible(lblBaja))
        c.Habilita(chkEjercer, true);
}

// The marks are more than display: Cambio and muestraFolio read their visibility to know the
// receipt's state, so exactly one is left showing. The toolbar flags are only set here, and
// AplicaBarra is left to the caller.
void CapturaReciboOficial::muestraEstado(const QString& estatus)
{
    c.Muestra(lblComprometido, false);
    c.Muestra(lblActualizado, false);
    c.Muestra(lblBaja, false);
    EstadoBarra& b = Barra();
    if (estatus == u"A") {
        c.Muestra(lblActualizado, true);
        c.Habilita(chkEjercer, false);
        b.upBAJA = b.upCAMBIO = true;
    } else if (estatus == u"B") {
        c.Muestra(lblBaja, true);
        c.Habilita(chkEjercer, false);
        b.upBAJA = b.upCAMBIO = false;
    } else {
        // Whatever is neither A nor B lands here, the empty status included. Cambio stays off
        // because it works only on an exercised receipt.
        c.Muestra(lblComprometido, true);
        c.Habilita(chkEjercer, true);
        b.upBAJA = true;
        b.upCAMBIO = false;
    }
}

QString CapturaReciboOficial::FechaRecibo(const QDate& d)
{
    // The year must be above 1900: 31/12/1900 gives an empty text, 01/01/1901 is shown. Cambio
    // reads the exercise date back with this same format, so the two have to change together.
    return d.isValid() && d.year() > 1900 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void CapturaReciboOficial::LimpiaComun(int renglones, int columna)
{
    VaciaRenglones(FG);
    // One row more than the lines asked for, because row 0 is the heading. The cursor then goes to
    // row 1, so callers need to ask for at least one line.
    FG.setRows(renglones + 1);
    FG.Habilita(true);
    FG.setEditable(true);
    FG.Select(1, columna);
    for (const QString& n : {lblComprometido, lblActualizado, lblBaja, lblAnterior, lblSaldos, fraContrasena})
        c.Muestra(n, false);
    if (d_.sinValidar) c.Muestra(lblSinPresupuesto, false);
    EstadoBarra& b = Barra();
    // The whole toolbar state goes back to its defaults first, so no flag from the previous
    // receipt survives; the flags a new receipt needs are set after that.
    b = EstadoBarra();
    b.upGUARDAR = true;
    b.upBAJA = false; // nothing stored to cancel
    b.upCAMBIO = false;
    b.btnDEFAULT = 10; // Guardar
    AplicaBarra();
    EsAlta = CambioEjercido = ModoAnterior = ModoSaldosIniciales = ModoNoValidar = false;
    HuboCambios = false;
}

void CapturaReciboOficial::MuestraEncabezado(const Recibos::DatosRecibo& r, const QString& referencia)
{
    c.FijaTexto(txtFolio, QString::number(r.folio));
    c.FijaTexto(txtDato(dReferencia), referencia);
    c.FijaTexto(txtDato(dUnidad), r.unidadResp);
    c.FijaTexto(txtDato(dConcepto), r.concepto);
    c.FijaTexto(txtDato(dNombre), r.nombre);
    c.FijaTexto(txtDato(dFecha), FechaRecibo(r.fecha));
    c.FijaTexto(txtDato(dBeneficiario), r.beneficiario);
    // Without an entry number the tick and the three exercise boxes are not touched, so the screen
    // should have been cleared beforehand or the previous receipt's entry would remain.
    if (r.numeroPoliza() > 0) {
        // Ticked before the boxes are filled: chkEjercer_Click empties all three, so a click
        // handled after them would lose the entry just shown.
        c.Marca(chkEjercer, true);
        c.FijaTexto(txtDato(dPoliza), r.poliza.trimmed());
        c.FijaTexto(txtDato(dTipoPol), r.tipoPol.trimmed());
        c.FijaTexto(txtDato(dFechaEjercido), FechaRecibo(r.fechaEjercido));
    }
    muestraEstado(r.estatus.trimmed());
}

bool CapturaReciboOficial::CompruebaPolizaEjercida(qint32 numero, const QString& tipo, const QDate& fecha)
{
    // True here means there is nothing to check, not that the entry exists. The test is on the box
    // being enabled, so an exercised receipt, whose box is disabled, is skipped until Cambio
    // enables it.
    if (!c.Habilitado(chkEjercer) || numero <= 0 || tipo.isEmpty() || !fecha.isValid()) return true;
    if (ModContabilidad::ExistePoliza(numero, tipo, fecha)) {
        Barra().btnDEFAULT = 10; // Guardar
        AplicaBarra();
        ventana.FocoABarra();
        return true;
    }
    MsgBox(QStringLiteral("La poliza especificada no existe"), vbInformation, kTitulo);
    for (int k : {dPoliza, dTipoPol, dFechaEjercido})
        c.FijaTexto(txtDato(k), QString());
    c.FijaTexto(lblTipo, QString());
    c.Foco(txtDato(dPoliza));
    return false;
}

Decimal CapturaReciboOficial::celda(int r, int col) const
{
    return GLOBALES::ValorMoneda(FG.TextMatrix(r, col));
}

void CapturaReciboOficial::LeeCifras(int r, int colAsignado, Recibos::RenglonRecibo& l) const
{
    // The order of the pointers is the order of the grid's columns, and MuestraCifras must keep
    // the same one. With colAsignado 3, the amount is read from column 6 and the balance from
    // column 7.
    Decimal* cifras[] = {&l.asignado, &l.ejercido, &l.comprometido, &l.importe, &l.saldo};
    for (int k = 0; k < 5; ++k)
        *cifras[k] = celda(r, colAsignado + k);
}

void CapturaReciboOficial::MuestraCifras(int r, int colAsignado, const Recibos::RenglonRecibo& l)
{
    const Decimal cifras[] = {l.asignado, l.ejercido, l.comprometido, l.importe, l.saldo};
    for (int k = 0; k < 5; ++k)
        FG.setTextMatrix(r, colAsignado + k, Recibos::TextoCifra(cifras[k]));
}

bool CapturaReciboOficial::BorraRenglon(int r, int columna)
{
    // Row 0 is the heading and cannot be deleted; a grid that is not editable refuses before the
    // clerk is asked.
    if (!FG.Editable() || r < 1) return false;
    if (MsgBox(QStringLiteral("Esta seguro de que desea eliminar el renglon?"), vbYesNo + vbQuestion, kTitulo) != vbYes)
        return false;
    // Removing one row and adding another keeps the grid's size. Of 11 rows, deleting row 4 leaves
    // the old row 5 under the cursor and a blank row 10 at the end.
    FG.RemoveItem(r);
    FG.AddItem();
    FG.Select(std::min(r, FG.Rows() - 1), columna);
    return true;
}

// ---- Header and modes ---------------------------------------------------------------------------

void CapturaReciboOficial::txtDato_Tecla(int i, int& tecla)
{
    if (tecla == vbKeyEscape) {
        tecla = 0;
        c.Foco(i == dReferencia ? txtFolio : txtDato(i - 1));
        return;
    }
    if (i != dReferencia || (d_.modosSoloNuevo && !EsAlta)) return;
    if (tecla == vbKeyF9 || tecla == vbKeyF8) {
        // Only the request is noted here. The mode itself is turned on by btnAceptarContra_Click,
        // which uses this value to decide which code to check.
        ModoSolicitado = tecla == vbKeyF9 ? Solicitud::Anterior : Solicitud::SaldosIniciales;
        tecla = 0;
        ModoNoValidar = false;
        c.FijaTexto(txtContrasena, QString());
        c.Muestra(fraContrasena, true);
        c.Foco(txtContrasena);
    } else if (tecla == vbKeyF7 && d_.sinValidar) {
        tecla = 0;
        // F7 asks through the window's own dialog instead of the code frame, so no F9 or F8
        // request may stay pending. If the key is refused, the modes and marks stay as they were.
        ModoSolicitado = Solicitud::Ninguna;
        if (vo().PideClaveAutorizacion(c.Texto(txtFolio).trimmed())) {
            ModoNoValidar = true;
            ModoSaldosIniciales = ModoAnterior = false;
            c.Muestra(lblSaldos, false);
            c.Muestra(lblAnterior, false);
            c.Habilita(chkEjercer, false);
            c.Muestra(lblSinPresupuesto, true);
        }
        c.Foco(txtDato(dReferencia));
    }
}

// Each branch needs both the pending request and its matching code, and turns the other modes off
// so that two never apply together. Only an accepted code reaches the end, where the frame is
// hidden.
void CapturaReciboOficial::btnAceptarContra_Click()
{
    const QString clave = c.Texto(txtContrasena);
    using Recibos::ModoClave;
    const auto marcas = [this](bool anterior, bool saldos, bool sinPresupuesto) {
        c.Muestra(lblAnterior, anterior);
        c.Muestra(lblSaldos, saldos);
        if (d_.sinValidar) c.Muestra(lblSinPresupuesto, sinPresupuesto);
    };
    if (ModoSolicitado == Solicitud::Anterior && Recibos::ClaveDeModo(ModoClave::Anterior, clave)) {
        ModoAnterior = true;
        ModoSaldosIniciales = ModoNoValidar = false;
        c.Habilita(chkEjercer, true);
        marcas(true, false, false);
    } else if (ModoSolicitado == Solicitud::SaldosIniciales &&
               Recibos::ClaveDeModo(ModoClave::SaldosIniciales, clave)) {
        ModoSaldosIniciales = true;
        ModoAnterior = false;
        if (d_.saldosSinEjercicio) {
            // The tick is removed and the handler run directly so that the entry number, type and
            // date are emptied and disabled; only then is the box itself disabled.
            c.Marca(chkEjercer, false);
            chkEjercer_Click();
        }
        c.Habilita(chkEjercer, false);
        marcas(false, true, false);
        c.FijaTexto(txtDato(dBeneficiario), QStringLiteral("SALDO INICIAL"));
    } else if (d_.sinValidar && ModoSolicitado == Solicitud::Ninguna && ModoNoValidar &&
               Recibos::ClaveDeModo(ModoClave::NoValidar, clave)) {
        ModoSaldosIniciales = ModoAnterior = false;
        c.Habilita(chkEjercer, false);
        marcas(false, false, true);
    } else if (d_.sinValidar && ModoSolicitado == Solicitud::Ninguna && !ModoNoValidar) {
        // No mode was requested, so there is no code to judge: it leaves without a message and
        // without closing the frame.
        return;
    } else {
        // The frame stays open with the focus in it, so the clerk can try again on the same
        // request.
        MsgBox(QStringLiteral("Contraseña incorrecta"), vbInformation, kTitulo);
        c.Foco(txtContrasena);
        return;
    }
    c.Muestra(fraContrasena, false);
    c.Foco(txtDato(dReferencia));
}

void CapturaReciboOficial::chkEjercer_Click()
{
    const bool marcado = c.Marcado(chkEjercer);
    // The three boxes are emptied on ticking as well as on unticking, so an entry is typed afresh
    // each time; only their being enabled follows the tick.
    for (int i : {dPoliza, dTipoPol, dFechaEjercido}) {
        c.FijaTexto(txtDato(i), QString());
        c.Habilita(txtDato(i), marcado);
    }
    c.FijaTexto(lblTipo, QString());
    if (marcado) c.Foco(txtDato(dPoliza));
}

// ---- Change -------------------------------------------------------------------------------------

bool CapturaReciboOficial::Guardar()
{
    try {
        // Lives for the whole save and is destroyed before the catch block runs, so the failure
        // message is shown once the save state has ended.
        const GLOBALES::DuranteGuardado guardado;
        return guardaEnPantalla();
    } catch (const std::exception& e) {
        GLOBALES::MuestraFallaConMotivo(
            e, QStringLiteral("No se guardó el recibo: quedó en la pantalla como se capturó."), kTitulo);
        return false;
    }
}

void CapturaReciboOficial::SiguienteTrasGuardar(const QString& hecho)
{
    // Failures are caught here because the receipt is already stored or cancelled: let out, they
    // would reach the handler in Guardar or EliminaRecibo, which tells the clerk that nothing was
    // done.
    try {
        LiberaFolio(GLOBALES::folio::ReciboOficial);
        Alta();
    } catch (const std::exception& e) {
        LimpiaRecibo();
        // With no new receipt on screen, muestraFolio takes the next free folio typed as not yet
        // reserved and reserves it.
        EsAlta = false;
        GLOBALES::MuestraFallaConMotivo(
            e,
            hecho +
                QStringLiteral(", pero no se pudo preparar uno nuevo en la pantalla. Escriba un folio para continuar."),
            kTitulo);
    }
}

void CapturaReciboOficial::EliminaRecibo()
{
    try {
        const GLOBALES::DuranteGuardado guardado;
        eliminaEnPantalla();
    } catch (const std::exception& e) {
        GLOBALES::MuestraFallaConMotivo(e, QStringLiteral("No se canceló el recibo: quedó como estaba."), kTitulo);
    }
}

void CapturaReciboOficial::Cambio()
{
    // The exercised mark stands for the receipt's state, so on a committed, cancelled or new
    // receipt this does nothing.
    if (!c.Visible(lblActualizado)) return;
    CambioEjercido = true;
    c.Habilita(chkEjercer, true);
    // The entry is copied before the clerk can touch the exercise box, since chkEjercer_Click
    // empties these boxes. An empty or unreadable date gives an invalid QDate.
    PolizaPrevia.numero = MenuModulo::ValLargo(c.Texto(txtDato(dPoliza)).trimmed());
    PolizaPrevia.tipo = c.Texto(txtDato(dTipoPol)).trimmed();
    PolizaPrevia.fecha = QDate::fromString(c.Texto(txtDato(dFechaEjercido)).trimmed(), QStringLiteral("dd/MM/yyyy"));
    Barra().upBAJA = false;
    Barra().upGUARDAR = true;
    AplicaBarra();
    if (d_.cambioAlEjercicio) c.Foco(chkEjercer);
}

} // namespace talvero
