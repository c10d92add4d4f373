// The movement windows' rows becoming the document's lines, and the moves of the grid's cursor.
//
// A row is typed first and becomes a line when the cursor leaves it complete: going down onto
// the empty row below the lines, or going away from a row that Ins inserted among them (made a
// line at its place, the lines below renumbered). The save makes every row that still holds a
// product a line. The line counter shows the lines (one more while an inserted row waits), Supr
// asks before it takes a line away and removes any other row without asking.
//
// The moves the user makes (keys, mouse, Tab) come here after the cursor has moved; a move the
// window makes itself (Select) raises nothing, so the handling of a move made for the user
// (Enter, Esc, a product chosen in the lookup, read-only cells passed over) is called here
// directly. On the way: a row left without a product sends the cursor back (an inserted row
// left empty goes away), a quantity of 0 left towards the right is told (a return's cannot be
// left so), a typed cost of 0 cannot be left towards the right, and a cell whose typed value
// was refused keeps the cursor.
#include "inventory/movimientoalmacen.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace mva;

namespace {

QString claveDe(int numero)
{
    return QStringLiteral("ROW%1").arg(numero);
}

int numeroDe(const QString& clave)
{
    return clave.mid(3).toInt();
}

} // namespace

// ---- Lines ------------------------------------------------------------------------------------------

std::optional<QString> MovimientoAlmacen::claveDeRenglon(int renglon) const
{
    if (renglon < 1) return std::nullopt;
    int numero = renglon - 1;
    // The rows below an inserted row still hold the lines they held before it.
    if (InsercionPendiente) {
        if (renglon == renglonInsertado_) return std::nullopt;
        if (renglon > renglonInsertado_) --numero;
    }
    const QString clave = claveDe(numero);
    for (const QString& k : Documento.ClavesDetalle())
        if (k.compare(clave, Qt::CaseInsensitive) == 0) return k;
    return std::nullopt;
}

bool MovimientoAlmacen::EsLinea(int renglon) const
{
    return claveDeRenglon(renglon).has_value();
}

int MovimientoAlmacen::CuentaRenglones(int n) const
{
    int cuenta = 0;
    for (int r = 1; r <= n + 1 && r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r)) ++cuenta;
    return cuenta;
}

void MovimientoAlmacen::AgregaRenglon(const QString& clave, int renglon)
{
    if (InsercionPendiente)
        Documento.InsertaDetalle(clave, renglon - 1);
    else
        Documento.AgregaDetalle(clave);
    llenaLinea(clave, renglon, renglon - 1);
}

// The line takes the header's key and the row's cells.
void MovimientoAlmacen::llenaLinea(const QString& clave, int renglon, int consecutivo)
{
    const QString p = variante.renglon;
    auto pon = [&](const QString& campo, const QVariant& valor) { Documento.SetCampoDetalle(clave, campo, valor); };
    QString codigo = FG.TextMatrix(renglon, 0).trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    pon(QStringLiteral("EMP_Clave"), gEmpClave);
    pon(variante.fecha, Documento.Campo(variante.fecha).ValorActual);
    pon(QStringLiteral("FOR_Clave"), Documento.Campo(QStringLiteral("FOR_Clave")).ValorActual);
    pon(variante.folio, Documento.Campo(variante.folio).ValorActual);
    pon(QStringLiteral("PRD_Codigo"), codigo);
    pon(p + QStringLiteral("Consecutivo"), consecutivo);
    pon(p + QStringLiteral("Cantidad"), QVariant::fromValue(ValorCelda(renglon, col.ColCantidad)));
    pon(p + QStringLiteral("Costo"), QVariant::fromValue(ValorCelda(renglon, col.ColCosto)));
    pon(p + QStringLiteral("Importe"), QVariant::fromValue(ValorCelda(renglon, col.ColImporte)));
    pon(p + QStringLiteral("Estatus"), QStringLiteral(""));
    for (const char* k : {"TieneLote", "TieneCaducidad", "TieneSerie"})
        pon(p + QLatin1String(k), 0);
    if (!variante.esDevolucion()) return;
    const bool enlace = Parametros.EMP_EnlaceContable;
    pon(QStringLiteral("ALM_Clave"), Almacen());
    const char* subcuentas[] = {"DRQ_SubCta", "DRQ_SSubCta", "DRQ_SSSubCta"};
    for (int i = 0; i < 3; ++i) {
        const int k = col.ColSubCta[i];
        pon(QLatin1String(subcuentas[i]), enlace && k >= 0 ? rqa::Numero(FG.TextMatrix(renglon, k)) : 0);
    }
    pon(QStringLiteral("DRQ_Cuenta"),
        enlace ? ModContabilidad::LeeCodigoDeGrid(FG, ModContabilidad::tipoCuenta, renglon, col.ColCuenta)
               : QStringLiteral("SC"));
    pon(QStringLiteral("DRQ_CCosto"),
        enlace ? ModContabilidad::LeeCodigoDeGrid(FG, ModContabilidad::tipoCCosto, renglon, col.ColCCosto)
               : QStringLiteral("SC"));
}

// A row that is already a line carries its cells' values at once.
void MovimientoAlmacen::ponValoresLinea(int renglon)
{
    if (const auto clave = claveDeRenglon(renglon)) llenaLinea(*clave, renglon, numeroDe(*clave));
}

void MovimientoAlmacen::muestraRenglones()
{
    c.FijaTexto(lblRenglones, QString::number(Documento.CountDetalle() + (InsercionPendiente ? 1 : 0)));
}

void MovimientoAlmacen::quitaRenglonDeRejilla(int renglon)
{
    rqa::QuitaFilaDeRejilla(FG, renglon, kRenglonesMinimos);
}

// The row an Ins left: a line at its place once it holds a product, else it goes.
void MovimientoAlmacen::resuelveInsercion()
{
    if (!InsercionPendiente) return;
    const int r = renglonInsertado_;
    if (r >= 1 && r < FG.Rows() && !EsRenglonVacio(r))
        AgregaRenglon(claveDe(r - 1), r);
    else
        quitaRenglonDeRejilla(r);
    InsercionPendiente = false;
    renglonInsertado_ = -1;
    muestraRenglones();
}

// The grid emptied: nothing waits, and a document never stored keeps no line of what was typed.
void MovimientoAlmacen::reiniciaLineas()
{
    InsercionPendiente = false;
    renglonInsertado_ = -1;
    rechazada_.reset();
    if (Documento.DocumentoGuardado()) return;
    const QStringList claves = Documento.ClavesDetalle();
    for (auto it = claves.crbegin(); it != claves.crend(); ++it)
        Documento.EliminaDetalle(*it, numeroDe(*it));
}

void MovimientoAlmacen::AgregaRenglones()
{
    resuelveInsercion();
    // The rows with a product in grid order are the lines 0, 1, 2...: each becomes or stays the
    // line of its place; lines left over (their rows gone) go.
    int n = 0;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        const QString clave = claveDe(n);
        Documento.AgregaDetalle(clave);
        llenaLinea(clave, r, n);
        ++n;
    }
    const QStringList claves = Documento.ClavesDetalle();
    for (auto it = claves.crbegin(); it != claves.crend(); ++it)
        if (numeroDe(*it) >= n) Documento.EliminaDetalle(*it, numeroDe(*it));
    muestraRenglones();
}

// ---- Moves of the cursor -------------------------------------------------------------------------------

void MovimientoAlmacen::MueveA(int renglon, int columna)
{
    const int a = FG.Row();
    const int b = FG.Col();
    while (renglon >= FG.Rows())
        FG.AddItem();
    FG.Select(renglon, columna);
    CambioDeCelda(a, b, renglon, columna);
}

void MovimientoAlmacen::CambioDeCelda(int a, int b, int R, int C)
{
    if (OmitirEvento || a < 1 || R < 1 || a >= FG.Rows() || R >= FG.Rows()) return;
    // A refused value keeps the cursor in its cell.
    if (rechazada_ && *rechazada_ == std::pair{a, b}) {
        rechazada_.reset();
        FG.Select(a, b);
        return;
    }
    rechazada_.reset();
    const bool sinProducto = EsRenglonVacio(a);
    if (b == 0 && sinProducto && dejaRenglonSinProducto(a, R, C)) return;
    if (!sinProducto && !dejaCifra(a, b, R, C)) return;
    if (pasaCeldaFija(a, b, R, C)) return;
    if (!cambiaDeRenglon(a, b, R, sinProducto)) return;
    pistaDeCelda(FG.Row(), FG.Col());
}

// A row left without a product: an inserted one goes; from any other the cursor may only go up.
// False where the cursor goes up, the move going on.
bool MovimientoAlmacen::dejaRenglonSinProducto(int a, int R, int C)
{
    if (InsercionPendiente && a == renglonInsertado_) {
        resuelveInsercion();
        if (R > a)
            FG.Select(R - 1, C);
        else if (R == a)
            FG.Select(a, 0);
        pistaDeCelda(FG.Row(), FG.Col());
        return true;
    }
    if (R < a) return false;
    FG.Select(a, 0);
    return true;
}

// A quantity or cost cell left: a quantity of 0 left towards the right changes only the cost (a
// return's cannot be left so), a typed cost of 0 cannot be left towards the right; otherwise the
// line's amount and the totals follow. False where the cursor stays.
bool MovimientoAlmacen::dejaCifra(int a, int b, int R, int C)
{
    const bool haciaLaDerecha = R == a && C > b;
    if (b == col.ColCantidad && haciaLaDerecha && ValorCelda(a, b).isZero()) {
        MsgBox(QStringLiteral("No se han capturado unidades, por lo tanto, solo será modificado el costo del producto"),
               vbInformation,
               variante.esDevolucion() ? QStringLiteral("UNIDADES") : QStringLiteral("Mensaje del sistema"));
        if (variante.esDevolucion()) {
            FG.Select(a, b);
            return false;
        }
    }
    if (b == col.ColCosto && haciaLaDerecha && columnaEditable(b) && ValorCelda(a, b).isZero()) {
        FG.Select(a, b);
        return false;
    }
    if (b == col.ColCantidad || b == col.ColCosto) {
        importeRenglon(a);
        ponValoresLinea(a);
        CalculaTotales();
    }
    return true;
}

// A read-only cell is passed over in the direction of travel (right wraps to the next row): true
// where the cursor went on past it.
bool MovimientoAlmacen::pasaCeldaFija(int a, int b, int R, int C)
{
    const int paso = R == a ? (C > b ? 1 : C < b ? -1 : 0) : (R < a && C > b ? -1 : 0);
    if (paso == 0 || (columnaEditable(C) && !FG.ColHidden(C))) return false;
    int r = R, k = C + paso;
    if (k >= FG.Cols()) {
        r = R + 1;
        k = 0;
    } else if (k < 0) {
        k = 0;
    }
    while (r >= FG.Rows())
        FG.AddItem();
    FG.Select(r, k);
    CambioDeCelda(R, C, r, k);
    return true;
}

// A move to another row: up, an inserted row is settled and an empty row beyond the next line's
// goes; down, rows are completed one after another (false: the cursor stays), and a move to the
// empty row makes the lines of the rows typed above it.
bool MovimientoAlmacen::cambiaDeRenglon(int a, int b, int R, bool sinProducto)
{
    if (R < a) {
        if (InsercionPendiente && a == renglonInsertado_)
            resuelveInsercion();
        else if (sinProducto && a - 1 > Documento.CountDetalle() && !InsercionPendiente)
            quitaRenglonDeRejilla(a);
        return true;
    }
    if (R == a) return true;
    if (sinProducto || FG.TextMatrix(a, 1).trimmed().isEmpty()) {
        FG.Select(a, b);
        return false;
    }
    if (EsRenglonVacio(R)) {
        if (InsercionPendiente) {
            resuelveInsercion();
        } else {
            // The row left and any typed row above it that is not a line yet.
            for (int r = 1; r <= a; ++r)
                if (!EsRenglonVacio(r) && !EsLinea(r)) AgregaRenglon(claveDe(r - 1), r);
        }
        muestraRenglones();
        const int siguiente = Documento.CountDetalle() + 1;
        while (siguiente >= FG.Rows())
            FG.AddItem();
        FG.Select(siguiente, 0);
    } else if (InsercionPendiente && a == renglonInsertado_) {
        resuelveInsercion();
    }
    return true;
}

} // namespace talvero
