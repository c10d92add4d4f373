// The receipt window's set-up, its values in and out, its totals and its clearing.
#include "inventory/entradacompra.h"

#include "core/documento/globales_folios.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero {

using namespace exc;
using Inventario::ClaseFlete;
using Inventario::DatosEntrada;
using Inventario::FacturaEntrada;
using Inventario::RenglonEntrada;

namespace {

// The number readers take the figure at the start of a text, so the thousands commas go first:
// "1,250.50" becomes "1250.50". The argument is a copy, and the caller's text stays as it was.
QString sinComas(QString texto)
{
    return texto.remove(u',');
}

// A quantity shows three decimals just when its fraction is above 0.001: 12.5 leaves 0.5 over its
// whole part and takes the mask with decimals, while 1250 leaves 0 and shows as "1,250".
QString textoCantidad(const Decimal& q)
{
    // Neither mask below has a compulsory digit before the point, so zero is answered apart.
    if (q.isZero()) return QStringLiteral("0");
    const bool fraccion = (q - q.truncated(0)).abs() > *Decimal::parse(u"0.001");
    return printmask::formatoNumero(q, fraccion ? u"##,###.000" : u"##,###,###");
}

// For figures that go back into calculations: no mask, so no thousands commas and no decimals cut
// to a display width.
QString textoNumero(const Decimal& d)
{
    return d.toString();
}

} // namespace

// The invoice frame gets two functions instead of the grid itself, so the window is asked for its
// invoice grid when the frame needs it and not while this object is being built. Both functions
// hold a reference to the window, which must outlive this object.
EntradaCompra::EntradaCompra(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaEntrada& ventana)
    : DocumentoCaptura(controles, rejilla, ventana),
      marco_(
          controles, [&ventana]() -> RejillaDocumento& { return ventana.Facturas(); },
          Inventario::DiferenciasMarcoFacturas::Entrada(), exc::kTitulo, [&ventana] { ventana.FocoAFacturas(); })
{
}

// The cast holds because the constructor accepts nothing but a VentanaEntrada and hands that same
// window to the base class.
VentanaEntrada& EntradaCompra::ve() const
{
    return static_cast<VentanaEntrada&>(ventana);
}

// ---- Set-up and life ------------------------------------------------------------------------------

bool EntradaCompra::Carga()
{
    LimiteRenglones = Inventario::kRenglonesEntrada;
    c.FijaTexto(rtxtbox1(kFecha), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
        c.Habilita(rtxtbox1(i), true);
    for (int i = kDescuento1; i <= kDescuento6; ++i)
        c.Habilita(rtxtbox1(i), true);
    c.Habilita(rtxtbox1(kProveedor), false);
    c.Muestra(lblDescuento, false);
    c.Muestra(Label3(6), false);
    c.Muestra(Frame5, false);
    TasaGastos = Inventario::TasaGastos();
    // Invoices and the single reference are alternatives: the parameter shows either the button of
    // the invoice frame or the reference box with its label.
    const bool facturas = Parametros.PAR_CapturaFacturas;
    c.Muestra(cmdFacturas, facturas);
    c.Muestra(rtxtbox1(kReferencia), !facturas);
    c.Muestra(lblReferencia, !facturas);
    FG.setColHidden(cPrecioVenta, true);
    // One row more than the limit of lines, because row 0 is the heading.
    FG.setRows(LimiteRenglones + 1);
    FG.setAllowUserDelete(true);
    RejillaDocumento& f = ve().Facturas();
    f.setColHidden(fXML, !Parametros.PAR_XMLFactura);
    f.setColHidden(fPDF, !Parametros.PAR_XMLFactura);
    // The columns from fRutaXML to the last stay hidden whatever the parameter above says; they
    // still exist in the grid and can hold an invoice's data.
    for (int col = fRutaXML; col < kColumnasFactura; ++col)
        f.setColHidden(col, true);
    OperaEntrada(9);
    // Brings the grid back to at least the full set of rows after OperaEntrada, and keeps a longer
    // grid as it is.
    FG.setRows(std::max(FG.Rows(), LimiteRenglones + 1));
    LiberaFolio(GLOBALES::folio::EntradaPorCompra);
    // The window opens on its folio, the last receipt shown: the clerk types the folio he wants,
    // or leaves with Esc.
    c.Foco(rtxtbox1(kFolio));
    return true;
}

void EntradaCompra::Descarga()
{
    ventana.Pista(QString());
}

bool EntradaCompra::PuedeCerrar()
{
    // The second button, No, is the default, so a plain Enter lets the window close without
    // saving. Yes runs the save and still refuses this close, whatever the save's outcome, so the
    // window stays open with the result on it.
    if (HuboCambios && MsgBox(QStringLiteral("¿Guardar los cambios?"), vbYesNo + vbQuestion + vbDefaultButton2,
                              QStringLiteral("GUARDAR")) == vbYes) {
        btnGUARDARClick();
        return false;
    }
    Cerrando = false;
    return true;
}

// ---- The window's values -------------------------------------------------------------------------

bool EntradaCompra::EsNueva() const
{
    // The mark on the window is itself the state, with no flag behind it. Showing or hiding it
    // changes what this class takes the receipt to be, so it must be set before calling anything
    // that asks EsNueva.
    return c.Visible(MensajeALTA);
}
bool EntradaCompra::EsPosteada() const
{
    return c.Visible(Frame5);
}
bool EntradaCompra::EsCancelada() const
{
    return c.Visible(MensajeBAJA);
}
qint32 EntradaCompra::Folio() const
{
    return MenuModulo::ValLargo(c.Texto(rtxtbox1(kFolio)));
}
qint32 EntradaCompra::Orden() const
{
    return MenuModulo::ValLargo(c.Texto(rtxtbox1(kOrden)));
}

QDate EntradaCompra::Fecha() const
{
    // A text that is not a full day/month/year date gives an invalid QDate, so callers must check
    // it before using it.
    return QDate::fromString(c.Texto(rtxtbox1(kFecha)).trimmed(), QStringLiteral("dd/MM/yyyy"));
}

Decimal EntradaCompra::ValorCaja(int caja) const
{
    return rGenerales::ValDecimal(sinComas(c.Texto(rtxtbox1(caja))));
}

QString EntradaCompra::Celda(int r, int col) const
{
    return FG.TextMatrix(r + 1, col);
}
void EntradaCompra::PonCelda(int r, int col, const QString& texto)
{
    FG.setTextMatrix(r + 1, col, texto);
}
int EntradaCompra::Renglones() const
{
    // A grid without even its heading row counts as no lines, not as -1.
    return std::max(0, FG.Rows() - 1);
}
int EntradaCompra::RenglonActual() const
{
    // Gives -1 while the cursor is on the heading, so check it before using it as a line.
    return FG.Row() - 1;
}
Decimal EntradaCompra::valorCelda(int r, int col) const
{
    return rGenerales::ValDecimal(sinComas(Celda(r, col)));
}
bool EntradaCompra::celdaVacia(int r, int col) const
{
    return Celda(r, col).trimmed().isEmpty();
}
bool EntradaCompra::tieneAlmacen(int r) const
{
    return MenuModulo::ValLargo(Celda(r, cAlm)) != 0;
}

RenglonEntrada EntradaCompra::Renglon(int r) const
{
    // The grid's text is the source, so figures come back with the decimals their cells show: the
    // cost with four and the amount with two, as MuestraRenglon writes them.
    RenglonEntrada x;
    x.almacen = MenuModulo::ValLargo(Celda(r, cAlm));
    x.producto = Celda(r, cProd).trimmed();
    x.descripcion = Celda(r, cDesc);
    x.porRecibir = valorCelda(r, cPorRec);
    x.recibido = valorCelda(r, cRecibido);
    x.costo = valorCelda(r, cCosto);
    x.importe = valorCelda(r, cImporte);
    x.porIva = valorCelda(r, cPorIva);
    x.unidad = Celda(r, cUnidad);
    x.claveIva = MenuModulo::ValLargo(Celda(r, cClaveIva));
    x.importeIva = valorCelda(r, cImporteIva);
    x.estatus = Celda(r, cEstatus).trimmed();
    x.acumulado = valorCelda(r, cAcumulado);
    x.porDescuento = valorCelda(r, cPorDesc);
    x.importeDescuento = valorCelda(r, cImporteDesc);
    x.prorrateo = valorCelda(r, cProrrateo);
    x.precioVenta = valorCelda(r, cPrecioVenta);
    x.cuenta = Celda(r, cCuenta);
    x.ccosto = Celda(r, cCCosto);
    x.partida = Celda(r, cPartida);
    return x;
}

void EntradaCompra::VaciaRenglon(int r)
{
    for (int col = 0; col <= cPrecioVenta; ++col)
        PonCelda(r, col, QString());
    // These columns rest at 0 and not blank. CalculaTotales does not write the tax, discount and
    // expense share of a line without amount, so an emptied line keeps the zeros put here.
    for (int col : {cClaveIva, cImporteIva, cAcumulado, cImporteDesc, cProrrateo})
        PonCelda(r, col, QStringLiteral("0"));
}

void EntradaCompra::MuestraRenglon(int r, const RenglonEntrada& x)
{
    // Adds rows until line r exists: with five lines (0 to 4) and r = 5, one row is added.
    while (Renglones() <= r)
        FG.AddItem();
    PonCelda(r, cAlm, x.almacen ? QString::number(x.almacen) : QString());
    PonCelda(r, cProd, x.producto);
    PonCelda(r, cDesc, x.descripcion);
    PonCelda(r, cPorRec, textoCantidad(x.porRecibir));
    PonCelda(r, cRecibido, textoCantidad(x.recibido));
    PonCelda(r, cCosto, printmask::formatoNumero(x.costo, u"###,##0.0000"));
    PonCelda(r, cImporte, printmask::formatoNumero(x.importe, u"###,##0.00"));
    PonCelda(r, cPorIva, textoNumero(x.porIva));
    PonCelda(r, cUnidad, x.unidad);
    PonCelda(r, cClaveIva, QString::number(x.claveIva));
    PonCelda(r, cImporteIva, textoNumero(x.importeIva));
    PonCelda(r, cEstatus, x.estatus);
    PonCelda(r, cAcumulado, textoNumero(x.acumulado));
    // No discount shows as a blank cell, unlike the calculated figures around it, which show their
    // 0.
    PonCelda(r, cPorDesc, x.porDescuento.isZero() ? QString() : textoNumero(x.porDescuento));
    PonCelda(r, cImporteDesc, textoNumero(x.importeDescuento));
    PonCelda(r, cProrrateo, textoNumero(x.prorrateo));
    PonCelda(r, cPrecioVenta,
             x.precioVenta.isZero() ? QString() : printmask::formatoNumero(x.precioVenta, u"###,##0.00"));
    PonCelda(r, cCuenta, x.cuenta);
    PonCelda(r, cCCosto, x.ccosto);
    PonCelda(r, cPartida, x.partida);
}

DatosEntrada EntradaCompra::LeeEntrada() const
{
    DatosEntrada e;
    e.folio = Folio();
    e.fecha = Fecha();
    e.referencia = c.Texto(rtxtbox1(kReferencia)).trimmed();
    e.observaciones = c.Texto(rtxtbox1(kObservaciones)).trimmed();
    e.orden = Orden();
    e.proveedor = MenuModulo::ValLargo(c.Texto(rtxtbox1(kProveedor)));
    e.nombreProveedor = c.Texto(lblProveedor);
    e.tipoProveedor = TipoProveedor;
    for (int i = 0; i < 6; ++i)
        e.descuentos[size_t(i)] = ValorCaja(kDescuento1 + i);
    for (int i = 0; i < 5; ++i) {
        // The expense boxes alternate amount and tax, hence the step of two: i = 2 reads boxes 8
        // (kOtros) and 9 (kIvaOtros). The order of Caja's values must keep these pairs.
        e.gastos.importe[size_t(i)] = ValorCaja(kFlete + 2 * i);
        e.gastos.impuesto[size_t(i)] = ValorCaja(kIvaFlete + 2 * i);
    }
    // With neither option marked the freight has no class; the first option wins if both are
    // marked.
    e.gastos.flete = c.Marcado(Option1(0))   ? ClaseFlete::Facturado
                     : c.Marcado(Option1(1)) ? ClaseFlete::PorPagar
                                             : ClaseFlete::Ninguna;
    e.porcentajeVenta = ValorCaja(kPorcentajeVenta);
    // The status comes from the marks, and cancelled is asked first: a receipt showing both marks
    // reads as "B". With neither mark it is empty, for a new receipt as for one captured but not
    // posted.
    e.estatus = EsCancelada() ? QStringLiteral("B") : EsPosteada() ? QStringLiteral("A") : QString();
    // Blank rows go in too, so a line's place in the list is its line in the grid. CalculaTotales
    // relies on this to write its results back.
    for (int r = 0; r < Renglones(); ++r)
        e.renglones << Renglon(r);
    e.facturas = Facturas();
    return e;
}

// Puts the values on the window but not the status: the marks that LeeEntrada derives it from are
// left as they are, and so are FechaGuardada and OrdenGuardada.
void EntradaCompra::MuestraEntrada(const DatosEntrada& e)
{
    c.FijaTexto(rtxtbox1(kFolio), QString::number(e.folio));
    c.FijaTexto(rtxtbox1(kFecha), e.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    c.FijaTexto(rtxtbox1(kOrden), QString::number(e.orden));
    c.FijaTexto(rtxtbox1(kProveedor), QString::number(e.proveedor));
    c.FijaTexto(lblProveedor, e.nombreProveedor);
    c.FijaTexto(rtxtbox1(kReferencia), e.referencia);
    c.FijaTexto(rtxtbox1(kObservaciones), e.observaciones);
    TipoProveedor = e.tipoProveedor;
    for (int i = 0; i < 6; ++i) {
        const Decimal& d = e.descuentos[size_t(i)];
        c.FijaTexto(rtxtbox1(kDescuento1 + i), d.isZero() ? QString() : d.toString());
        // Carga opens the six discount boxes; here just those with a discount stay open. With
        // discounts 5, 3, 0, 0, 0, 0 the first two can be edited.
        c.Habilita(rtxtbox1(kDescuento1 + i), !d.isZero());
    }
    c.FijaTexto(rtxtbox1(kPorcentajeVenta), e.porcentajeVenta.isZero() ? QString() : e.porcentajeVenta.toString());
    c.Marca(Option1(0), e.gastos.flete == ClaseFlete::Facturado);
    c.Marca(Option1(1), e.gastos.flete == ClaseFlete::PorPagar);
    for (int i = 0; i < 5; ++i) {
        const Decimal& importe = e.gastos.importe[size_t(i)];
        const Decimal& impuesto = e.gastos.impuesto[size_t(i)];
        c.FijaTexto(rtxtbox1(kFlete + 2 * i), importe.isZero() ? QString() : importe.toString());
        c.FijaTexto(rtxtbox1(kIvaFlete + 2 * i), impuesto.isZero() ? QString() : impuesto.toString());
        const Decimal suma = importe + impuesto;
        // The label beside an expense shows amount and tax together: 100 and 16 give 116. A sum of
        // zero leaves it blank.
        c.FijaTexto(Label3(i), suma.isZero() ? QString() : Inventario::TextoImporte(suma));
    }
    const bool extranjero = e.tipoProveedor == 3;
    for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
        c.Habilita(rtxtbox1(i), extranjero);
    // The lines of the receipt shown before are blanked first, since the new one may have fewer
    // and would leave the old ones below.
    for (int r = 0; r < Renglones(); ++r)
        VaciaRenglon(r);
    NumRenglones = 0;
    for (int r = 0; r < e.renglones.size(); ++r) {
        if (e.renglones.at(r).almacen == 0 && e.renglones.at(r).producto.isEmpty()) continue;
        MuestraRenglon(r, e.renglones.at(r));
        ++NumRenglones;
    }
    LimpiaFacturas();
    RejillaDocumento& f = ve().Facturas();
    if (!e.facturas.isEmpty()) {
        // One row for the heading and one for each invoice, so invoice i goes to row i + 1.
        f.setRows(int(e.facturas.size()) + 1);
        for (int i = 0; i < e.facturas.size(); ++i)
            MuestraFactura(i + 1, e.facturas.at(i));
    }
    TotalFacturas();
    FacturaCompletaFila = false;
}

// ---- Totals ---------------------------------------------------------------------------------------------

Inventario::TotalesEntrada EntradaCompra::CalculaTotales()
{
    const DatosEntrada e = LeeEntrada();
    // A separate list, because the calculation writes the tax, discount and expense share into the
    // lines it is given; they are copied from there to the grid below.
    QList<RenglonEntrada> renglones = e.renglones;
    const bool nueva = SinRecibidoAntes();
    const Inventario::TotalesEntrada t = Inventario::CalculaTotales(renglones, e.descuentos, e.gastos, nueva);
    for (int r = 0; r < renglones.size(); ++r) {
        const RenglonEntrada& x = renglones.at(r);
        // Without a received-before figure the accumulated column is set to 0 on each line, even
        // those without amount that the next step skips.
        if (nueva) PonCelda(r, cAcumulado, QStringLiteral("0"));
        if (x.importe.isZero()) continue;
        PonCelda(r, cImporteIva, textoNumero(x.importeIva));
        PonCelda(r, cImporteDesc, textoNumero(x.importeDescuento));
        PonCelda(r, cProrrateo, textoNumero(x.prorrateo));
    }
    c.FijaTexto(SubTotal, Inventario::TextoImporte(t.subtotal));
    c.FijaTexto(Impuestos, Inventario::TextoImporte(t.impuestos));
    c.FijaTexto(TOTAL, Inventario::TextoImporte(t.total()));
    c.FijaTexto(lblTCant(0), Inventario::TextoCantidad(t.unidades));
    c.FijaTexto(lblTCant(1), Inventario::TextoCantidad(t.pendientes));
    c.FijaTexto(Label3(5), Inventario::TextoImporte(t.totalEntrada(e.gastos)));
    if (!t.descuento.isZero()) {
        c.Muestra(lblDescuento, true);
        c.Muestra(Label3(6), true);
        c.FijaTexto(Label3(6), Inventario::TextoImporte(t.descuento));
    }
    return t;
}

// ---- Clearing -------------------------------------------------------------------------------------------

void EntradaCompra::LimpiaVentana()
{
    FechaGuardada = QDate();
    // Starts at the order box, so the folio and the date stay on the window through a clearing.
    for (int i = kOrden; i < kCajas; ++i)
        c.FijaTexto(rtxtbox1(i), QString());
    c.Marca(Option1(0), false);
    c.Marca(Option1(1), false);
    // The rows are blanked, not removed, so the grid keeps its length for the next receipt.
    for (int r = 0; r < Renglones(); ++r)
        VaciaRenglon(r);
    c.FijaTexto(lblProveedor, QString());
    for (int i = 0; i < 5; ++i)
        c.FijaTexto(Label3(i), QString());
    for (const QString& l : {SubTotal, Impuestos, TOTAL, lblTCant(0), lblTCant(1), Label3(5)})
        c.FijaTexto(l, QString());
    c.Muestra(lblDescuento, false);
    c.Muestra(Label3(6), false);
    c.Muestra(Frame5, false);
    c.Habilita(Command5, true);
    // These only set the toolbar's state; AplicaBarra must follow for it to reach the window.
    Barra().upBAJA = Barra().upCAMBIO = true;
    AplicaBarra();
    FG.Select(1, 0);
    // Undoes the locks a posted or cancelled receipt may have left: the columns the clerk types in
    // open again, and the warehouse column stays locked.
    FG.setColLocked(cAlm, true);
    FG.setColLocked(cProd, false);
    FG.setColLocked(cRecibido, false);
    FG.setColLocked(cCosto, false);
    FG.setColLocked(cPorDesc, false);
    FG.setColLocked(cPrecioVenta, false);
    c.Habilita(Frame2, true);
    c.Muestra(fraFacturas, false);
    LimpiaFacturas();
    c.FijaTexto(lblNombreDirectorio, QString());
    NumRenglones = 0;
    OrdenGuardada = 0;
    TipoProveedor = 0;
}

// Reads EsNueva and TipoProveedor, so the new mark and the supplier's type must be in place before
// the call. The folio and discount boxes are not touched.
void EntradaCompra::HabilitaCaptura(bool habilitada)
{
    for (int i : {kFecha, kOrden, kReferencia, kObservaciones})
        c.Habilita(rtxtbox1(i), habilitada);
    // A new receipt's supplier is its order's: only a captured receipt's opens to be changed.
    c.Habilita(rtxtbox1(kProveedor), habilitada && !EsNueva());
    // Covers the ten expense boxes, 4 to 13, including the import and agency ones. The narrower
    // rule for those four must come after this loop, or it would be overwritten.
    for (int i = kFlete; i <= kIvaAgencia; ++i)
        c.Habilita(rtxtbox1(i), habilitada);
    // The import and customs-agency expenses stay open only to a foreign supplier (and to a new
    // receipt, whose supplier comes with its order), as the folio's leave leaves them.
    for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
        c.Habilita(rtxtbox1(i), habilitada && (TipoProveedor == 3 || EsNueva()));
    c.Habilita(Frame2, habilitada);
    FG.Habilita(habilitada);
    BloqueaColumnas(!habilitada);
}

void EntradaCompra::BloqueaColumnas(bool bloqueadas)
{
    // The warehouse column is locked whatever the argument says; `bloqueadas` governs only the
    // five columns below.
    FG.setColLocked(cAlm, true);
    for (int col : {cProd, cRecibido, cCosto, cPorDesc, cPrecioVenta})
        FG.setColLocked(col, bloqueadas);
}

} // namespace talvero
