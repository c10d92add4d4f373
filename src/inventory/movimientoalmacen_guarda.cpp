// The movement windows' document cycle: the record toolbar (new, save, discard, cancel the
// document, browse, other, close), the processing button, the folio of a new other movement and
// the activity-log summary.
//
// A save settles everything that can refuse first, with nothing written; then one transaction
// writes the header and the lines. It never writes a stored document's status or processing
// moment, and a document processed or cancelled meanwhile (read in the save's transaction) is
// not written over. A new other movement takes the company's next free folio of either kind; a
// new return keeps the folio typed, and both move on to the next free folio, with the user
// told, when another workstation stored theirs meanwhile. A return's quantities are checked
// once more against its requisition inside the save's transaction.
#include "inventory/movimientoalmacen.h"

#include "core/documento/globales_bitacora.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace mva;

namespace {

// These two texts serve both the save's check and the processing's result, so an empty document is
// refused in the same words at either point; variante.esDevolucion() picks which one.
const QString kSinRenglonesOES = QStringLiteral(
    "El documento no puede ser actualizado ya que no se capturaron movimientos.  Favor de verificar su captura...");
const QString kSinRenglonesDev =
    QStringLiteral("El documento no puede ser actualizado ya que no se han capturado productos, verifique...");

} // namespace

// ---- Folios -------------------------------------------------------------------------------------

qint32 MovimientoAlmacen::BuscaUltimo()
{
    // This is only the base of a proposal: btnALTAClick adds 1 to it, and the save looks for a
    // free folio again, since others may have stored documents in between.
    return Inventario::UltimoFolioOtroMovimiento(gCnn, gEmpClave, 1);
}

void MovimientoAlmacen::BuscaFolio(qint32 folio)
{
    // The folio column differs per window, so its name is joined into the text while the values
    // stay bound. FormaClave is 0 until a type is accepted or a document is loaded, but documents
    // are saved under 1, so 0 is searched as 1: with company 3 and folio 120 the search is 3, 1,
    // 120.
    Documento.Buscar(QStringLiteral("EMP_Clave = ? AND FOR_Clave = ? AND ") + variante.folio + QStringLiteral(" = ?"),
                     {gEmpClave, FormaClave == 0 ? 1 : FormaClave, folio});
}

// ---- New, other ----------------------------------------------------------------------------------

void MovimientoAlmacen::btnALTAClick()
{
    // Marks the whole rebuild, from here to the last line of the method; an early return added in
    // between would have to clear it too.
    Ocupado = true;
    HabilitaTipoYFecha(true);
    LimpiaPantalla();
    Documento.Restaura();
    c.Foco(stxtCES(kTipo));
    // The validation is run for its effect on the empty type box; cancelar is not read afterwards,
    // so a refusal does not stop the new document.
    bool cancelar = false;
    stxtCES_Validar(kTipo, cancelar);
    // The label is itself the state: EsNuevo() reads its visibility, and save, discard and
    // processing branch on that. Hiding or showing it elsewhere changes what those methods do.
    c.Muestra(MensajeALTA, true);
    FormaClave = 1;
    AsignaCuerpo();
    enEdicion();
    if (variante.reservaFolio) {
        // The proposal must be in the box before ReservaFolio, which is given the box and not a
        // number. With 57 as the last folio, 58 is proposed, then reserved under the key for
        // entries or exits. The folio being settled, the cursor goes on to the date.
        c.FijaTexto(stxtCES(kFolio), QString::number(BuscaUltimo() + 1));
        ReservaFolio(stxtCES(kFolio), ClaveFolioReservado(), FolioOcupado());
        c.Foco(stxtCES(kFecha));
    } else {
        // A return's folio is typed by the user, so capture starts there and nothing is reserved.
        c.Foco(stxtCES(kFolio));
    }
    muestraEstado(QString());
    // A document not yet stored can be processed directly, because btnPROCESAR_Click saves it
    // first.
    c.Habilita(btnPROCESAR, true);
    Ocupado = false;
}

void MovimientoAlmacen::btnOTROClick()
{
    // Unlike btnALTAClick this does not show MensajeALTA or reserve a folio: it leaves a cleared
    // screen with the cursor on the folio, ready for another document's number.
    Ocupado = true;
    LimpiaPantalla();
    Documento.Restaura();
    HabilitaTipoYFecha(true);
    c.Foco(stxtCES(kFolio));
    Ocupado = false;
}

// ---- Save ----------------------------------------------------------------------------------------

bool MovimientoAlmacen::revisaGuardado()
{
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen()))) return false;
    // This judges the state shown on the screen. Another session may have processed or cancelled
    // the document since it was loaded, which is why the stored status is read again inside the
    // save's transaction.
    if (EsProcesado() || EsCancelado()) {
        MsgBox(kNoSeModifica, vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    if (variante.esDevolucion() && Origen() == 0) {
        MsgBox(QStringLiteral("Debe indicar la clave del DESTINO"), vbInformation,
               QStringLiteral("Otras Entradas/Salidas"));
        return false;
    }
    // Cleared once the permission, state and destination checks have passed, and raised below only
    // for a grid without lines; the later refusals leave it false.
    GuardadoRechazado = false;
    if (CuentaRenglones() < 1) {
        MsgBox(variante.esDevolucion() ? kSinRenglonesDev : kSinRenglonesOES, vbCritical, QStringLiteral("ERROR"));
        ventana.FocoARejilla();
        GuardadoRechazado = true;
        return false;
    }
    // Incomplete lines are not stored.
    if (!ValidaRenglones()) return false;
    // The header's keys must stand in their catalogues.
    for (int i : {int(kTipo), int(kOrigen), int(kAlmacen)}) {
        // Checks type, origin and warehouse in that order and stops at the first that fails, with
        // the cursor on its box. An empty box or a 0 is refused without a lookup, and mensajeClave
        // is told the key is missing; a number such as 57 that the catalogue lacks is reported as
        // unknown instead.
        QString descripcion;
        const QString valor = c.Texto(stxtCES(i)).trimmed();
        if (valor.isEmpty() || rqa::Numero(valor) == 0 || !buscaClave(i, valor, descripcion)) {
            mensajeClave(i, valor.isEmpty() || rqa::Numero(valor) == 0, valor);
            c.Foco(stxtCES(i));
            return false;
        }
    }
    if (!Fecha().isValid()) {
        faltaFecha();
        return false;
    }
    if (variante.esDevolucion() && FolioRequisicion() < 1) {
        MsgBox(
            QStringLiteral("Debe de especificar el FOLIO DE LA REQUISICION de la que hará la DEVOLUCION, Verifique..."),
            vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // A window that reserves folios is let through without one, because btnGUARDARClick gives a
    // new document its folio after these checks.
    if (Folio() < 1 && !variante.reservaFolio) {
        faltaFolio();
        return false;
    }
    return true;
}

bool MovimientoAlmacen::btnGUARDARClick()
{
    // A cell still open for editing is closed first, so that the checks and AgregaRenglones work
    // on the finished grid.
    if (FG.Editando()) FG.TerminaEdicion();
    // Taken once, before anything changes the label: the transaction, the log text and
    // despuesDeGuardar must agree on whether this was a new document, and the last of them hides
    // MensajeALTA.
    const bool nuevo = EsNuevo();
    bool guardado = false;
    // Zeroed so that avisaFolioCambiado does not announce a change left from an earlier save.
    folioAnterior_ = folioNuevo_ = 0;
    try {
        // A save: a key whose catalogue cannot be read stops it, rather than not existing.
        const GLOBALES::DuranteGuardado enGuardado;
        // Runs before the window is marked busy, so its messages appear on a normal window and its
        // early return has nothing to undo.
        if (!revisaGuardado()) return false;
        ventana.Ocupado(true);
        if (variante.reservaFolio) {
            if (nuevo) {
                // One sequence for entries and exits: the folio moves past any stored document of
                // the company, whatever its kind (never 0).
                const qint32 primero = Folio();
                // The search starts at the folio in the box. If that is 58 and both 58 and 59 are
                // stored, libre is 60: 58 and 60 are kept for the notice and the box shows 60. If
                // 58 is free nothing changes. A stored document skips this and keeps its folio.
                const qint32 libre = Inventario::SiguienteFolioLibre(gCnn, gEmpClave, 1, primero);
                if (libre != primero) {
                    folioAnterior_ = primero;
                    folioNuevo_ = libre;
                    c.FijaTexto(stxtCES(kFolio), QString::number(libre));
                }
            }
        }
        FormaClave = 1;
        AsignaCuerpo();
        AgregaRenglones();
        // A reference to the field, not a copy of its value: the folio can move on while the save
        // is under way, and both the write and the box afterwards must use the current one.
        cCampo& campoFolio = Documento.Campo(variante.folio);
        const Inventario::ClaseMovimiento clase = variante.clase;
        const auto escribe = [&] {
            // Built inside the lambda so that each run takes the folio the header holds at that
            // moment; the requisition check and the log line use this same key.
            const Inventario::ClaveMovimiento clave{gEmpClave, 1,
                                                    qint32(rqa::Numero(campoFolio.ValorActual.toString()))};
            EstadoGuardado estado;
            // A document captured as new is also treated as existing when DocumentoGuardado() says
            // it is stored. Otherwise estado keeps its default values, which become the new
            // document's status and processing moment.
            if (!nuevo || Documento.DocumentoGuardado())
                estado = retieneEstado({variante.tablaCuerpo, variante.estatus, variante.procesada, variante.folio},
                                       {clave.empresa, clave.forClave, clave.folio});
            if (clase == Inventario::ClaseMovimiento::DevRequisicion) {
                QList<Inventario::CantidadDevuelta> cantidades;
                // Takes the quantities from the document's lines, which AgregaRenglones has just
                // filled from the grid, so what is checked is what will be written.
                for (const QString& k : Documento.ClavesDetalle())
                    cantidades << Inventario::CantidadDevuelta{
                        Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString(),
                        MenuModulo::NzDecimal(
                            Documento.GetCampoDetalle(k, QStringLiteral("DRQ_Cantidad")).ValorActual)};
                const auto excede =
                    Inventario::ExcedeRequisicion(gCnn, gEmpClave, 1, FolioRequisicion(), clave.folio, cantidades);
                // The requisition's state is judged before the excess computed above: when both
                // fail, the user reads that the requisition is not processed, not that a quantity
                // is too large. Either throw leaves the lambda before the document is written.
                const auto req = Inventario::LeeRequisicionADevolver(gCnn, gEmpClave, 1, FolioRequisicion());
                if (req.estado != Inventario::RequisicionADevolver::Procesada)
                    throw Inventario::Rehusado(
                        QStringLiteral("La REQUISICION NUMERO %1 no está PROCESADA, Verifique...")
                            .arg(FolioRequisicion())
                            .toStdString());
                if (excede)
                    throw Inventario::Rehusado(Inventario::MensajeExcedeRequisicion(excede->second).toStdString());
            }
            // Puts the status and moment just read into the header, replacing whatever the screen
            // had loaded, so the write below stores them unchanged. These two lines must stay
            // before GuardaEnTransaccion.
            Documento.Campo(variante.estatus).ValorActual = estado.estatus;
            Documento.Campo(variante.procesada).ValorActual = estado.procesada;
            Documento.GuardaEnTransaccion();
            // The log line goes with the document, under the folio it is stored with.
            if (variante.bitacora)
                GLOBALES::RecordTrace(gCnn, GLOBALES::bitacora::OtraEntradaSalida,
                                      nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                                      (nuevo ? QStringLiteral("Otra Entrada/Salida - Grabar-  Folio.  ")
                                             : QStringLiteral("Otra Entrada/Salida - Modificar -  Folio.  ")) +
                                          QString::number(clave.folio) + DatosBITdeOES());
        };
        const auto aviso = avisoDeFolio();
        guardado = GuardaEnTransaccion(gCnn, Documento, nuevo, escribe, aviso);
        if (guardado) {
            // Held until the commit, as the requisition's: let go before it, another session
            // could propose the same folio meanwhile.
            if (variante.reservaFolio) LiberaFolioGuardado(ClaveFolioReservado());
            // Read back from the field because the folio may have changed during the transaction;
            // printing, cancellation and processing find the document through this box.
            c.FijaTexto(stxtCES(kFolio), QString::number(rqa::Numero(campoFolio.ValorActual.toString())));
        }
    } catch (const Inventario::Rehusado& e) {
        // GuardaEnTransaccion has said its words already for database failures.
        Q_UNUSED(e);
        // Does not return here: control goes on to the common exit below, which takes the window
        // out of its busy state.
        guardado = false;
    } catch (const std::exception& e) {
        // The busy state ends before the message, so the user answers it on a normal window.
        ventana.Ocupado(false);
        GLOBALES::MuestraFallaConMotivo(
            e, QStringLiteral("No se guardó el documento: quedó en la pantalla como se capturó."), variante.titulo);
        guardado = false;
    }
    ventana.Ocupado(false);
    if (!guardado) return false;
    // Reached only after a committed save, so a changed folio is announced only when the document
    // really holds it.
    avisaFolioCambiado();
    despuesDeGuardar(nuevo);
    return true;
}

void MovimientoAlmacen::despuesDeGuardar(bool nuevo)
{
    // With the label hidden EsNuevo() turns false, so the next save counts as a change and looks
    // for no new folio. Type and date are closed along with it.
    if (nuevo) {
        c.Muestra(MensajeALTA, false);
        HabilitaTipoYFecha(false);
    }
    estadoCargado();
    // The saved document is still pending, since revisaGuardado refuses processed and cancelled
    // ones.
    c.Habilita(btnPROCESAR, true);
}

// ---- Discard, close, browse --------------------------------------------------------------------------

void MovimientoAlmacen::btnCANCELARClick()
{
    Ocupado = true;
    // A new document has nothing stored to go back to, so its screen is emptied; a stored one is
    // read again below. The folio is released before the clearing because the reservation's key
    // depends on whether the movement is an entry or an exit.
    if (EsNuevo()) {
        if (variante.reservaFolio) LiberaFolio(ClaveFolioReservado());
        // Read before LimpiaPantalla and put back after it, so the number stays in view although
        // its reservation has been released.
        const QString folio = c.Texto(stxtCES(kFolio));
        LimpiaPantalla();
        c.FijaTexto(stxtCES(kFolio), folio);
        c.Foco(stxtCES(kFolio));
        // With no document on the screen, just new, browsing and close stay available. b refers to
        // the bar's own state, and AplicaBarra then puts it on the window.
        Modificado = HuboCambios = false;
        EstadoBarra& b = Barra();
        b.viCANCELAR = false;
        b.upALTA = b.upANTERIOR = b.upFIN = b.upINICIO = b.upSIGUIENTE = true;
        b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upOTRO = b.upGUARDAR = false;
        b.upCERRAR = true;
        AplicaBarra();
        c.Habilita(btnIMPRIMIR, false);
    } else {
        // The folio is read before the screen is cleared, then the document is loaded again from
        // the database, which drops the unsaved changes.
        const qint32 folio = Folio();
        LimpiaPantalla();
        BuscaFolio(folio);
        ventana.FocoABarra();
    }
    Ocupado = false;
}

QString MovimientoAlmacen::filtroNavegacion(QVariantList& valores) const
{
    // The order must match the two marks: company, then FormaClave. The filter does not tell
    // entries from exits, so browsing goes through both.
    valores = {gEmpClave, FormaClave};
    return QStringLiteral("EMP_Clave = ? AND FOR_Clave = ?");
}

// Without a movement type there is no move, and the folio stays held.
void MovimientoAlmacen::liberaFolioAlFin()
{
    if (TipoES() != 0 && variante.reservaFolio) LiberaFolio(ClaveFolioReservado());
}

// ---- Cancellation -----------------------------------------------------------------------------------

void MovimientoAlmacen::btnBAJAClick()
{
    // Without a movement type the method ends with no message from here, before the question is
    // asked.
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen())) || TipoES() == 0) return;
    if (!rqa::ConfirmaBaja(ventana, QString())) return;
    Inventario::ResultadoBajaMovimiento r = Inventario::ResultadoBajaMovimiento::NoEncontrado;
    ventana.Ocupado(true);
    try {
        // Works on the document as stored under the folio in the box; unsaved changes on the
        // screen are not written.
        r = Inventario::CancelaMovimiento(gCnn, variante.clase, {gEmpClave, 1, Folio()});
    } catch (const std::exception& e) {
        rqa::FallaTransaccion(ventana, e);
        return;
    }
    ventana.Ocupado(false);
    // No message is given here for this result, and the screen keeps showing the document as it
    // was.
    if (r == Inventario::ResultadoBajaMovimiento::FalloRecalculo) return;
    if (r == Inventario::ResultadoBajaMovimiento::NoEncontrado) {
        MsgBox(QStringLiteral("El documento no está registrado o ya fue dado de baja, verifique..."), vbInformation,
               variante.titulo);
        return;
    }
    // Logged after the cancellation has succeeded, so the returns above leave no line. The save
    // and the processing differ: their line is written in the document's own transaction.
    if (variante.bitacora)
        GLOBALES::RecordTrace(GLOBALES::bitacora::OtraEntradaSalida, GLOBALES::bitacora::Baja,
                              QStringLiteral("Otra Entrada/Salida - Baja -  Folio.  ") + c.Texto(stxtCES(kFolio)) +
                                  DatosBITdeOES());
    // The database already holds the cancellation; this brings the loaded header and the labels
    // into line without reading the document again.
    Documento.Campo(variante.estatus).ValorActual = QStringLiteral("B");
    c.Muestra(MensajeALTA, false);
    muestraEstado(QStringLiteral("B"));
    HabilitaTipoYFecha(false);
    // Changes still on the screen no longer count as pending once the document is cancelled.
    Modificado = HuboCambios = false;
    estadoCargado();
    c.Habilita(btnPROCESAR, false);
}

// ---- Processing ----------------------------------------------------------------------------------------

void MovimientoAlmacen::btnPROCESAR_Click()
{
    // Warehouse and destination are checked here as well as in the save, because a stored document
    // without changes goes to processing without passing through revisaGuardado.
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen()))) return;
    if (variante.esDevolucion() && Origen() == 0) {
        MsgBox(QStringLiteral("Debe indicar la clave del DESTINO"), vbInformation,
               QStringLiteral("Otras Entradas/Salidas"));
        return;
    }
    if (EsProcesado() || EsCancelado()) return;
    // The first argument decides whether a save is needed: a new or modified document goes through
    // btnGUARDARClick, while an unchanged stored one goes straight to procesaGuardado. The text is
    // for a document that was saved but then not processed.
    procesaAlmacenado(
        EsNuevo() || Modificado, [this] { return btnGUARDARClick(); }, [this] { return procesaGuardado(); },
        QStringLiteral("El documento quedó guardado con el folio %1, pero no se procesó."), variante.titulo);
}

bool MovimientoAlmacen::procesaGuardado()
{
    const QDateTime ahora = QDateTime::currentDateTime();
    // Drops the milliseconds: 10:15:42.873 becomes 10:15:42.
    const QDateTime momento(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
    Inventario::ResultadoMovimiento r;
    ventana.Ocupado(true);
    try {
        // The log line goes with the processing, in its transaction.
        r = Inventario::ProcesaMovimiento(
            gCnn, variante.clase, {gEmpClave, 1, Folio()}, momento,
            variante.bitacora
                ? GLOBALES::LineaBitacora(GLOBALES::bitacora::OtraEntradaSalida, GLOBALES::bitacora::Proceso,
                                          QStringLiteral("Otra Entrada/Salida - Procesar -  Folio.  ") +
                                              c.Texto(stxtCES(kFolio)) + DatosBITdeOES())
                : db::Connection::Sentencia{});
    } catch (const std::exception& e) {
        ventana.Ocupado(false);
        GLOBALES::MuestraFallaConMotivo(
            e, QStringLiteral("No se procesó el documento: las existencias y el kardex quedaron como estaban."),
            variante.titulo);
        return false;
    }
    ventana.Ocupado(false);
    // The first three refusals explain themselves and return false, leaving the status and the
    // processing button as they were.
    switch (r.estado) {
    case Inventario::ResultadoMovimiento::SinRenglones:
        MsgBox(variante.esDevolucion() ? kSinRenglonesDev : kSinRenglonesOES, vbCritical, QStringLiteral("ERROR"));
        return false;
    case Inventario::ResultadoMovimiento::ExcedeRequisicion:
        MsgBox(Inventario::MensajeExcedeRequisicion(r.disponible), vbCritical, QStringLiteral("ERROR"));
        return false;
    // Possible even after a good save, since the requisition can change between the two
    // transactions; the words are the same as the save's.
    case Inventario::ResultadoMovimiento::RequisicionNoVigente:
        MsgBox(QStringLiteral("La REQUISICION NUMERO %1 no está PROCESADA, Verifique...").arg(FolioRequisicion()),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    // A document that is no longer pending counts as done for the caller, but the status, labels
    // and toolbar below are not touched.
    case Inventario::ResultadoMovimiento::NoPendiente:
        return true;
    case Inventario::ResultadoMovimiento::Procesado:
        break;
    }
    // Only the loaded header is updated; the processing has already been stored. A later save
    // would not write this value, as it takes the status from the database.
    Documento.Campo(variante.estatus).ValorActual = QStringLiteral("A");
    c.Muestra(MensajeALTA, false);
    muestraEstado(QStringLiteral("A"));
    Barra().btnDEFAULT = 9;
    AplicaBarra();
    ventana.FocoABarra();
    // Left disabled after success; the state check in btnPROCESAR_Click also stops a second run.
    c.Habilita(btnPROCESAR, false);
    return true;
}

// ---- Activity log ---------------------------------------------------------------------------------

QString MovimientoAlmacen::DatosBITdeOES() const
{
    // The totals come from the grid as shown, not from the stored lines. Save, cancellation and
    // processing all add this text after the folio.
    const rqa::TotalesBitacora t = rqa::TotalesDeRejilla(FG, col.ColCantidad, col.ColImporte);
    // The number of lines fills %1 first, then one call fills %2 to %6 together, so a percent sign
    // and digit inside a box's text is not taken for a placeholder.
    return (EsEntrada() ? QStringLiteral("ENTRADA") : QStringLiteral("SALIDA")) +
           QStringLiteral(
               " con Renglones = %1 Cantidad de Prods: %2  Importe Total = $ %3 Tipo : %4 Origen/Destino : %5 "
               "Almacen : %6")
               .arg(t.renglones)
               .arg(t.cantidad.toString(0), t.importe.toString(), c.Texto(stxtCES(kTipo)), c.Texto(stxtCES(kOrigen)),
                    c.Texto(stxtCES(kAlmacen)));
}

} // namespace talvero
