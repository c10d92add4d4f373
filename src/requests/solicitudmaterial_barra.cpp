// The request window's record toolbar, its clearing, its option buttons and its action buttons
// (send to purchasing, conclude, direct purchase order, assignment table, purchase for stock).
#include "requests/solicitudmaterial.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace sms;

// ---- Toolbar ------------------------------------------------------------------------------------------

void SolicitudMaterial::btnALTAClick()
{
    // The order matters here: PreguntaGuardar needs the old request still on screen, and
    // LimpiaPantalla wipes it together with HuboCambios.
    try {
        IgnorarFocoFolio = false;
        if (HuboCambios) PreguntaGuardar();
        LimpiaPantalla();
        SiguienteDOCTO();
        // The proposed folio is the last one in use plus one: if BuscaUltimo answers 120, the box
        // shows 121.
        c.FijaTexto(txtConsecutivo, QString::number(BuscaUltimo() + 1));
        // The folio held under kFormaVentana is let go before the new one is reserved, so the
        // window does not hold two at once.
        LiberaFolio(kFormaVentana);
        ReservaFolio(txtConsecutivo, kFormaVentana);
        // Alta loads its folio whatever check the window was in the middle of skipping.
        OmiteEventosGrid = false;
        // txtConsecutivo_LostFocus is called by hand, as if the user had left the folio box, so
        // the flags that could make it skip are cleared first.
        IgnorarFocoFolio = false;
        txtConsecutivo_LostFocus();
        c.Foco(Option1(Ordinaria));
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// The four record buttons share one pattern: clear IgnorarFocoFolio, set OmiteActivacion before
// the document engine moves, and run FiltroSubDireccion on wherever it landed. The flags must be
// set before the move, since the engine may load a record while the call is still running.
void SolicitudMaterial::btnANTERIORClick()
{
    IgnorarFocoFolio = false;
    OmiteActivacion = true;
    // A disabled folio box cannot lose focus by itself, so its handler is run here before moving
    // back.
    if (!c.Habilitado(txtConsecutivo)) txtConsecutivo_LostFocus();
    Documento.Anterior();
    FiltroSubDireccion();
}

void SolicitudMaterial::btnSIGUIENTEClick()
{
    IgnorarFocoFolio = false;
    OmiteActivacion = true;
    Documento.Siguiente();
    FiltroSubDireccion();
}

void SolicitudMaterial::btnINICIOClick()
{
    IgnorarFocoFolio = false;
    OmiteActivacion = true;
    Documento.Inicio();
    FiltroSubDireccion();
}

void SolicitudMaterial::btnFINClick()
{
    IgnorarFocoFolio = false;
    OmiteActivacion = true;
    // buscandoFin_ is true just for the length of the Fin call, so code running inside that call
    // can tell a jump to the last record from an ordinary move.
    buscandoFin_ = true;
    Documento.Fin();
    buscandoFin_ = false;
    FiltroSubDireccion();
}

void SolicitudMaterial::btnCambioClick()
{
    if (!FG.Habilitada()) return;
    // Row 0 is not a request line, so with nothing captured (UltimoRenglonCapturado at 0) the
    // selection goes to row 1; with 7 lines it goes to row 7.
    FG.Select(std::max(1, UltimoRenglonCapturado), 0);
    Barra().upCAMBIO = true;
    AplicaBarra();
    ventana.FocoARejilla();
}

void SolicitudMaterial::btnOTROClick()
{
    // The question comes before the clearing, because LimpiaPantalla resets HuboCambios and
    // empties the lines that would be saved.
    if (HuboCambios) PreguntaGuardar();
    IgnorarFocoFolio = false;
    OmiteFocoFolio = false;
    LimpiaPantalla();
    c.Foco(txtConsecutivo);
}

void SolicitudMaterial::btnCERRARClick()
{
    if (!PuedeCerrar()) return;
    ventana.Cierra();
}

// The mouse press comes before the click, so Cerrando is already true by the time btnCERRARClick
// runs.
void SolicitudMaterial::BarraMouseDownCerrar()
{
    Cerrando = true;
}

void SolicitudMaterial::BarraKeyDown(int& tecla)
{
    if (tecla != vbKeyEscape) return;
    // The key arrives by reference; setting it to 0 uses it up, so Escape is not handled again
    // further on.
    tecla = 0;
    // With no captured line there is no row to return to, so the focus stays on the toolbar;
    // otherwise it goes to the last captured line, provided the grid is enabled.
    if (UltimoRenglonCapturado == 0) {
        ventana.FocoABarra();
        return;
    }
    if (!FG.Habilitada()) return;
    FG.Select(UltimoRenglonCapturado, 0);
    ventana.FocoARejilla();
}

// The question before the window moves on; a Yes saves only a request that passes every check
// of Guardar.
void SolicitudMaterial::PreguntaGuardar()
{
    // A header without captured lines raises no question, even when HuboCambios is true.
    if (UltimoRenglonCapturado <= 0) return;
    if (MsgBox(QStringLiteral("Desea guardar los cambios realizados ?..."), vbYesNo + vbQuestion,
               QStringLiteral("GUARDAR")) != vbYes)
        return;
    if (RevisaSolicitud()) GuardaDATOS();
}

// ---- Clearing -------------------------------------------------------------------------------------------

void SolicitudMaterial::OlvidaSolicitud()
{
    // EstatusSolicitud, the holders, the hours and the order folio are kept outside the boxes, so
    // blanking the controls would not reset them. muestraTipos, muestraUnidades and
    // muestraSituacion fill most of them again on a load.
    EnviaACompras = false;
    TitularDireccion.clear();
    TitularDepartamento.clear();
    TitularSubdireccion.clear();
    EstatusSolicitud.clear();
    HoraSolicitud = HoraElaboracion = noDate();
    FolioOrdenCompra = 0;
}

// Returns the window to an empty new request. CargandoSolicitud is true from the first line to the
// last, which makes EligeOpcion return at once, so an option click raised by the clearing neither
// paints the option green nor sets HuboCambios.
void SolicitudMaterial::LimpiaPantalla()
{
    CargandoSolicitud = true;
    HuboCambios = false;
    OmiteFocoFolio = false;
    EscBarra = false;
    Imprimiendo = false;
    // A cleared window starts a request of its own: nothing of the last one carries over.
    OlvidaSolicitud();
    GeneradaPorReorden = false;
    AlmacenReorden = 0;
    SubDireccionGuardar = 0;
    CentroCostoAnterior.clear();
    NombreSubdireccion.clear();
    c.Muestra(FrameDESCRIPCION, false);
    for (const QString& caja :
         {txtConsecutivo, txtCuentaMAYOR, txtClaveDire, lblNomTitDire, txtClaveDepa, lblNomTitDepa, txtClaveSubDire,
          lblNomTitSubDire, lblFechaCaptura, lblConsecutivoCompras, txtClavePROVEEDOR, lblNombrePROVEEDOR, stxtCES1,
          slblCES1, lblNombreAlmacen, txtAgrupador, lblNomAgrupador})
        c.FijaTexto(caja, QString());
    for (int i = 0; i < NumCajasCCosto; ++i)
        c.FijaTexto(txtCentroCOSTO(i), QString());
    for (int i = 0; i <= 2; ++i)
        c.Habilita(TxtSolicitud(i), false);
    for (const QString& caja : {txtClaveDepa, txtCuentaMAYOR, txtClavePROVEEDOR})
        c.Habilita(caja, false);
    c.Muestra(BtnEnviarACompras, false);
    c.Habilita(BtnEnviarACompras, false);
    FolioTecleado = 0;
    FolioEnPantalla = 0;
    for (int i = 0; i <= 5; ++i)
        c.FijaTexto(TxtSolicitud(i), QString());
    c.FijaTexto(lblFechaSituacion, QString());
    c.FijaTexto(lblHoraSituacion, QString());
    // A new request starts as ordinary, to be bought and under valuation; these defaults are
    // chosen while CargandoSolicitud still holds.
    EligeTipo(Ordinaria);
    EligeCompra(Comprar);
    EligeSituacion(EnValoracion);
    // Every option goes to grey, the three defaults just chosen included; the yellow comes back
    // with the next PintaOpciones or when a chosen option loses the focus.
    for (const auto& [arreglo, cuantas] :
         {std::pair{QStringLiteral("Option1"), 5}, std::pair{QStringLiteral("Option2"), 3},
          std::pair{QStringLiteral("Option3"), 5}})
        for (int i = 1; i <= cuantas; ++i)
            c.FijaColor(ControlDeArreglo(arreglo, i), kGrisClaro);
    for (const QString& etiqueta : {lblSUBTOTAL, lblIMPUESTO, lblTOTAL})
        c.FijaTexto(etiqueta, QString());
    Documento.Restaura();
    c.Habilita(btnCUADRO, false);
    BarraEnEdicion(true);
    // These flags only describe the toolbar; AplicaBarra has to follow for them to show on it.
    Barra().upBAJA = Barra().upCAMBIO = Barra().upOTRO = Barra().upSIGUIENTE = Barra().upANTERIOR = false;
    Barra().viCANCELAR = false;
    AplicaBarra();
    c.Habilita(btnOrdenCOMPRA, false);
    c.Habilita(btnIMPRIMIR, false);
    // The opening modes last for one request. habilitaPorModo reads them during a load, so they
    // must not survive into the next one.
    gSolicitudPorAbrir = 0;
    gModoDireccion = gModoSubDireccion = false;
    for (int i = 1; i <= 4; ++i)
        c.Habilita(Option3(i), false);
    c.FijaTexto(lblNOMCTAS, QString());
    LimpiaRenglones();
    FG.Habilita(false);
    c.Habilita(btnCONCLUIDA, false);
    // Purchasing mode is not reset by the clearing. It reopens the grid disabled just above,
    // together with the rejected and cancelled situations, and since upCAMBIO changes after the
    // first AplicaBarra, a second one follows.
    if (gModoCompras) {
        FG.Habilita(true);
        Barra().upCAMBIO = true;
        c.Habilita(Option3(Rechazada), true);
        c.Habilita(Option3(Cancelada), true);
    }
    AplicaBarra();
    PrimerFocoRejilla = true;
    c.Marca(chkValidaPresupuesto, false);
    c.FijaTexto(lblPASSWORD, QString());
    CargandoSolicitud = false;
}

// ---- Options --------------------------------------------------------------------------------------------

void SolicitudMaterial::PintaOpciones(const QString& arreglo, int cuantas)
{
    // Option arrays count from 1. The marked option turns yellow and the others grey, whatever
    // colour the focus had left on them.
    for (int i = 1; i <= cuantas; ++i) {
        const QString opcion = ControlDeArreglo(arreglo, i);
        c.FijaColor(opcion, c.Marcado(opcion) ? kAmarillo : kGrisClaro);
    }
}

// Common part of a click on any of the three option arrays. It answers false while a request is
// loading or being cleared, which tells Option3_Click to stop as well. The group is repainted
// first and the clicked option turned green afterwards; the other way round, PintaOpciones would
// paint over the green.
bool SolicitudMaterial::EligeOpcion(const QString& arreglo, int cuantas, int i)
{
    if (CargandoSolicitud) return false;
    PintaOpciones(arreglo, cuantas);
    c.FijaColor(ControlDeArreglo(arreglo, i), kVerde);
    HuboCambios = true;
    if (!EsNueva()) BarraEnEdicion(true);
    return true;
}

void SolicitudMaterial::Option3_Click(int i)
{
    if (!EligeOpcion(QStringLiteral("Option3"), 5, i)) return;
    // Each change of situation withdraws an earlier send. Choosing AutorizadaDireccion on an
    // urgent request sets EnviaACompras, and moving on to Rechazada clears it again.
    EnviaACompras = false;
    if (ModoAutorizacion()) {
        const int tipo = TipoElegido();
        // Ordinary and urgent requests go on to purchasing once authorised; a contract or assigned
        // one does so only for the company matched by name.
        if (i == AutorizadaDireccion &&
            (tipo == Ordinaria || tipo == Urgente ||
             NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive)))
            EnviaACompras = true;
        c.Muestra(BtnObservacionesDirector, true);
    }
    Option3_Validar(i);
}

void SolicitudMaterial::Option3_Validar(int i)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    // Going back to the situation the request was loaded with restores its stored date and hour,
    // so trying another option and returning leaves no new timestamp. Any other choice, a new
    // request or an empty stored date takes the present moment.
    if (!EsNueva() && i == SituacionCargada && !FechaSituacionCargada.isEmpty()) {
        c.FijaTexto(lblFechaSituacion, FechaSituacionCargada);
        c.FijaTexto(lblHoraSituacion, HoraSituacionCargada);
        return;
    }
    c.FijaTexto(lblFechaSituacion, textoFecha(ahora.date()));
    c.FijaTexto(lblHoraSituacion, ahora.toString(QStringLiteral("HH:mm")));
}

void SolicitudMaterial::Option1_Click(int i)
{
    EligeOpcion(QStringLiteral("Option1"), 5, i);
}

void SolicitudMaterial::Option1_LostFocus(int i)
{
    PintaOpciones(QStringLiteral("Option1"), 5);
    // OmiteEventosGrid works once: this loss of focus uses it up, clears the two folio flags with
    // it and skips the supplier and totals steps.
    if (OmiteEventosGrid) {
        OmiteEventosGrid = false;
        IgnorarFocoFolio = false;
        OmiteFocoFolio = false;
        return;
    }
    // The supplier box follows the kind now chosen, while the test on i below looks at the option
    // being left.
    c.Habilita(txtClavePROVEEDOR, TipoElegido() == Contrato);
    if (i == AsignadaOrdinaria || i == AsignadaUrgente) CalculaTotales();
}

void SolicitudMaterial::Option2_Click(int i)
{
    EligeOpcion(QStringLiteral("Option2"), 3, i);
}

void SolicitudMaterial::Opcion_GotFocus(const QString& opcion)
{
    // While OmiteEventosGrid is pending, the kind options are not painted green, because that
    // focus is not a choice of the user; Option1_LostFocus clears the flag.
    if (opcion.startsWith(QLatin1String("Option1")) && OmiteEventosGrid) return;
    c.FijaColor(opcion, kVerde);
}

void SolicitudMaterial::Opcion_LostFocus(const QString& opcion, bool seleccionada)
{
    c.FijaColor(opcion, seleccionada ? kAmarillo : kGrisClaro);
}

QString SolicitudMaterial::TextoTipoSolicitud() const
{
    const int tipo = TipoElegido();
    // Without a kind the text is empty even if a purchase kind is chosen; without a purchase kind
    // only the kind's caption is returned, with no trailing dash.
    if (tipo == 0) return {};
    QString texto = c.Texto(Option1(tipo));
    if (const int compra = CompraElegida(); compra > 0) texto += QStringLiteral(" - ") + c.Texto(Option2(compra));
    return texto;
}

// ---- Action buttons -------------------------------------------------------------------------------------

void SolicitudMaterial::AutorizaPorDireccion()
{
    if (gModoCompras || !Parametros.EMP_SolicAutorizaAutomaticoPorDireccion) return;
    EligeSituacion(AutorizadaDireccion);
    // Set after the situation is chosen, since Option3_Click starts by clearing EnviaACompras and
    // a click raised by the choice would undo it.
    EnviaACompras = true;
}

void SolicitudMaterial::BtnEnviarACompras_Click()
{
    // Authorised and sent in one step only once the request passes Guardar's checks.
    if (!RevisaSolicitud()) return;
    AutorizaPorDireccion();
    EligeSituacion(AutorizadaDireccion);
    // The situation is also written to the engine's own field, so the document and the option on
    // screen agree when GuardaDATOS runs.
    Documento.Campo(QStringLiteral("SMSC_Situacion")).ValorActual = int(AutorizadaDireccion);
    EnviaACompras = true;
    // If the save fails, the request stays on screen; the window is cleared only after it has been
    // stored.
    if (!GuardaDATOS()) return;
    LimpiaPantalla();
    c.Habilita(BtnEnviarACompras, false);
    c.Muestra(BtnEnviarACompras, false);
}

void SolicitudMaterial::BtnObservacionesDirector_Click()
{
    c.Muestra(FraObervaciones, !c.Visible(FraObervaciones));
}

void SolicitudMaterial::btnCONCLUIDA_Click()
{
    const bool cotizar = CompraElegida() == Cotizar;
    // The request is closed by writing a marker where the purchase order folio goes: one value for
    // quote only, another for petty cash. The question uses the same test, so the two always
    // agree.
    const int marca = cotizar ? kFolioSoloCotizar : kFolioCajaChica;
    const QString pregunta =
        cotizar ? QStringLiteral("Desea marcar como CONCLUIDA la solicitud porque es sólo COTIZAR ? ")
                : QStringLiteral("Desea marcar como CONCLUIDA la solicitud porque el pago se hizo por CAJA CHICA ? ");
    try {
        // No is the default button, so pressing Enter leaves the request open.
        if (MsgBox(pregunta, vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("MARCAR COMO CONCLUIDA")) != vbNo)
            gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = ? WHERE SMSC_Consecutivo = ?"),
                         {marca, Folio()});
    } catch (const std::exception& e) {
        ReportaError(e);
    }
    btnOTROClick();
}

void SolicitudMaterial::btnOrdenCOMPRA_Click()
{
    try {
        // Unsaved changes are saved first, and only a request that passes Guardar's checks.
        if (HuboCambios && (!RevisaSolicitud() || !GuardaDATOS())) return;
        // EsAsignada and Folio are read while the request is still on screen, because the window
        // closes once the order is opened.
        gOrdenDesdeAsignacion = EsAsignada();
        gSolicitudDeOrden = Folio();
        if (NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive) &&
            c.Texto(TxtSolicitud(5)).trimmed().isEmpty()) {
            // For the company matched by name, an order needs someone assigned in box 5; blanks
            // alone count as empty.
            MsgBox(QStringLiteral("Esa solicitud NO tiene PERSONA ASIGNDA para que la atienda..."), vbInformation,
                   QStringLiteral("PERSONA ASIGNADA"));
            ventana.FocoARejilla();
            return;
        }
        // This reads the stored lines, not the grid, so it relies on the save above to see prices
        // just typed. A single line at 0 is enough to stop the order.
        if (!gCnn.execute(
                     QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicMaterialD WHERE SMSD_PrecioUNITARIO <= 0 "
                                    "AND SMSC_Consecutivo = ?"),
                     {Folio()})
                 .eof()) {
            MsgBox(QStringLiteral("Existen productos o servicios sin PRECIO UNITARIO asignado. Verifique..."),
                   vbInformation, kTitulo);
            ventana.FocoARejilla();
            return;
        }
        vs().AbreOrdenDirecta(Folio());
        ventana.Cierra();
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

void SolicitudMaterial::btnCUADRO_Click()
{
    // Asignacion carries data both ways: the subtotal and total go in, and chAplicar comes back
    // with the supplier's key and name. Without chAplicar the request stays as it was.
    gRegresoDeCuadro = true;
    Asignacion.Monto = SubtotalSolicitud;
    Asignacion.TotalSolicitud = Importe(c.Texto(lblTOTAL));
    vs().MuestraAsignacion();
    // Coming back from the dialog is not an activation of the window.
    gRegresoDeCuadro = false;
    if (Asignacion.chAplicar) {
        c.FijaTexto(txtClavePROVEEDOR, QString::number(Numero(Asignacion.ClaveProveedor)));
        c.FijaTexto(lblNombrePROVEEDOR, Asignacion.NombreProveedor);
        HuboCambios = true;
        if (!EsNueva()) BarraEnEdicion(true);
    }
    if (const int compra = CompraElegida(); compra > 0) c.Foco(Option2(compra));
}

void SolicitudMaterial::chkValidaPresupuesto_Click()
{
    if (c.Marcado(chkValidaPresupuesto)) {
        // The mark holds only after a Yes and an accepted AutorizaCompraStock; a No never reaches
        // the authorisation. In both refusals the box is unmarked again and lblPASSWORD left
        // empty.
        bool autorizada = false;
        if (MsgBox(
                QStringLiteral("Desea marcar esta solicitud de materiales como compra para stock \n Esta Seguro ?? "),
                vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("Marcar Solicitud para Stock")) == vbYes)
            autorizada = vs().AutorizaCompraStock(Folio());
        c.FijaTexto(lblPASSWORD, autorizada ? QStringLiteral("OK") : QString());
        if (!autorizada) c.Marca(chkValidaPresupuesto, false);
        c.Foco(txtCuentaMAYOR);
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
    // Unmarking the box needs no authorisation but still counts as a change to the header.
    CambioEnEncabezado();
}

void SolicitudMaterial::btnIMPRIMIR_Click()
{
    vs().ImprimeSolicitud();
}

} // namespace talvero
