// The lines grid's engine: the two rows of its table of differences, the cursor's moves, the keys
// while a cell is typed and on the grid, and the commit checks of quantity, price and product.
#include "requests/rejilla_renglones.h"

#include "core/documento/documentocaptura.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/session.h"

namespace talvero {

namespace {

const QString kError = QStringLiteral("ERROR");

// 0.01 is the lowest price accepted: 0.005 counts as missing.
bool precioFalta(const Decimal& precio)
{
    return precio < *Decimal::parse(u"0.01");
}

void faltaPrecio()
{
    MsgBox(QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto..."), vbCritical, kError);
}

void faltaCantidad()
{
    MsgBox(QStringLiteral("Debe de especificar la CANTIDAD a solicitar..."), vbCritical, kError);
}

} // namespace

// ---- The table of differences ------------------------------------------------------------------

const DiferenciasRejilla& DiferenciasRejilla::Solicitud()
{
    // Built on the first call and kept until the program ends. The engine holds only a reference
    // to the table, so a temporary would not do.
    static const DiferenciasRejilla d = [] {
        DiferenciasRejilla r;
        r.cantidadEnUltima = true;
        return r;
    }();
    return d;
}

const DiferenciasRejilla& DiferenciasRejilla::OrdenEnergeticos()
{
    static const DiferenciasRejilla d = [] {
        DiferenciasRejilla r;
        r.derechaComoEnter = true;
        r.codigoEstricto = true;
        return r;
    }();
    return d;
}

// The grid, the columns and the differences are kept by reference and must outlive the engine;
// only the actions are its own. Apart from fijaSalto and buscaCuenta, the actions are called
// without a test for empty, so the document must supply them.
RejillaRenglones::RejillaRenglones(RejillaDocumento& rejilla, const ColumnasSolicitud& columnas,
                                   const DiferenciasRejilla& diferencias, AccionesRejilla acciones)
    : FG(rejilla), col(columnas), d(diferencias), a(std::move(acciones))
{
}

// ---- Where the cursor goes ----------------------------------------------------------------------

bool RejillaRenglones::salta(int columna) const
{
    return FG.ColHidden(columna) || a.saltaColumna(columna);
}

void RejillaRenglones::fijaSalto() const
{
    if (a.fijaSalto) a.fijaSalto();
}

int RejillaRenglones::ColumnaSiguiente(int columna) const
{
    // From column 3, with 4 hidden and 6 the last, the answer is 5. Getting the same column back
    // means there is nowhere further to go.
    const int ultima = a.ultimaColumna();
    for (int k = columna + 1; k <= ultima && k < col.total; ++k)
        if (!salta(k)) return k;
    return columna;
}

int RejillaRenglones::ColumnaAnterior(int columna) const
{
    for (int k = columna - 1; k >= 0; --k)
        if (!salta(k)) return k;
    return 0;
}

void RejillaRenglones::SiguienteRenglon(int renglon)
{
    // Rows() counts the heading row 0, so with 5 rows the last is row 4, and moving on from it
    // needs a new one.
    if (renglon + 1 >= FG.Rows()) FG.AddItem();
    FG.Select(renglon + 1, 0);
}

void RejillaRenglones::BuscaEnColumna(int columna)
{
    // Level 0 is the product and a positive level an account; a negative level makes F3 do nothing
    // in that column.
    const int nivel = RenglonesCaptura::NivelDeBusqueda(col, columna);
    if (nivel == 0)
        a.buscaProducto();
    else if (nivel > 0 && a.buscaCuenta)
        a.buscaCuenta(nivel);
}

// ---- Keys ---------------------------------------------------------------------------------------

void RejillaRenglones::TeclaEnEdicion(int& tecla)
{
    // Row and column are noted before the commit, which may move the cursor; they are compared
    // again afterwards.
    const int r = FG.Row();
    const int k = FG.Col();
    if (tecla == vbKeyF3) {
        tecla = 0;
        BuscaEnColumna(k);
        return;
    }
    // Any other key keeps its code and is left to the cell's editor, as is Right before the last
    // column.
    if (tecla != vbKeyReturn && !(tecla == vbKeyRight && k == a.ultimaColumna())) return;
    tecla = 0;
    fijaSalto();
    // The edit is committed first: a refused commit keeps the cursor in its cell.
    FG.TerminaEdicion();
    // The flag is cleared as soon as it is read, so that this refusal does not also stop the next
    // key.
    if (Rehusada) {
        Rehusada = false;
        FG.Select(r, k);
        return;
    }
    // The line's check may already have moved the cursor (to the quantity, back to the account).
    if (FG.Row() != r || FG.Col() != k) return;
    // A committed edit on the last row adds an empty one below, before finDeRenglon runs, so that
    // the document has a row to move to.
    if (r == FG.Rows() - 1) FG.AddItem();
    if (k != a.ultimaColumna()) {
        FG.Select(r, ColumnaSiguiente(k));
        return;
    }
    a.finDeRenglon(r);
}

void RejillaRenglones::TeclaEnRejilla(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (r < 1) return;
    switch (tecla) {
    case vbKeyDelete:
        tecla = 0;
        // The tests run from left to right, so the user is asked only in column 0 of a row that
        // has a code. The key is used up even when nothing is deleted.
        if (k != 0 || FG.TextMatrix(r, 0).trimmed().isEmpty() || !RenglonesCaptura::ConfirmaBorrarRenglon()) return;
        a.quitaLinea(r);
        return;
    case vbKeyF3:
        tecla = 0;
        BuscaEnColumna(k);
        return;
    case vbKeyRight:
        // In the request, Right on the last column keeps its key code and moves nothing here.
        if (!d.derechaComoEnter) {
            if (k < a.ultimaColumna()) {
                tecla = 0;
                FG.Select(r, ColumnaSiguiente(k));
            }
            return;
        }
        [[fallthrough]];
    case vbKeyReturn:
        tecla = 0;
        fijaSalto();
        // Leaving the line checks what the cells hold, since a cell passed over without typing had
        // no commit check. Quantity comes first if the table asks for it, and 0.001 is enough;
        // price is checked only when it is the last column.
        if (k == a.ultimaColumna()) {
            if (d.cantidadEnUltima &&
                GLOBALES::ValorMoneda(FG.TextMatrix(r, col.cantidad)) < *Decimal::parse(u"0.001")) {
                faltaCantidad();
                return;
            }
            if (k == col.precio && precioFalta(GLOBALES::ValorMoneda(FG.TextMatrix(r, col.precio)))) {
                faltaPrecio();
                return;
            }
            SiguienteRenglon(r);
            return;
        }
        FG.Select(r, ColumnaSiguiente(k));
        return;
    case vbKeyEscape:
        tecla = 0;
        // Steps back one cell. From column 0 of row 3 it goes to the last typed column of row 2,
        // and from row 1 it leaves for the header.
        if (k != 0) {
            FG.Select(r, ColumnaAnterior(k));
        } else if (r == 1) {
            a.alEncabezado();
        } else {
            fijaSalto();
            FG.Select(r - 1, a.ultimaColumna());
        }
        return;
    case vbKeyLeft:
        tecla = 0;
        // Moves back as Esc does, except that in the first cell of row 1 the cursor stays where it
        // is.
        if (k == 0) {
            if (r > 1) {
                fijaSalto();
                FG.Select(r - 1, a.ultimaColumna());
            }
        } else {
            FG.Select(r, ColumnaAnterior(k));
        }
        return;
    default:
        return;
    }
}

// ---- The commit of an edit ------------------------------------------------------------------------

RejillaRenglones::Revision RejillaRenglones::RevisaCelda(int renglon, int columna, const QString& texto, int capturados,
                                                         QString* codigoAceptado)
{
    // Cleared on entry, so the flag tells only about this check and not an earlier one.
    Rehusada = false;
    try {
        return revisa(renglon, columna, texto, capturados, codigoAceptado);
    } catch (const std::exception& e) {
        // An exception from the lookup ends here as a refusal, so it does not travel on into the
        // code that was committing the cell.
        a.reportaError(e);
        Rehusada = true;
        return Revision::Rehusada;
    }
}

RejillaRenglones::Revision RejillaRenglones::revisa(int renglon, int columna, const QString& texto, int capturados,
                                                    QString* codigoAceptado)
{
    // Sets the flag together with the result, so that the keys and the caller of RevisaCelda learn
    // of the same refusal.
    auto rehusa = [this] {
        Rehusada = true;
        return Revision::Rehusada;
    };
    if (columna == col.cantidad) {
        if (GLOBALES::ValorMoneda(texto) > Decimal(0)) return Revision::Cantidad;
        faltaCantidad();
        return rehusa();
    }
    if (columna == col.precio) {
        if (!precioFalta(GLOBALES::ValorMoneda(texto))) return Revision::Precio;
        faltaPrecio();
        return rehusa();
    }
    if (columna != 0) return Revision::Otra;
    if (texto.trimmed().isEmpty()) {
        // An empty code is accepted once some line is captured, and the caller is told so by
        // CodigoVacio; with none captured it is refused.
        if (capturados > 0) return Revision::CodigoVacio;
        MsgBox(QStringLiteral("Debe de especificar el código del producto...."), vbCritical, kError);
        return rehusa();
    }
    QString codigo = texto.trimmed();
    int modo = 0;
    const bool niveles = GLOBALES::ValidaCodigoNiveles(codigo, modo);
    // MuestraProducto comes last because it writes into the row: a code refused by the strict
    // rule, or left empty by the level check, does not reach it. Without the strict rule, a code
    // that fails the levels is still looked up.
    if ((d.codigoEstricto && !niveles) || codigo.isEmpty() ||
        !RenglonesCaptura::MuestraProducto(FG, col, renglon, codigo)) {
        MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
               kError);
        FG.setTextMatrix(renglon, columna, QString());
        return rehusa();
    }
    // Hands back the code as the level check left it, which may differ from the typed text, and
    // only when the product was found.
    if (codigoAceptado) *codigoAceptado = codigo;
    return Revision::Producto;
}

} // namespace talvero
