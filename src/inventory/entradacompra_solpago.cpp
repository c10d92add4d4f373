// The instalment window's logic: the receipt looked up and shown, the check box, the marking
// ("Grabar"), the unmarking ("Cancelar") and "Otro".
#include "inventory/entradacompra_solpago.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero {

using namespace exc;
using namespace esp;

bool EntSolicPago::Carga()
{
    FG.setRows(LimiteRenglones + 1);
    c.FijaTexto(rtxtbox1(kFecha), hoy());
    c.Muestra(lblDescuento, false);
    c.Muestra(Label3(6), false);
    // The invoices button and the reference box exclude each other: with PAR_CapturaFacturas the
    // button shows, without it the box and its label.
    const bool facturas = Parametros.PAR_CapturaFacturas;
    c.Muestra(cmdFacturas, facturas);
    c.Muestra(rtxtbox1(kReferencia), !facturas);
    c.Muestra(lblReferencia, !facturas);
    // With no receipt on screen there is nothing to mark, unmark or leave, so these start disabled
    // and are enabled as the work allows.
    for (const QString& b : {btnOTRO, btnGRABAR, btnCancelar})
        c.Habilita(b, false);
    c.Habilita(chkOrdenPagada, false);
    LimpiaFacturas();
    return true;
}

void EntSolicPago::SalirFolio()
{
    for (int i : {kFecha, kOrden, kObservaciones})
        c.Habilita(rtxtbox1(i), true);
    for (int i = kFlete; i <= kReferencia; ++i)
        c.Habilita(rtxtbox1(i), true);
    FG.Habilita(true);
    // A leave event that arrives while a receipt is being shown is swallowed and the flag dropped,
    // so that it does not start another lookup.
    if (Cargando) {
        Cargando = false;
        return;
    }
    // An empty or non-positive folio sends the user back to the box without a message or a query.
    if (Folio() < 1) {
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    BuscarEntrada();
}

void EntSolicPago::BuscarEntrada()
{
    const qint32 folio = Folio();
    const std::optional<Inventario::DatosEntrada> e = Inventario::CargaEntrada(folio, true);
    // The previous receipt is cleared whatever the lookup found, so a failed search never leaves
    // old figures beside the new folio. The folio was read before this.
    LimpiaSolicitud();
    if (!e) {
        MsgBox(QStringLiteral("La Entrada por Compra indicada no existe."), vbInformation, esp::kTitulo);
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    // A cancelled receipt delivered nothing that could be paid.
    if (e->estatus == u"B") {
        MsgBox(QStringLiteral("La Entrada por Compra indicada está dada de baja."), vbInformation, esp::kTitulo);
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    // A difference of zero means that the receipt is no part delivery of its order, so there is no
    // instalment to mark.
    if (Inventario::DiferenciaParcialidad(folio, e->orden).isZero()) {
        LimpiaSolicitud();
        MsgBox(QStringLiteral("La Entrada por Compra no es de parcialidades."), vbInformation, esp::kTitulo);
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    MuestraSolicitud(*e);
}

void EntSolicPago::MuestraSolicitud(const Inventario::DatosEntrada& e)
{
    // While this is set, chkOrdenPagada_Click() returns at once, so ticking the box from code
    // below does not count as the user's choice.
    Cargando = true;
    MuestraEntrada(e);
    const bool capturada = e.estatus.isEmpty();
    HabilitaCaptura(capturada);
    if (capturada) c.Foco(rtxtbox1(kFecha));
    bool conRenglones = false;
    // A line counts when it has a warehouse; lines with warehouse 0 are treated as blank.
    for (const Inventario::RenglonEntrada& r : e.renglones)
        conRenglones = conRenglones || r.almacen != 0;
    if (!conRenglones) {
        // Only the header: nothing to total or mark.
        LimpiaFacturas();
        Cargando = false;
        return;
    }
    CalculaTotales();
    c.Marca(chkOrdenPagada, false);
    Pendiente = false;
    // A marked receipt shows its stored reference and date locked and offers only the unmarking.
    // An unmarked one gets empty, open boxes and the check box. Pendiente stays false in both
    // cases, so btnOTRO_Click() does not offer to save a mark that is already stored.
    if (const std::optional<Inventario::MarcaSolicitudPago> marca = Inventario::MarcaDeEntrada(e.folio)) {
        c.Marca(chkOrdenPagada, true);
        c.Habilita(chkOrdenPagada, false);
        c.FijaTexto(rtxtbox1(kReferencia), marca->factura);
        c.FijaTexto(txtFecha, marca->fecha.toString(QStringLiteral("dd/MM/yyyy")));
        c.Habilita(rtxtbox1(kReferencia), false);
        c.Habilita(txtFecha, false);
        c.Habilita(btnCancelar, true);
        c.Habilita(cmdFacturas, false);
    } else {
        c.FijaTexto(rtxtbox1(kReferencia), QString());
        c.FijaTexto(txtFecha, QString());
        c.Habilita(rtxtbox1(kReferencia), true);
        c.Habilita(txtFecha, true);
        c.Habilita(btnCancelar, false);
        c.Habilita(chkOrdenPagada, true);
        c.Habilita(cmdFacturas, true);
    }
    if (Parametros.PAR_CapturaFacturas) {
        RejillaDocumento& f = ve().Facturas();
        // The grid gets two rows more than there are invoices: 3 invoices make 5 rows. It is sized
        // before TotalFacturas() runs.
        f.setRows(int(e.facturas.size()) + 2);
        TotalFacturas();
    }
    Cargando = false;
    c.Habilita(btnOTRO, true);
}

void EntSolicPago::LimpiaSolicitud()
{
    // Starts at kOrden, so the folio is not erased: BuscarEntrada() calls this while the user's
    // folio must stay visible. The state of the command buttons is left to the callers.
    for (int i = kOrden; i < kCajas; ++i)
        c.FijaTexto(rtxtbox1(i), QString());
    for (int r = 0; r < Renglones(); ++r)
        for (int col = 0; col < kColumnas; ++col)
            PonCelda(r, col, QString());
    c.FijaTexto(lblProveedor, QString());
    for (int i = 0; i <= 6; ++i)
        c.FijaTexto(Label3(i), QString());
    for (const QString& l : {SubTotal, Impuestos, TOTAL, lblTCant(0), lblTCant(1)})
        c.FijaTexto(l, QString());
    c.Muestra(lblDescuento, false);
    c.Muestra(Label3(6), false);
    c.Habilita(Frame2, true);
    c.Muestra(fraFacturas, false);
    LimpiaFacturas();
    c.FijaTexto(txtFecha, QString());
    c.Marca(chkOrdenPagada, false);
    Pendiente = false;
}

void EntSolicPago::chkOrdenPagada_Click()
{
    if (Cargando) return;
    // Pendiente follows the box, so unticking withdraws the request and btnOTRO_Click() will not
    // ask about it.
    Pendiente = c.Marcado(chkOrdenPagada);
    if (Parametros.PAR_CapturaFacturas) {
        c.Habilita(cmdFacturas, Pendiente);
        if (Pendiente) c.Habilita(btnGRABAR, true);
    } else {
        c.Habilita(rtxtbox1(kReferencia), Pendiente);
        c.Habilita(txtFecha, Pendiente);
        if (Pendiente) {
            c.Foco(rtxtbox1(kReferencia));
            c.Habilita(btnGRABAR, true);
        }
        // Returning here leaves the focus on the reference box; only the invoice mode goes on to
        // the date.
        return;
    }
    c.Foco(txtFecha);
}

// Built from what the window shows, for both marking and unmarking, so it must be called before
// LimpiaSolicitud(). Text that is no dd/MM/yyyy date gives an invalid QDate, which is why
// revisaFechaSolicitud() runs first.
Inventario::Parcialidad EntSolicPago::parcialidad() const
{
    Inventario::Parcialidad p;
    p.folio = Folio();
    p.orden = Orden();
    p.fecha = QDate::fromString(c.Texto(txtFecha).trimmed(), QStringLiteral("dd/MM/yyyy"));
    p.referencia = c.Texto(rtxtbox1(kReferencia)).trimmed();
    p.subtotal = GLOBALES::ValorMoneda(c.Texto(SubTotal));
    p.impuestos = GLOBALES::ValorMoneda(c.Texto(Impuestos));
    p.total = GLOBALES::ValorMoneda(c.Texto(TOTAL));
    return p;
}

// Accepts dates from the process date up to today, both included. With a process date of 10 May
// and today 20 May, 9 May brings the question, and 21 May is refused without a message.
// cambiaFecha says whether a refused date is replaced by today's.
bool EntSolicPago::revisaFechaSolicitud(bool cambiaFecha)
{
    const QDate fecha = QDate::fromString(c.Texto(txtFecha).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) {
        MsgBox(QStringLiteral("Indique la fecha de la solicitud de pago (DD/MM/AAAA)."), vbInformation, esp::kTitulo);
        c.Foco(txtFecha);
        return false;
    }
    if (fecha < gFechaProceso.date()) {
        const int r =
            MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. ¿Desea "
                                  "modificar la fecha mínima de proceso? (Necesitará la clave de supervisor)"),
                   vbYesNoCancel + vbQuestion);
        if (r == vbYes) {
            ve().CambiaFechaProceso();
            // The dates are compared again because the process date may still be later than the
            // request date after that call.
            if (!(fecha < gFechaProceso.date())) return true;
        }
        if (cambiaFecha) c.FijaTexto(txtFecha, hoy());
        return false;
    }
    if (fecha > QDate::currentDate()) {
        if (cambiaFecha) c.FijaTexto(txtFecha, hoy());
        return false;
    }
    return true;
}

void EntSolicPago::btnGRABAR_Click()
{
    if (c.Texto(rtxtbox1(kFolio)).trimmed().isEmpty() || c.Texto(rtxtbox1(kFecha)).trimmed().isEmpty() ||
        c.Texto(TOTAL).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Existen problemas con la ENTRADA POR COMPRA que selecciono."), vbInformation,
               esp::kTitulo);
        LimpiaSolicitud();
        c.Foco(rtxtbox1(kFolio));
        return;
    }
    if (!revisaFechaSolicitud(true)) return;
    // Disabled while the mark is being stored, so a second press cannot start it again. The
    // failure exits below must enable both again, or the user could neither retry nor leave the
    // receipt.
    c.Habilita(btnOTRO, false);
    c.Habilita(btnGRABAR, false);
    // Both sums are rounded to cents first: 100.004 matches 100.00, while 100.01 does not.
    if (Parametros.PAR_CapturaFacturas &&
        GLOBALES::ValorMoneda(c.Texto(lblTotalFac)).rounded(2) != GLOBALES::ValorMoneda(c.Texto(TOTAL)).rounded(2)) {
        MsgBox(QStringLiteral("El total de la orden de compra no es igual al total de las facturas indicadas. "
                              "Verifique..."),
               vbInformation, esp::kTitulo);
        ve().Facturas().Select(1, fFactura);
        c.Muestra(fraFacturas, true);
        ve().FocoAFacturas();
        c.Habilita(btnOTRO, true);
        c.Habilita(btnGRABAR, true);
        return;
    }
    // On failure the window keeps its data, so the user can correct it and press again.
    if (!Inventario::MarcaEntrada(parcialidad())) {
        c.Habilita(btnOTRO, true);
        c.Habilita(btnGRABAR, true);
        return;
    }
    LimpiaSolicitud();
    c.Foco(rtxtbox1(kFolio));
}

void EntSolicPago::btnCancelar_Click()
{
    for (const QString& b : {btnOTRO, btnGRABAR, btnCancelar})
        c.Habilita(b, false);
    if (MsgBox(QStringLiteral("Si la ENTRADA POR COMPRA que esta desmarcando con Solicitud de Pago ya se genero póliza "
                              "debe darse de baja. ¿Desea continuar?"),
               vbYesNo, QStringLiteral("Confirmación")) == vbNo)
        return;
    // Passing false keeps the date shown, which belongs to the stored mark, from being replaced by
    // today's.
    if (!revisaFechaSolicitud(false)) return;
    if (!Inventario::DesmarcaEntrada(parcialidad())) {
        // The receipt is still marked, so unmarking is offered again while btnGRABAR stays
        // disabled.
        c.Habilita(btnCancelar, true);
        c.Habilita(btnOTRO, true);
        return;
    }
    LimpiaSolicitud();
    c.Foco(rtxtbox1(kFolio));
}

void EntSolicPago::btnOTRO_Click()
{
    // The second button is the default, so pressing Enter by habit does not store the mark.
    if (Pendiente && MsgBox(QStringLiteral("¿Desea marcar la ORDEN DE COMPRA con Solicitud de Pago?"),
                            vbYesNo + vbDefaultButton2, QStringLiteral("GRABAR")) == vbYes)
        btnGRABAR_Click();
    // Cleared after the possible saving, which reads its data from the window.
    LimpiaSolicitud();
    c.Habilita(btnCancelar, false);
    c.Foco(rtxtbox1(kFolio));
}

} // namespace talvero
