// The receipt window's lines grid dtb: the checks of each typed cell, the moves between cells and
// rows, the keys, the lookups of warehouses and products, and the row deletion. The grid's row
// `fila` is the receipt's line fila - 1.
#include "inventory/entradacompra.h"

#include "core/db/connection.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QScopeGuard>

namespace talvero {

using namespace exc;

namespace {

// These are Windows virtual-key codes, not Qt::Key values, so the key handlers must receive tecla
// in that form. A handler sets tecla to 0 once it has used the key.
constexpr int kEnter = 13, kEsc = 27, kF2 = 113, kF3 = 114, kIzquierda = 37, kDerecha = 39;

// The threshold below which quantities and costs count as nothing. Tests written as > kMinimo()
// leave out exactly 0.001, while the < kMinimo() test of the cost lets it pass.
const Decimal& kMinimo()
{
    static const Decimal m = *Decimal::parse(u"0.001");
    return m;
}

// Shows three decimals when the part after the point exceeds 0.001: 12.5 takes the decimal mask,
// 12 and 12.001 the whole-number one.
QString textoCantidad(const Decimal& q)
{
    if (q.isZero()) return QStringLiteral("0");
    const bool fraccion = (q - q.truncated(0)).abs() > kMinimo();
    return printmask::formatoNumero(q, fraccion ? u"##,###.000" : u"##,###,###");
}

// r matters for the warehouse alone: from the second line on, the hint also offers to end the
// capture, as teclaEnAlmacen does on an empty cell there.
QString pistaDeColumna(int col, int r)
{
    switch (col) {
    case cAlm:
        return r == 0 ? QStringLiteral("Clave de Almacén. Catálogo Almacén: <F2>=Alfabético, <F3>=Numérico.")
                      : QStringLiteral("<Enter> Terminar la captura, <Supr>=Borrar Renglón. Catálogo Almacén: "
                                       "<F2>=Alfabético, <F3>=Numérico");
    case cProd:
        return QStringLiteral("Catálogo Productos: <F2>=Alfabético,<F3>=Numérico");
    case cRecibido:
        return QStringLiteral("Indique la Cantidad del producto.");
    case cCosto:
        return QStringLiteral("Indique el Precio Unitario del producto.     Cero(0) = Asigna el Precio de la Lista "
                              "que le corresponda");
    case cPorDesc:
        return QStringLiteral("Indique el % de Descuento para este producto");
    case cPrecioVenta:
        return QStringLiteral("Indique el Precio de Venta");
    default:
        return {};
    }
}

bool esColumnaNumerica(int col)
{
    return col == cRecibido || col == cCosto || col == cImporte || col == cPorDesc || col == cPrecioVenta;
}

} // namespace

// ---- Focus ----------------------------------------------------------------------------------------------

void EntradaCompra::RejillaRecibeFoco()
{
    const int r = RenglonActual();
    ventana.Pista(pistaDeColumna(FG.Col(), r));
}

void EntradaCompra::RejillaPierdeFoco()
{
    if (!SWAltaProducto) return;
    // The product the user chose to register goes to the product window.
    SWAltaProducto = false;
    const int r = RenglonActual();
    QString codigo = Celda(r, cProd).trimmed().toUpper();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    ve().AbreProducto(codigo);
}

// ---- Editing ---------------------------------------------------------------------------------------------

void EntradaCompra::AntesDeEditar(int fila, int col, bool& cancelar)
{
    if (fila < 1) {
        cancelar = true;
        return;
    }
    const int r = fila - 1;
    // The product opens for typing while its cell is empty and the line has a warehouse; a filled
    // code is not edited in place.
    if (col == cProd) {
        cancelar = !celdaVacia(r, cProd) || !tieneAlmacen(r);
        return;
    }
    if (col == cRecibido || col == cCosto || col == cImporte || col == cPorDesc || col == cPrecioVenta) {
        cancelar = !tieneAlmacen(r);
        return;
    }
    // The warehouse column ends here too: it is not typed, BuscaAlmacen writes it.
    cancelar = true;
}

// Only digits and a point in the figures' cells.
bool EntradaCompra::AceptaCaracter(int col, QChar caracter, const QString& texto) const
{
    if (!esColumnaNumerica(col)) return true;
    if (caracter.isDigit()) return true;
    // One point at most: after 12.5 another point is refused, and so are a minus sign and a
    // thousands comma.
    return caracter == u'.' && !texto.contains(u'.');
}

// The same typing rule for the invoices grid. The figures' columns are taken as the range from
// fPorIva to fDirectorio, both included, so it depends on the order of those column constants.
bool EntradaCompra::FacturasAceptaCaracter(int col, QChar caracter, const QString& texto) const
{
    if (col < fPorIva || col > fDirectorio) return true;
    if (caracter.isDigit()) return true;
    return caracter == u'.' && !texto.contains(u'.');
}

// A quantity above what the order line still has pending is asked about (No refuses it), also
// when a focus move has just skipped the cell's other checks: no focus move makes it right.
bool EntradaCompra::recibeDeMas(int r, const QString& texto)
{
    // Thousands commas go before the conversion, so 1,250 is read as 1250.
    const Decimal q = rGenerales::ValDecimal(QString(texto).remove(u','));
    const Decimal pendiente = valorCelda(r, cPorRec);
    // A line counts as the order's when it has both a pending quantity and a cost. With 10 pending
    // and a cost, typing 12 asks and typing 10 does not; without a cost nothing is asked.
    const bool deLaOrden = pendiente > kMinimo() && valorCelda(r, cCosto) > kMinimo();
    return deLaOrden && q > pendiente &&
           MsgBox(QStringLiteral("La Cantidad RECIBIDA (%1) no debe de ser mayor a la PEDIDA (%2), sólo que haya "
                                 "ELIMINADO la ENTRADA, Continuamos ?...")
                      .arg(q.toString(), pendiente.toString()),
                  vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("ERROR")) == vbNo;
}

void EntradaCompra::ValidaCelda(int fila, int col, bool& cancelar)
{
    // Runs at every return below and copies the final answer to CeldaRehusada, which
    // TeclaEnEdicion reads after ending the edit. It holds cancelar by reference, so later changes
    // are seen.
    const auto alFinal = qScopeGuard([this, &cancelar] { CeldaRehusada = cancelar; });
    // The lookups raise this flag while their window is open. The first cell event to see it, here
    // or in CambioDeCelda, uses it up, and the edit is then not marked as a change.
    if (OmiteRevision) {
        OmiteRevision = false;
        if (col == cRecibido && recibeDeMas(fila - 1, FG.EditText().trimmed())) cancelar = true;
        return;
    }
    const int r = fila - 1;
    HuboCambios = true;
    barraEdicion();
    const QString texto = FG.EditText().trimmed();
    if (col == cProd) {
        // Celda still gives the content from before this edit; the new text is in FG.EditText(). A
        // non-empty cell here means a code was already given.
        if (!celdaVacia(r, cProd)) {
            cancelar = true;
            return;
        }
        QString codigo = texto.toUpper();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        // The editor gets the upper-case code back, so the cell ends up with the same text that is
        // measured and searched below.
        FG.setEditText(codigo);
        // The limit is the length of the parameter's text, not its content: with eight characters
        // a code of nine is refused. A blank parameter sets no limit.
        if (codigo.size() > Parametros.EMP_SegmentoProducto.trimmed().size() &&
            !Parametros.EMP_SegmentoProducto.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("La Longitud del código se excede del tamaño establecido en los parámetros generales "
                                  "de la empresa...."),
                   vbCritical, QStringLiteral("ERROR"));
            FG.setEditText(QString());
            cancelar = true;
            return;
        }
        // An empty code is accepted without a lookup; columnaDejada is what keeps the cursor from
        // going past an empty product.
        if (codigo.isEmpty()) return;
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT PRD_Descripcion, TII_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
        if (!rs.eof()) {
            PonCelda(r, cDesc, MenuModulo::NzTexto(rs.value(0)).left(50));
            // Keeps the tax type's key, not its rate; tasaDelProducto turns it into a rate when
            // the quantity is left.
            PonCelda(r, cClaveIva, QString::number(MenuModulo::NzLargo(rs.value(1))));
            // Tells columnaDejada and teclaEnProducto that the code was already looked up, so they
            // skip productoDeCelda.
            ProductoResuelto = true;
            return;
        }
        if (MsgBox(QStringLiteral("Ese PRODUCTO NO ESTA REGISTRADO. Desea Darlo de ALTA?"),
                   vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("ERROR")) == vbNo) {
            // Answering No also settles the code, so leaving the cell does not repeat the lookup
            // and its message.
            ProductoResuelto = true;
            return;
        }
        // The edit is accepted and the product window opens later, from RejillaPierdeFoco, which
        // reads the code from the cell. Until then columnaDejada skips its product, quantity and
        // cost checks.
        SWAltaProducto = true;
        return;
    }
    if (col == cRecibido) {
        if (recibeDeMas(r, texto)) {
            cancelar = true;
            return;
        }
        const bool deLaOrden = valorCelda(r, cPorRec) > kMinimo() && valorCelda(r, cCosto) > kMinimo();
        // A line that is not the order's has no quantity to compare with, so the typed one also
        // goes to cPorRec, where the moves look to tell a line in use from a blank one.
        if (!deLaOrden) PonCelda(r, cPorRec, textoCantidad(rGenerales::ValDecimal(QString(texto).remove(u','))));
    }
}

// Rewrites the accepted figure with its mask and updates the cells that depend on it. Totals are
// left to the moves and keys.
void EntradaCompra::DespuesDeEditar(int fila, int col)
{
    const int r = fila - 1;
    switch (col) {
    case cRecibido: {
        const Decimal q = valorCelda(r, cRecibido);
        PonCelda(r, cRecibido, textoCantidad(q));
        // A quantity of 12 at a cost of 3.5 gives 42.00.
        PonCelda(r, cImporte, printmask::formatoNumero(q * valorCelda(r, cCosto), u"###,###.00"));
        // A line received as nothing keeps no cost either.
        if (q.isZero()) PonCelda(r, cCosto, QString());
        break;
    }
    case cCosto: {
        const Decimal costo = valorCelda(r, cCosto);
        PonCelda(r, cCosto, printmask::formatoNumero(costo, u"##,###.0000"));
        PonCelda(r, cImporte,
                 printmask::formatoNumero(rGenerales::AMoneda(costo) * rGenerales::AMoneda(valorCelda(r, cRecibido)),
                                          u"###,###.00"));
        // A new cost discards the sale price, which has to be entered again.
        PonCelda(r, cPrecioVenta, QString());
        break;
    }
    // A typed amount is only formatted; quantity and cost are not worked back from it.
    case cImporte:
    case cPrecioVenta:
        PonCelda(r, col, printmask::formatoNumero(valorCelda(r, col), u"##,###.00"));
        break;
    default:
        break;
    }
}

// ---- Moves ----------------------------------------------------------------------------------------------

void EntradaCompra::CambioDeCelda(int filaAnterior, int colAnterior, int fila, int col)
{
    FG.setCellBackColor(fila, col, kVerde);
    if (OmiteRevision) {
        OmiteRevision = false;
        return;
    }
    // Until the first line has a warehouse, any move ends on that cell. The cell itself is exempt,
    // or the cursor would be sent there from there.
    if (!tieneAlmacen(0) && !(fila == 1 && col == cAlm)) {
        FG.Select(1, cAlm);
        return;
    }
    // A move that changes both row and column goes through the row checks alone.
    if (filaAnterior != fila)
        renglonDejado(filaAnterior - 1, fila - 1, col);
    else if (colAnterior != col)
        columnaDejada(fila - 1, colAnterior, col);
    // The hint uses the grid's present column, not col, because the checks above may have sent the
    // cursor elsewhere.
    ventana.Pista(pistaDeColumna(FG.Col(), RenglonActual()));
}

// Checks the cell being left first and the one being entered last. A check that fails puts the
// cursor back with FG.Select and returns, so the later ones do not run.
void EntradaCompra::columnaDejada(int r, int dejada, int nueva)
{
    const bool derecha = nueva > dejada;
    const bool sinPendiente = celdaVacia(r, cPorRec);
    // Going right from an empty cell is refused up to the description; for quantity and cost, only
    // when cPorRec is empty as well. Going left is free of this check.
    if (derecha && (dejada <= cDesc || ((dejada == cRecibido || dejada == cCosto) && sinPendiente)) &&
        celdaVacia(r, dejada)) {
        FG.Select(r + 1, dejada);
        return;
    }
    if (!SWAltaProducto) {
        // Going back to the warehouse needs no known product. When productoDeCelda fails it has
        // already shown its message and placed the cursor, so nothing more is done here.
        if (dejada == cProd && !ProductoResuelto && nueva != cAlm) {
            if (!productoDeCelda(r)) return;
        }
        // The answer serves for one departure; the next code must be looked up afresh.
        if (dejada == cProd) ProductoResuelto = false;
        if (dejada == cRecibido && derecha) {
            // With neither a received nor a pending quantity the cursor stays. With something
            // pending, zero is a valid answer and is handled further down.
            if (valorCelda(r, cRecibido).isZero() && valorCelda(r, cPorRec).isZero()) {
                FG.Select(r + 1, cRecibido);
                return;
            }
            // The line's tax rate is put in its cell before the totals are worked out.
            tasaDelProducto(r);
            CalculaTotales();
        }
        if (dejada == cRecibido && valorCelda(r, cRecibido).isZero()) {
            // A line received as nothing: the cursor goes on to another line's warehouse.
            const int destino = r <= 1 ? r + 1 : r - 1;
            FG.Select(destino + 1, cAlm);
            return;
        }
        if (dejada == cCosto && derecha) {
            // A cost below 0.001 holds the cursor only when nothing is pending; a line with a
            // pending quantity may go on without one.
            if (valorCelda(r, cCosto) < kMinimo() && valorCelda(r, cPorRec).isZero()) {
                FG.Select(r + 1, cCosto);
                return;
            }
            CalculaTotales();
        }
    }
    switch (nueva) {
    case cRecibido:
        // The cursor returns to the code to be registered and the product window is opened at
        // once, without waiting for the grid to lose focus.
        if (SWAltaProducto) {
            FG.Select(r + 1, cProd);
            RejillaPierdeFoco();
            return;
        }
        if (celdaVacia(r, cProd)) FG.Select(r + 1, cProd);
        break;
    case cCosto:
        // The cost needs a product first, then a received or pending quantity; the cursor goes to
        // the first of these that is missing.
        if (celdaVacia(r, cProd))
            FG.Select(r + 1, cProd);
        else if (celdaVacia(r, cRecibido) && celdaVacia(r, cPorRec))
            FG.Select(r + 1, cRecibido);
        break;
    default:
        break;
    }
}

// dejado and r are lines counted from 0, and col is the column arrived at. A move down must land
// on a line that may be used; a move up may empty the line it leaves.
void EntradaCompra::renglonDejado(int dejado, int r, int col)
{
    if (dejado < 0 || r < 0) return;
    if (r > dejado) {
        const int arriba = r - 1;
        if (col == cAlm) {
            if (!tieneAlmacen(arriba) ||
                (valorCelda(arriba, cRecibido).isZero() && valorCelda(arriba, cPorRec).isZero())) {
                FG.Select(dejado + 1, col);
                return;
            }
        } else if (celdaVacia(r, col)) {
            FG.Select((tieneAlmacen(dejado) ? dejado : std::max(0, dejado - 1)) + 1, col);
            return;
        }
        // Makes room for one line below the one arrived at.
        AjustaRenglones(r + 1);
        return;
    }
    // Moving up: a line left without an amount goes; one with an amount stays.
    if (!tieneAlmacen(dejado) || col == cAlm || !celdaVacia(dejado, cCosto)) {
        if (celdaVacia(dejado, cImporte) || valorCelda(dejado, cImporte).isZero()) {
            VaciaRenglon(dejado);
            PonCelda(dejado, cPorIva, QStringLiteral("0"));
        }
        return;
    }
    // Reached when the line left has a warehouse but no cost and the move is not to the warehouse
    // column: the cursor goes back to that line.
    FG.Select(dejado + 1, col);
}

// Makes sure that line `renglon`, counted from 0, exists. A grid of up to five lines is set to
// seven whatever is asked; the extra 1 is the header row.
void EntradaCompra::AjustaRenglones(int renglon)
{
    if (Renglones() <= 5) {
        FG.setRows(7 + 1);
        return;
    }
    if (renglon >= Renglones()) FG.setRows(renglon + 1 + 1);
}

// The product typed in the line's cell, looked up: false (after its message) when it is not in
// the catalogue.
bool EntradaCompra::productoDeCelda(int r)
{
    QString codigo = Celda(r, cProd).trimmed().toUpper();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    ProductoResuelto = false;
    // An empty cell is no error here; the rules for entering the quantity send the cursor back to
    // it.
    if (codigo.isEmpty()) return true;
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT PRD_Descripcion, TII_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
    if (rs.eof()) {
        MsgBox(QStringLiteral("Ese PRODUCTO NO ESTA REGISTRADO...."), vbCritical, QStringLiteral("ERROR"));
        // Emptying the cell also lets the user type again, since AntesDeEditar opens the product
        // only while it is empty.
        PonCelda(r, cProd, QString());
        FG.Select(r + 1, cProd);
        ventana.FocoARejilla();
        return false;
    }
    PonCelda(r, cDesc, MenuModulo::NzTexto(rs.value(0)).left(50));
    PonCelda(r, cClaveIva, QString::number(MenuModulo::NzLargo(rs.value(1))));
    PonCelda(r, cProd, codigo);
    return true;
}

void EntradaCompra::tasaDelProducto(int r)
{
    // The rate starts at 0 and is replaced only by a positive one, so a line without a tax type,
    // or with one not found, is left at 0.
    PonCelda(r, cPorIva, QStringLiteral("0"));
    const int tipo = MenuModulo::ValLargo(Celda(r, cClaveIva));
    if (tipo <= 0) return;
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT TII_Porcentaje FROM GEN_TipoImpuesto WHERE TII_Clave = ?"), {tipo});
    if (rs.eof()) return;
    const Decimal tasa = MenuModulo::NzDecimal(rs.value(0));
    if (tasa > Decimal()) PonCelda(r, cPorIva, tasa.toString());
}

// ---- Keys ----------------------------------------------------------------------------------------------

void EntradaCompra::TeclaEnEdicion(int& tecla)
{
    if (tecla == kEnter) {
        // A refused edit keeps the cursor on its cell: Enter moves on only from a cell it took.
        const int fila = FG.Row();
        const int col = FG.Col();
        // Ending the edit runs ValidaCelda, which leaves its answer here. It is cleared first so
        // that a refusal from an earlier edit is not taken for this one.
        CeldaRehusada = false;
        FG.TerminaEdicion();
        if (CeldaRehusada) {
            CeldaRehusada = false;
            tecla = 0;
            FG.Select(fila, col);
            ventana.FocoARejilla();
            return;
        }
        // An accepted Enter then acts as if pressed outside the edit, and is cleared afterwards
        // whatever the column did with it.
        TeclaEnRejilla(tecla);
        tecla = 0;
        return;
    }
    if (tecla == kF2 || tecla == kF3) {
        // Read before the edit is cancelled, which discards it. The cell is then empty again, as
        // BuscaProducto requires, and F2 still searches with what was typed.
        const QString texto = FG.EditText();
        const bool conTexto = tecla == kF2;
        FG.CancelaEdicion();
        tecla = 0;
        if (FG.Col() == cProd)
            BuscaProducto(conTexto, texto);
        else if (FG.Col() == cAlm)
            BuscaAlmacen(conTexto);
    }
}

void EntradaCompra::TeclaEnRejilla(int& tecla)
{
    const int fila = FG.Row();
    const int col = FG.Col();
    if (fila < 1) return;
    const bool tipeada =
        col == cAlm || col == cProd || col == cRecibido || col == cCosto || col == cPorDesc || col == cPrecioVenta;
    if (tecla == kEnter && tipeada) CalculaTotales();
    if (col == cAlm)
        teclaEnAlmacen(tecla, fila);
    else if (col == cProd)
        teclaEnProducto(tecla, fila);
    else
        teclaEnCifra(tecla, fila, col);
}

// The cursor to another column of the row, as the grid's own move would take it.
void EntradaCompra::mueveEnRenglon(int fila, int columna)
{
    // The column must be read before the Select changes it. CambioDeCelda may then move the cursor
    // again, so callers cannot count on it ending at columna.
    const int anterior = FG.Col();
    FG.Select(fila, columna);
    CambioDeCelda(fila, anterior, fila, columna);
}

// The warehouse cell: Enter checks the warehouse and goes on to the product (an empty cell below
// the first row ends the capture); Esc goes back; F2 and F3 look it up.
void EntradaCompra::teclaEnAlmacen(int& tecla, int fila)
{
    const int r = fila - 1;
    if (tecla == kEnter) {
        tecla = 0;
        if (celdaVacia(r, cAlm)) {
            if (r > 0) ventana.FocoABarra(); // the capture ends here
            return;
        }
        if (r >= LimiteRenglones) {
            MsgBox(QStringLiteral("No puede capturar MAS Productos, los renglones se agotaron. verifique los "
                                  "parametros de la ENTRADA por COMPRA"),
                   vbInformation, QStringLiteral("MENSAJE"));
            return;
        }
        // The warehouse must belong to the current company; another company's key counts as not
        // existing.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen WHERE ALM_Clave = ? AND EMP_Clave = ?"),
                         {MenuModulo::ValLargo(Celda(r, cAlm)), gEmpClave});
        if (rs.eof()) {
            MsgBox(QStringLiteral("No existe ALMACEN, verifique..."), vbInformation, QStringLiteral("MENSAJE"));
            PonCelda(r, cAlm, QStringLiteral(" "));
            ventana.FocoARejilla();
            return;
        }
        mueveEnRenglon(fila, cProd);
    } else if (tecla == kEsc) {
        tecla = 0;
        // From the first line Esc leaves the grid for the reference, or for the remarks when that
        // box is hidden. From the others it goes up only if the line has no amount.
        if (r == 0)
            c.Foco(rtxtbox1(c.Visible(rtxtbox1(kReferencia)) ? kReferencia : kObservaciones));
        else if (celdaVacia(r, cImporte))
            FG.Select(fila - 1, cAlm);
    } else if (tecla == kF2 || tecla == kF3) {
        // Worked out before tecla is cleared, as the key tells a search with text from one
        // without.
        const bool conTexto = tecla == kF2;
        tecla = 0;
        BuscaAlmacen(conTexto);
    }
}

// The product cell: Enter (or Right on a filled cell) goes on once the product is known; Esc goes
// back; F2 and F3 look it up.
void EntradaCompra::teclaEnProducto(int& tecla, int fila)
{
    const int r = fila - 1;
    if (tecla == kEnter) {
        tecla = 0;
        if (!ProductoResuelto && !productoDeCelda(r)) return;
        mueveEnRenglon(fila, cRecibido);
    } else if (tecla == kEsc) {
        tecla = 0;
        FG.Select(fila, cAlm);
    } else if (tecla == kF2 || tecla == kF3) {
        const bool conTexto = tecla == kF2;
        tecla = 0;
        BuscaProducto(conTexto, Celda(r, cProd));
    } else if (tecla == kDerecha && !celdaVacia(r, cProd)) {
        tecla = 0;
        // No lookup here: the move itself goes through columnaDejada, which checks the product if
        // still needed.
        mueveEnRenglon(fila, cRecibido);
    }
}

// The figures' cells: Enter goes on (after the discount, to the next line's warehouse), Esc goes
// back; Left in the other cells goes back.
void EntradaCompra::teclaEnCifra(int& tecla, int fila, int col)
{
    struct Paso {
        int columna, siguiente, anterior; // -1: the key does nothing there
    };
    // Enter in the quantity goes to the cost and Esc to the product. The discount's -1 is not
    // consulted for Enter, which is caught earlier because it leaves the row.
    static const Paso pasos[] = {{cRecibido, cCosto, cProd},
                                 {cCosto, cPorDesc, cRecibido},
                                 {cPorDesc, -1, cCosto},
                                 {cPrecioVenta, -1, cPorDesc}};
    for (const Paso& p : pasos) {
        if (p.columna != col) continue;
        if (tecla == kEnter && col == cPorDesc) {
            tecla = 0;
            // The capture goes on at the next line's warehouse.
            AjustaRenglones(fila + 1);
            FG.Select(fila + 1, cAlm);
        } else if (tecla == kEnter && p.siguiente >= 0) {
            tecla = 0;
            mueveEnRenglon(fila, p.siguiente);
        } else if (tecla == kEsc) {
            tecla = 0;
            mueveEnRenglon(fila, p.anterior);
        }
        return;
    }
    if (tecla == kIzquierda && col > cAlm) {
        tecla = 0;
        mueveEnRenglon(fila, col - 1);
    }
}

// ---- Lookups ----------------------------------------------------------------------------------------------

void EntradaCompra::BuscaAlmacen(bool conTexto)
{
    const int r = RenglonActual();
    if (r < 0) return;
    LocalizarCampos l = CamposBusqueda(QStringLiteral("Catálogo de ALMACENES"), QStringLiteral("INV_Almacen"),
                                       QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), 2);
    l.FldFind = 1;
    l.FldFiltro = QStringLiteral("EMP_Clave = ?");
    l.FldFiltroValores = {gEmpClave};
    // The lookup window takes the focus from the grid, and the cell checks must not run for that.
    // It is lowered afterwards in case no event used it up.
    OmiteRevision = true;
    const QString clave = ve().Localiza(l, conTexto ? Celda(r, cAlm).trimmed() : QString());
    OmiteRevision = false;
    // Leaving the lookup without a valid key keeps the cell, the locks and the change mark as they
    // were.
    if (MenuModulo::ValLargo(clave) <= 0) return;
    PonCelda(r, cAlm, u' ' + QString::number(MenuModulo::ValLargo(clave)));
    HuboCambios = true;
    barraEdicion();
    // A line of the order keeps its product and cost; a line added by hand takes them typed.
    FG.setColLocked(cAlm, true);
    const bool deLaOrden = valorCelda(r, cPorRec) > kMinimo() && valorCelda(r, cCosto) > kMinimo();
    // Locks apply to the whole column, so they are set again for the line whose warehouse was just
    // chosen.
    FG.setColLocked(cProd, deLaOrden);
    FG.setColLocked(cCosto, deLaOrden);
    ventana.FocoARejilla();
}

void EntradaCompra::BuscaProducto(bool conTexto, const QString& texto)
{
    const int r = RenglonActual();
    // A code once given stays: the lookup fills an empty cell only.
    if (r < 0 || !celdaVacia(r, cProd)) return;
    OmiteRevision = true;
    const QString clave = ve().Localiza(BusquedaProducto(), conTexto ? texto.trimmed() : QString()).trimmed();
    OmiteRevision = false;
    ventana.FocoARejilla();
    if (clave.isEmpty()) return;
    PonCelda(r, cProd, clave);
    HuboCambios = true;
    barraEdicion();
    // The chosen code takes the same path as a typed one, which fills in the description and tax
    // type.
    if (!productoDeCelda(r)) return;
    FG.Select(r + 1, cRecibido);
    CalculaTotales();
}

// ---- Row deletion ----------------------------------------------------------------------------------------

void EntradaCompra::AntesDeBorrarRenglon(int fila, bool& cancelar)
{
    // The grid never deletes by itself: the window keeps its rows and their count.
    cancelar = true;
    const int r = fila - 1;
    if (r < 0 || FG.Col() != cAlm) return;
    // A blank line can go only when the next one has a warehouse, which closes a gap; blank lines
    // at the end stay.
    if (!tieneAlmacen(r) && !(r + 1 < Renglones() && tieneAlmacen(r + 1))) return;
    if (MsgBox(QStringLiteral("Desea BORRAR el RENGLON ?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("ENTRADA POR COMPRA")) == vbNo) {
        ventana.FocoARejilla();
        return;
    }
    // Emptied while r still names this line; after the removal, r is the line that was below.
    VaciaRenglon(r);
    FG.RemoveItem(fila);
    // A new row replaces the one removed, so the grid keeps its number of rows.
    FG.AddItem();
    if (NumRenglones > 0) --NumRenglones;
    HuboCambios = true;
    barraEdicion();
    CalculaTotales();
}

} // namespace talvero
