// The receipt window's one operation routine (OperaEntrada: save, cancel, number, navigate, look
// up), the load of a stored receipt, the record toolbar, the posting button and the printout.
#include "inventory/entradacompra.h"

#include "core/documento/globales_folios.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_impresion.h"

namespace talvero {

using namespace exc;
using Inventario::DatosEntrada;

// ---- OperaEntrada ----------------------------------------------------------------------------------------

void EntradaCompra::OperaEntrada(int modo)
{
    // The cancelled mark goes off at the start of each operation and comes back only where it is
    // earned: estadoPorEstatus raises it for a receipt loaded with status 'B', cancela once its
    // cancellation went through. Modes 3 and 4 report a failure by setting ErrorOperacion, which
    // the button that called them must read and lower.
    c.Muestra(MensajeBAJA, false);
    switch (modo) {
    case 3:
        guarda();
        return;
    case 4:
        cancela();
        return;
    case 5: {
        // Only proposes the folio; nothing is held yet. btnALTAClick reserves it right after this
        // mode returns, reading it from the box filled here.
        c.FijaTexto(rtxtbox1(kFolio), QString::number(Inventario::SiguienteFolioEntrada()));
        EstadoBarra& b = Barra();
        b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = false;
        b.upOTRO = true;
        b.viCANCELAR = true;
        AplicaBarra();
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    case 6:
    case 7:
    case 8:
    case 9: {
        const Inventario::Navegacion donde = modo == 6   ? Inventario::Navegacion::Primero
                                             : modo == 7 ? Inventario::Navegacion::Anterior
                                             : modo == 8 ? Inventario::Navegacion::Siguiente
                                                         : Inventario::Navegacion::Ultimo;
        // Fin clears the window before it searches. The other three clear it only when a receipt
        // has been loaded, so Anterior with nothing before it, or Siguiente with nothing after,
        // leaves the data on screen.
        if (modo == 9) LimpiaVentana();
        const std::optional<qint32> folio = Inventario::FolioVecino(donde, Folio());
        // No neighbour and a neighbour that cannot be loaded end the same way: e is empty and the
        // code below treats it as not found.
        const std::optional<DatosEntrada> e = folio ? Inventario::CargaEntrada(*folio) : std::nullopt;
        if (e) {
            if (modo != 9) LimpiaVentana();
            CargarEntrada(*e);
            if (modo == 9) ventana.FocoABarra();
            return;
        }
        if (modo == 6) {
            c.FijaTexto(rtxtbox1(kFolio), QStringLiteral("1"));
            c.Foco(rtxtbox1(kFolio));
        } else if (modo == 9) {
            // Fin found no receipt to show, so the window becomes a first receipt with folio 1 and
            // the navigation is shut. TablaVacia tells btnBAJAClick about it; a successful save
            // lowers it.
            c.FijaTexto(rtxtbox1(kFolio), QStringLiteral("1"));
            c.Muestra(MensajeALTA, true);
            EstadoBarra& b = Barra();
            b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = false;
            b.upOTRO = b.upCERRAR = true;
            b.viCANCELAR = false;
            AplicaBarra();
            TablaVacia = true;
            c.Habilita(btnIMPRIMIR, false);
            c.Habilita(Command5, false);
            c.Foco(rtxtbox1(kFolio));
        }
        return;
    }
    default: {
        // Any other mode looks up the folio in the box; the window calls it with 1 to reload what
        // is stored. The folio is read before the clear, so the lookup does not depend on what
        // LimpiaVentana leaves in the box.
        const qint32 folio = Folio();
        LimpiaVentana();
        const std::optional<DatosEntrada> e = Inventario::CargaEntrada(folio);
        EstadoBarra& b = Barra();
        if (e) {
            c.Muestra(MensajeALTA, false);
            b.viCANCELAR = false;
            // Everything is switched on before the load, because CargarEntrada then narrows upBAJA
            // and upCAMBIO to what the receipt's status allows. In the opposite order a cancelled
            // receipt would offer both.
            b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE =
                b.upOTRO = true;
            CargarEntrada(*e);
            Barra().btnDEFAULT = 9;
            AplicaBarra();
            ventana.FocoABarra();
            return;
        }
        // A folio with no stored receipt is not an error: it starts a new one under that number.
        muestraNueva(true);
        return;
    }
    }
}

// A new receipt under the folio typed: held for this workstation like a proposed one (a folio
// another workstation holds moves on to the next free one).
void EntradaCompra::muestraNueva(bool conFolioTecleado)
{
    c.Muestra(MensajeALTA, true);
    c.Habilita(btnIMPRIMIR, false);
    c.Habilita(Command5, false);
    EstadoBarra& b = Barra();
    b.viCANCELAR = true;
    b.upGUARDAR = b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upOTRO =
        b.upSIGUIENTE = false;
    AplicaBarra();
    c.FijaTexto(rtxtbox1(kFecha), hoy());
    // A null date: the new receipt has no stored date yet.
    FechaGuardada = QDate();
    HabilitaCaptura(true);
    if (conFolioTecleado) ReservaFolio(rtxtbox1(kFolio), GLOBALES::folio::EntradaPorCompra);
    c.Foco(rtxtbox1(kFecha));
}

// ---- Load --------------------------------------------------------------------------------------------------

void EntradaCompra::CargarEntrada(const DatosEntrada& e)
{
    MuestraEntrada(e);
    c.Muestra(MensajeALTA, false);
    // The order as stored, kept apart from the one in the window. guarda passes it to
    // GuardaEntrada, so an edit that changes the order still names the earlier one.
    OrdenGuardada = e.orden;
    FechaGuardada = e.fecha;
    OrdenCambiada = false;
    estadoPorEstatus(e.estatus);
    CalculaTotales();
    // Lowered last, so that a change flag raised while the window was being filled does not count
    // as the user's edit.
    HuboCambios = false;
}

// Turns the stored status into what the window allows. Blank is a captured receipt: it can be
// edited and cancelled. 'A' is a posted one: with it upBAJA is true, upCAMBIO false, Frame5 shows
// and the capture is locked. 'B' is cancelled: neither button is left, only the printout and the
// navigation.
void EntradaCompra::estadoPorEstatus(const QString& estatus)
{
    EstadoBarra& b = Barra();
    const bool capturada = estatus.isEmpty();
    const bool posteada = estatus == u"A";
    b.upBAJA = capturada || posteada;
    b.upCAMBIO = capturada;
    AplicaBarra();
    c.Muestra(Frame5, posteada);
    c.Muestra(MensajeBAJA, estatus == u"B");
    c.Habilita(Command5, capturada);
    c.Habilita(btnIMPRIMIR, true);
    HabilitaCaptura(capturada);
    if (capturada) c.Foco(rtxtbox1(kFecha));
}

QString EntradaCompra::DatosBITdeEXC() const
{
    // The tax goes in as the text on screen; it is not computed again here.
    return Inventario::DatosBITdeEXC(LeeEntrada(), c.Texto(Impuestos));
}

// ---- Save (mode 3) ----------------------------------------------------------------------------------------

void EntradaCompra::guarda()
{
    // Stays false on each early return and turns true only at the end, since ActualizarEntrada
    // posts nothing after a save that did not finish.
    UltimoGuardadoOK = false;
    DatosEntrada e = LeeEntrada();
    // One flag per grid row for a blank received cell; the number alone could not tell a blank
    // from a typed 0.
    QList<bool> vacias;
    for (int r = 0; r < Renglones(); ++r)
        vacias << celdaVacia(r, cRecibido);
    if (!Inventario::RenglonesCompletos(e.renglones, vacias)) {
        ErrorOperacion = true;
        return;
    }
    const bool nueva = EsNueva();
    // A new receipt has no earlier order, so it passes 0; an edited one passes the order it had
    // when last loaded or saved.
    const Inventario::Guardado g = Inventario::GuardaEntrada(e, nueva, nueva ? 0 : OrdenGuardada);
    if (!g.guardada) {
        ErrorOperacion = true;
        // Posted or cancelled by another workstation meanwhile: the window shows it as stored,
        // with its mark, and the changes typed over it go.
        if (g.yaNoCapturada) OperaEntrada(1);
        return;
    }
    // The marks move once the receipt is stored: it is a captured one now, under its folio.
    c.Muestra(MensajeALTA, false);
    // The folio comes from the save's result and may differ from the one typed, so the box is
    // rewritten before anything reads Folio() again.
    c.FijaTexto(rtxtbox1(kFolio), QString::number(g.folio));
    // Bounded by both the list and the grid, whichever is shorter. Rows with nothing received keep
    // their cells as they are.
    for (int r = 0; r < e.renglones.size() && r < Renglones(); ++r) {
        const Inventario::RenglonEntrada& x = e.renglones.at(r);
        if (x.recibido <= Decimal()) continue;
        PonCelda(r, cCosto, printmask::formatoNumero(x.costo, u"###,##0.0000"));
        PonCelda(r, cAcumulado, x.acumulado.toString());
    }
    // The list counts from 0 and the invoice grid's rows from 1: the invoice at index 0 goes to
    // row 1.
    for (int i = 0; i < e.facturas.size(); ++i)
        MuestraFactura(i + 1, e.facturas.at(i));
    // The stored values become the new reference. Without this, a second save in the same window
    // would still name the order from before the first.
    OrdenGuardada = e.orden;
    FechaGuardada = e.fecha;
    TablaVacia = false;
    UltimoGuardadoOK = true;
}

// ---- Cancellation (mode 4) --------------------------------------------------------------------------------

void EntradaCompra::cancela()
{
    const QDate fecha = Fecha();
    // A process date later than the receipt's stops the cancellation: with the process date on the
    // 15th and a receipt of the 10th, the receipt's date goes to cambioFechaProceso and the user
    // has to ask for the cancellation again. An equal or earlier process date goes on.
    if (gFechaProceso.date() > fecha) {
        cambioFechaProceso(fecha);
        c.Foco(rtxtbox1(kFolio));
        ErrorOperacion = true;
        return;
    }
    MsgBox(QStringLiteral("Para eliminar un documento debe ingresar la contraseña del supervisor de almacenes"),
           vbInformation);
    // The password comes first, and the receipt is checked only if it was right. PuedeCancelarse
    // gives an early answer with its own message; it holds no rows, so CancelaEntrada repeats the
    // same checks inside its transaction.
    if (!GLOBALES::ClaveSupervisorOK() || !Inventario::PuedeCancelarse(Folio())) {
        ErrorOperacion = true;
        return;
    }
    // What is cancelled is the receipt as stored, whatever the window shows.
    if (!Inventario::CancelaEntrada(Folio())) {
        ErrorOperacion = true;
        // Cancelled by another workstation meanwhile: the window shows it so.
        if (const std::optional<DatosEntrada> g = Inventario::CargaEntrada(Folio()); g && g->estatus == u"B")
            OperaEntrada(1);
        return;
    }
    // The marks are changed in place, without reloading the receipt.
    c.Muestra(Frame5, false);
    c.Muestra(MensajeBAJA, true);
}

// ---- Toolbar -----------------------------------------------------------------------------------------------

// The question of Alta, Inicio, Anterior, Siguiente and Fin about unsaved changes: true when the
// user chose to save.
bool EntradaCompra::preguntaGuardar()
{
    bool guardo = false;
    if (HuboCambios && MsgBox(QStringLiteral("¿ Desea GUARDAR los cambios ?"), vbYesNo + vbQuestion,
                              QStringLiteral("GUARDAR")) == vbYes) {
        btnGUARDARClick();
        guardo = true;
    }
    // Answering No drops the changes: with the flag down, what follows replaces the window without
    // asking again.
    HuboCambios = false;
    Barra().viCANCELAR = false;
    AplicaBarra();
    return guardo;
}

// Clears the window, lets mode 5 write the next folio in the box and then reserves that folio; the
// order matters because ReservaFolio works on the box. If the user chose to save first, it stops
// there and a new receipt needs another press.
void EntradaCompra::btnALTAClick()
{
    BarraPresionada = false;
    Barra().btnDEFAULT = 1;
    if (preguntaGuardar()) return;
    LimpiaVentana();
    EstadoBarra& b = Barra();
    b.viCANCELAR = HuboCambios;
    b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = b.upOTRO =
        b.upGUARDAR = false;
    AplicaBarra();
    c.Muestra(MensajeALTA, true);
    c.Habilita(btnIMPRIMIR, false);
    c.Habilita(Command5, false);
    HabilitaCaptura(true);
    OperaEntrada(5);
    ReservaFolio(rtxtbox1(kFolio), GLOBALES::folio::EntradaPorCompra, Inventario::EntradaGuardada);
    c.FijaTexto(rtxtbox1(kFecha), hoy());
    c.Foco(rtxtbox1(kFecha));
    OmiteRevision = Cerrando = false;
}

// Asks for the user's warehouses and a confirmation that defaults to No, runs mode 4 and then
// shows the last receipt through mode 9.
void EntradaCompra::btnBAJAClick()
{
    BarraPresionada = false;
    if (!Inventario::AlmacenesDelUsuario(LeeEntrada().renglones)) return;
    if (MsgBox(QStringLiteral("¿Desea eliminar la Entrada por Compra %1  ?. Una vez eliminado no se podrá recuperar ")
                   .arg(Folio()),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("BORRAR")) == vbNo) {
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    OperaEntrada(4);
    if (ErrorOperacion) {
        // Whoever reads the flag lowers it. guarda only raises it, so one left up would make the
        // next good save look refused.
        ErrorOperacion = false;
        return;
    }
    OperaEntrada(9);
    // Mode 9 raises TablaVacia when it finds no receipt. The flag is used up here, and the default
    // button moves only when there was a receipt to show.
    if (TablaVacia)
        TablaVacia = false;
    else
        Barra().btnDEFAULT = 9;
    AplicaBarra();
}

void EntradaCompra::btnCambioClick()
{
    BarraPresionada = false;
    // Opens the edit without raising HuboCambios, so a save with nothing typed still does nothing.
    Barra().viCANCELAR = true;
    Barra().btnDEFAULT = 9;
    AplicaBarra();
    c.Foco(rtxtbox1(kOrden));
}

void EntradaCompra::navega(int modo)
{
    BarraPresionada = false;
    preguntaGuardar();
    OperaEntrada(modo);
}

void EntradaCompra::btnFINClick()
{
    navega(9);
    Barra().btnDEFAULT = 7;
    AplicaBarra();
    ventana.FocoABarra();
    // The folio held for a new receipt is let go once the window has moved to the last one.
    LiberaFolio(GLOBALES::folio::EntradaPorCompra);
}

void EntradaCompra::btnOTROClick()
{
    BarraPresionada = false;
    if (EsNueva()) {
        // Makes btnGUARDARClick leave button 1 as the default instead of 9 when the save reaches
        // its end, where the flag is lowered again.
        DesdeOtro = true;
        btnGUARDARClick();
        EstadoBarra& b = Barra();
        b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = false;
        // Asked again after the save, which may have turned the new receipt into a stored one.
        b.upOTRO = EsNueva();
        b.viCANCELAR = HuboCambios;
        AplicaBarra();
        c.Habilita(btnIMPRIMIR, false);
        OmiteRevision = true;
    } else {
        btnGUARDARClick();
        DesdeOtro = OmiteRevision = Cerrando = false;
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
    c.Foco(rtxtbox1(kFolio));
}

// Checks the invoices in order: each one complete, no fiscal folio repeated, and their total equal
// to the receipt's. The first failure ends it, with the invoice grid open on the row to correct.
bool EntradaCompra::revisaFacturas()
{
    const QList<Inventario::FacturaEntrada> facturas = Facturas();
    const auto muestra = [this](int fila) {
        c.Muestra(fraFacturas, true);
        ve().Facturas().Select(fila, fFactura);
        ve().FocoAFacturas();
        // The caller lowered the change flag before this check. It is raised again here, which is
        // why btnGUARDARClick returns directly on false instead of going through rehusa.
        HuboCambios = true;
        Barra().viCANCELAR = true;
        AplicaBarra();
        BarraPresionada = true;
        OmiteRevision = false;
        return false;
    };
    QStringList uuids;
    for (int i = 0; i < facturas.size(); ++i) {
        const Inventario::FacturaEntrada& f = facturas.at(i);
        // Blank rows are skipped but keep their place: with the second row blank, a fault in the
        // third is still reported as row 3.
        if (f.vacia()) continue;
        if (!Inventario::FacturaCompleta(f, Parametros.PAR_XMLFactura)) {
            MsgBox(
                QStringLiteral("Los datos de la factura en el renglón %1 estan incorrectos!!, \n Si el renglon es un "
                               "error, favor de eliminarlo, de lo contrario corregir.")
                    .arg(i + 1),
                vbInformation, kTitulo);
            return muestra(i + 1);
        }
        // One stamped invoice is paid once: its fiscal folio on another live invoice refuses it.
        if (!f.uuid.isEmpty() &&
            (uuids.contains(f.uuid, Qt::CaseInsensitive) || Inventario::FacturaRegistrada(f.uuid, Folio()))) {
            MsgBox(QStringLiteral("La factura ya esta registrada."), vbInformation, kTitulo);
            return muestra(i + 1);
        }
        // An invoice without a fiscal folio adds an empty text, which matches no later row because
        // the test above passes over empty ones.
        uuids << f.uuid;
    }
    const DatosEntrada e = LeeEntrada();
    // A copy that CalculaTotales can work on, while e stays as it was read.
    QList<Inventario::RenglonEntrada> renglones = e.renglones;
    const Inventario::TotalesEntrada t = Inventario::CalculaTotales(renglones, e.descuentos, e.gastos, EsNueva());
    // No tolerance once rounded to cents: invoices for 115.99 against 116.00 to be invoiced are
    // refused. A list with no invoices gets no exemption and is compared too.
    if (Inventario::TotalFacturas(facturas).rounded(2) != Inventario::TotalAFacturar(t, e.gastos)) {
        MsgBox(QStringLiteral("El total de la entrada no es igual al total de las facturas indicadas. Verifique..."),
               vbInformation, kTitulo);
        // The difference belongs to no single invoice, so the first row is selected.
        return muestra(1);
    }
    return true;
}

// Lowers the change flag, runs the checks and stores through mode 3. A refusal puts the flag and
// the cancel button back, so the changes can still be saved. OmiteRevision is up while it works
// and must come down on each way out. The outcome is left in UltimoGuardadoOK, which only guarda
// turns true.
void EntradaCompra::btnGUARDARClick()
{
    BarraPresionada = false;
    OmiteRevision = true;
    UltimoGuardadoOK = false;
    // With nothing changed there is no save, and UltimoGuardadoOK stays false: callers must not
    // take this return for a stored receipt.
    if (!HuboCambios) {
        OmiteRevision = false;
        return;
    }
    HuboCambios = false;
    Barra().viCANCELAR = false;
    AplicaBarra();
    // What is refused before the save keeps the changes on screen, still to be saved.
    const auto rehusa = [this] {
        HuboCambios = true;
        Barra().viCANCELAR = true;
        AplicaBarra();
        OmiteRevision = false;
    };
    const DatosEntrada e = LeeEntrada();
    if (!Inventario::AlmacenesDelUsuario(e.renglones)) return rehusa();
    if (EsCancelada() || EsPosteada()) {
        OmiteRevision = false;
        return;
    }
    // Must run before the checks below: the test for received units reads a total from the screen,
    // not from the rows.
    CalculaTotales();
    if (Parametros.PAR_CapturaFacturas && !revisaFacturas()) return;
    // The freight class is required only when the first expense carries an amount or a tax; with
    // both at zero it may stay unset.
    if (e.gastos.flete == Inventario::ClaseFlete::Ninguna &&
        (!e.gastos.importe[0].isZero() || !e.gastos.impuesto[0].isZero())) {
        MsgBox(QStringLiteral("Indique si el flete es Facturado o Por Pagar."), vbInformation, kTitulo);
        c.Foco(Option1(0));
        return rehusa();
    }
    if (Folio() != 0) {
        // With no units received, nothing is stored. No returns to the grid with the changes still
        // pending; Yes leaves the capture and shows the last receipt through mode 9.
        if (rGenerales::QuitaComas(c.Texto(lblTCant(0))).isZero()) {
            if (MsgBox(QStringLiteral("NO se capturaron unidades de entrada, Desea eliminar los Movimientos?...."),
                       vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("ERROR")) == vbNo) {
                ventana.FocoARejilla();
                return rehusa();
            }
            EstadoBarra& b = Barra();
            b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE =
                b.upOTRO = true;
            AplicaBarra();
            c.Habilita(btnIMPRIMIR, false);
            OperaEntrada(9);
            OmiteRevision = false;
            return;
        }
        // A stored receipt lets its folio go with the save's commit; a refused one keeps it held, so
        // that no other workstation takes the folio the clerk still sees.
        OperaEntrada(3);
    } else {
        LiberaFolio(GLOBALES::folio::EntradaPorCompra);
    }
    // Tells a refused save from a stored one, since OperaEntrada returns nothing.
    if (ErrorOperacion) {
        ErrorOperacion = false;
        // A receipt reloaded posted or cancelled has nothing left to save.
        if (EsCancelada() || EsPosteada()) {
            OmiteRevision = false;
            return;
        }
        return rehusa();
    }
    EstadoBarra& b = Barra();
    b.btnDEFAULT = DesdeOtro ? 1 : 9;
    DesdeOtro = false;
    b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = true;
    b.upOTRO = !EsNueva();
    AplicaBarra();
    c.Habilita(btnIMPRIMIR, true);
    c.Habilita(Command5, true);
    OmiteRevision = false;
    c.Foco(rtxtbox1(kFolio));
}

void EntradaCompra::btnCERRARClick()
{
    BarraPresionada = false;
    if (HuboCambios && MsgBox(QStringLiteral("¿Guardar los cambios?"), vbYesNo + vbQuestion + vbDefaultButton2,
                              QStringLiteral("GUARDAR")) == vbYes) {
        // Saving does not close the window, whatever the save's result: the user sees it and
        // closes again.
        btnGUARDARClick();
        return;
    }
    Cerrando = false;
    ventana.Cierra();
}

void EntradaCompra::btnCANCELARClick()
{
    BarraPresionada = false;
    LiberaFolio(GLOBALES::folio::EntradaPorCompra);
    if (EsNueva() && NumRenglones == 0) {
        c.Habilita(Command5, false);
        c.Habilita(btnIMPRIMIR, false);
        // Relies on the box indexes from kOrden to kObservaciones being consecutive.
        for (int i = kOrden; i <= kObservaciones; ++i)
            c.FijaTexto(rtxtbox1(i), QString());
    } else {
        // A new receipt with rows gives way to the last stored one; a stored receipt is read
        // again, which discards what was typed over it.
        OperaEntrada(EsNueva() ? 9 : 1);
    }
    HuboCambios = false;
    EstadoBarra& b = Barra();
    b.viCANCELAR = false;
    b.upALTA = b.upANTERIOR = b.upBUSCAR = b.upFIN = b.upINICIO = b.upSIGUIENTE = b.upOTRO = true;
    // Asked after the reload, so the buttons follow the receipt now on screen: a posted one can be
    // cancelled but not edited, a cancelled one neither.
    b.upBAJA = !EsNueva() && !EsCancelada();
    b.upCAMBIO = !EsNueva() && !EsCancelada() && !EsPosteada();
    AplicaBarra();
    OmiteRevision = false;
    c.Foco(rtxtbox1(kFolio));
}

// ---- Posting ("Procesar") ----------------------------------------------------------------------------------

void EntradaCompra::ActualizarEntrada()
{
    // Confirms, saves what is pending and then posts the stored receipt by its folio. The window
    // is locked only if PosteaEntrada answers Posteada.
    if (!Inventario::AlmacenesDelUsuario(LeeEntrada().renglones)) return;
    const auto termina = [this] {
        Barra().btnDEFAULT = 9;
        AplicaBarra();
        ventana.FocoABarra();
    };
    if (MsgBox(
            QStringLiteral("DESEA ACTUALIZAR LA ENTRADA POR COMPRA ?.  Recuerde que se actualizarán los costos y las "
                           "unidades del Inventario, por lo que NO SE PODRA MODIFICARá la entrada después de "
                           "actualizarla."),
            vbYesNo + vbQuestion, QStringLiteral("PROCESO")) == vbNo)
        return termina();
    bool reposteo = false;
    if (EsPosteada()) {
        if (MsgBox(
                QStringLiteral("Esta Entrada por compra, YA SE ACTUALIZO, desea hacerlo de NUEVO?.  Recuerde que se si "
                               "NO se RECUPERO el RESPALDO, las EXISTENCIAS PODRIAN DUPLICARSE."),
                vbYesNo + vbQuestion, QStringLiteral("PROCESO")) == vbNo)
            return termina();
        // Stock taken in twice needs the warehouse supervisor's word.
        if (!GLOBALES::ClaveSupervisorOK()) return termina();
        // Tells PosteaEntrada that a repeated posting was confirmed and authorized; it stays false
        // for a first one.
        reposteo = true;
    }
    if (EsNueva() || HuboCambios) {
        btnGUARDARClick();
        // Only a receipt stored as the window shows it is posted.
        if (!UltimoGuardadoOK || EsNueva() || HuboCambios) return;
    }
    if (Inventario::PosteaEntrada(Folio(), reposteo) == Inventario::Posteo::Posteada) {
        c.Muestra(Frame5, true);
        BloqueaColumnas(true);
        HabilitaCaptura(false);
        Barra().upBAJA = false;
        Barra().upCAMBIO = false;
        c.Habilita(Command5, false);
    }
    termina();
}

// ---- Printout ----------------------------------------------------------------------------------------------

void EntradaCompra::btnIMPRIMIR_Click()
{
    BarraPresionada = false;
    // Prints what the window holds, not a fresh read of the stored receipt, with a flag telling
    // whether it is cancelled.
    const DatosEntrada e = LeeEntrada();
    const QString direccion = Inventario::ImprimeEntrada(e, EsCancelada());
    c.FijaTexto(lblDireccion, direccion);
}

} // namespace talvero
