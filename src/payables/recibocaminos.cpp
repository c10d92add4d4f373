// The road-board receipt window's logic: opening, blank and loaded receipt, header boxes, modes,
// budget lines, and the save, cancellation and change through the receipts' one set of routines.
#include "payables/recibocaminos.h"

#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/claveautorizacion.h"

namespace talvero {

using namespace rsp;

namespace {
// Surrounding blanks are dropped and the rest must match dd/MM/yyyy. Empty or impossible text,
// such as 31/02/2024, gives an invalid QDate, so callers test isValid() before relying on the
// result.
QDate leeFechaCaminos(const QString& t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}
// Carga writes these over the grid by position, so their order must follow the column constants. A
// title moved without its constant would head another column's figures.
const char* const kTitulosCaminos[kColumnas] = {"U. R.",    "Prog",         "Dpto",    "Partida", "Asignado",
                                                "Ejercido", "Comprometido", "Importe", "Saldo"};
} // namespace

CapturaReciboCaminos::CapturaReciboCaminos(ControlesDocumento& controles, RejillaDocumento& rejilla,
                                           VentanaReciboCaminos& v)
    : CapturaReciboOficial(controles, rejilla, v, DiferenciasCaptura::Caminos())
{
}

// The constructor accepts just a VentanaReciboCaminos and hands it to the base class, so this
// downcast needs no run-time check.
VentanaReciboCaminos& CapturaReciboCaminos::vc() const
{
    return static_cast<VentanaReciboCaminos&>(ventana);
}

// Chooses between the two layouts. In the account-only one Partida is a line's single key; in the
// ordinary one U.R., Prog, Dpto and Partida together are the key. Column positions stay the same
// in both.
bool CapturaReciboCaminos::SoloCuenta() const
{
    return Parametros.EMP_PttosValidarSoloCuenta;
}

QDate CapturaReciboCaminos::Fecha() const
{
    return leeFechaCaminos(c.Texto(txtDato(dFecha)));
}

// The cell that tells whether a row is in use: Partida in the account-only layout, U.R. in the
// ordinary one.
QString CapturaReciboCaminos::llave(int r) const
{
    return FG.TextMatrix(r, SoloCuenta() ? cPartida : cUR).trimmed();
}

// The last line of the line loop: from line 1 down to the first with an empty key column.
int CapturaReciboCaminos::ultimoRenglon() const
{
    // With keys in rows 1 and 2 and none in row 3, r stops at 3 and the result is 2. An empty
    // first row gives 0, which DatosCompletos takes as incomplete. Rows below a gap are not
    // counted.
    int r = 1;
    while (r < FG.Rows() && !llave(r).isEmpty())
        ++r;
    return r - 1;
}

bool CapturaReciboCaminos::renglonCompleto(int r) const
{
    // The ordinary layout starts at Prog because ultimoRenglon has already required a U.R. in the
    // rows it counts. The check runs through to Saldo, so a line whose figures were never filled
    // is incomplete too.
    const int desde = SoloCuenta() ? cPartida : cProg;
    for (int col = desde; col < kColumnas; ++col)
        if (FG.TextMatrix(r, col).trimmed().isEmpty()) return false;
    return true;
}

// The digits of a key cell: U.R., Prog, Dpto and Partida are the cost-centre levels of their
// column in the ordinary layout. In the account-only layout Partida completes the account, so it
// takes the length of the account level that holds the budget item (the cost centre's second
// level when the company names none).
int CapturaReciboCaminos::largoLlave(int col) const
{
    if (SoloCuenta()) {
        if (col != cPartida) return 0;
        // The level counts from 1 and the list from 0, so level 2 reads the list's second entry. A
        // level outside the list falls back to the cost centre's second level.
        const int nivel = Parametros.EMP_PttosNivelLineaenCuenta;
        if (nivel >= 1 && nivel <= gNivelesCuenta.size()) return gNivelesCuenta.at(nivel - 1);
        return gNivelesCCosto.size() > 1 ? gNivelesCCosto.at(1) : 0;
    }
    // The grid column doubles as the cost-centre level index, which ties the order of the key
    // columns to the order of the levels. A result of 0 means no known length: Carga then sets no
    // limit and AntesDeCambiarCelda does not pad.
    return col < gNivelesCCosto.size() ? gNivelesCCosto.at(col) : 0;
}

// ---- Opening ----------------------------------------------------------------------------------------

void CapturaReciboCaminos::Carga()
{
    Recibos::PreparaDocumento(Documento, gCnn);
    for (int i = 0; i < 3; ++i) {
        // value() gives 0 for a level the company does not define, so fewer than three account
        // levels is no error here.
        LongSeg[i] = gNivelesCuenta.value(i);
        vc().LargoCaja(dCuenta1 + i, LongSeg[i]);
    }
    FG.setCols(kColumnas);
    // The keys as wide as their digits; the five figures share the rest of the grid.
    const int llaves = SoloCuenta() ? 900 : 2800;
    // The 2800 is the sum of the four key widths below, and the 900 is Partida alone. A grid of
    // 12500 twips in the ordinary layout gives (12500 - 500 - 2800) / 5 = 1840 for each figure; a
    // narrow grid stops at 1500.
    const int cifra = std::max(1500, (FG.AnchoTwips() - 500 - llaves) / 5);
    const int anchos[kColumnas] = {600, 600, 700, 900, cifra, cifra, cifra, cifra, cifra};
    for (int col = 0; col < kColumnas; ++col) {
        FG.setTextMatrix(0, col, QString::fromUtf8(kTitulosCaminos[col]));
        FG.setColWidth(col, anchos[col]);
        // Importe is the one figure a clerk types. The others are computed by FigurasRenglon and
        // DespuesDeEditar, so they stay locked.
        if (col >= cAsignado && col != cImporte) FG.setColLocked(col, true);
        // The unused keys are hidden, not removed, so the column constants hold in both layouts.
        if (col <= cDpto) FG.setColHidden(col, SoloCuenta());
    }
    for (int col = cUR; col <= cPartida; ++col)
        if (const int largo = largoLlave(col); largo > 0) FG.setColMaxLength(col, largo);
    FG.setAllowUserDelete(true);
    EsAlta = CambioEjercido = EnBaja = Acoplada = false;
    // A folio still held from before is let go ahead of Alta(), which starts the blank receipt.
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    Alta();
}

// Closing the window gives up the folio held for this workstation, so an abandoned receipt does
// not keep it.
void CapturaReciboCaminos::Descarga()
{
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    ventana.Pista(QString());
}

// ---- Blank receipt ----------------------------------------------------------------------------------

qint32 CapturaReciboCaminos::BuscaUltimo()
{
    // Derived from the next free folio: when that is 101, the last one is 100.
    return Recibos::SiguienteFolio(gCnn) - 1;
}

void CapturaReciboCaminos::LimpiaRecibo()
{
    // Relies on the box constants from dReferencia to dCuenta3 being consecutive. A box added
    // between them is emptied and enabled here too.
    for (int i = dReferencia; i <= dCuenta3; ++i) {
        c.FijaTexto(txtDato(i), QString());
        c.Habilita(txtDato(i), true);
    }
    c.FijaTexto(txtDato(dNombre), QStringLiteral(" "));
    c.Marca(chkEjercer, false);
    chkEjercer_Click();
    c.Habilita(chkEjercer, true);
    for (const QString& n : {lblCuenta, lblTotal, lblCCosto, lblTipo})
        c.FijaTexto(n, QString());
    // The key column differs by layout, so the shared clearing routine has to be told which one
    // applies.
    LimpiaComun(kRenglones, SoloCuenta() ? cPartida : cUR);
    CuentaRenglon.clear();
    // With Almacenado off, eliminaEnPantalla does nothing, so a blank receipt cannot be cancelled.
    EnBaja = Acoplada = Almacenado = false;
    ModoSolicitado = Solicitud::Ninguna;
    // Forgotten with the rest, so that DesejerceRecibo never compares a receipt's voucher with
    // that of the one shown before it.
    PolizaPrevia = {};
}

// Switches the grid's editing, not whether it is enabled; MuestraRecibo disables the grid
// separately.
void CapturaReciboCaminos::HabilitaCaptura(bool habilita)
{
    for (int i = dReferencia; i <= dCuenta3; ++i)
        c.Habilita(txtDato(i), habilita);
    FG.setEditable(habilita);
}

void CapturaReciboCaminos::SumaImportes()
{
    Decimal suma;
    // The sum ends at the first row with an empty amount: 100, 50, empty, 25 totals 150. A typed 0
    // does not end it.
    for (int r = 1; r < FG.Rows() && !FG.TextMatrix(r, cImporte).trimmed().isEmpty(); ++r)
        suma += celda(r, cImporte);
    c.FijaTexto(lblTotal, Recibos::TextoCifra(suma));
}

// ---- Loaded receipt ---------------------------------------------------------------------------------

bool CapturaReciboCaminos::MuestraRecibo(qint32 folio, qint32 referencia)
{
    ventana.Ocupado(true);
    // A reference other than zero takes precedence: the folio is then passed as 0 and the search
    // goes by reference alone. When nothing is found the method returns false with the receipt on
    // screen untouched.
    const std::optional<Recibos::DatosRecibo> leido = Recibos::CargaRecibo(
        gCnn, referencia != 0 ? 0 : folio, referencia != 0 ? QString::number(referencia) : QString());
    ventana.Ocupado(false);
    if (!leido) return false;
    // A reference already in use is not displayed from here. Its folio goes into the folio box and
    // txtFolio_LostFocus takes over, as if the clerk had typed it. The true result tells
    // txtDato_Sale to refuse the reference.
    if (referencia != 0) {
        MsgBox(QStringLiteral("La referencia ya ha sido incluida en un documento"), vbInformation, kTitulo);
        c.FijaTexto(txtFolio, QString::number(leido->folio));
        txtFolio_LostFocus();
        return true;
    }
    LimpiaRecibo();
    c.Marca(chkEjercer, false);
    // Must come after LimpiaRecibo, which enables this box again. While it is disabled,
    // txtDato_Sale skips the voucher check on the date of exercise.
    c.Habilita(chkEjercer, false);
    for (int i : {dPoliza, dTipoPol, dFechaEjercido})
        c.Habilita(txtDato(i), false);
    const Recibos::DatosRecibo& r = *leido;
    const qint32 ref = MenuModulo::ValLargo(r.referencia);
    MuestraEncabezado(r, ref > 0 ? QString::number(ref) : QString());
    // Each segment cut at its own length.
    const QStringList segmentos = r.cuenta.trimmed().split(u' ', Qt::SkipEmptyParts);
    // An account with fewer than three segments leaves the remaining boxes empty. The boxes must
    // be filled before the name is looked up, because cuentaEncabezado reads them back from the
    // screen.
    for (int i = 0; i < 3; ++i)
        c.FijaTexto(txtDato(dCuenta1 + i), segmentos.value(i).left(LongSeg[i]));
    if (!r.cuenta.trimmed().isEmpty()) c.FijaTexto(lblCuenta, ModContabilidad::NombreCuenta(cuentaEncabezado()));
    nombraTipoPoliza();
    // Row 0 holds the titles, so three lines need four rows. The grid is only enlarged here, never
    // shortened.
    if (FG.Rows() < r.renglones.size() + 1) FG.setRows(int(r.renglones.size()) + 1);
    for (int i = 0; i < r.renglones.size(); ++i) {
        const Recibos::RenglonRecibo& l = r.renglones.at(i);
        const QStringList valores{l.ur, l.prog, l.dpto, l.partida};
        for (int col = 0; col < 4; ++col)
            FG.setTextMatrix(i + 1, col, valores.at(col));
        MuestraCifras(i + 1, cAsignado, l);
    }
    SumaImportes();
    // LimpiaRecibo reset this flag, so it is worked out again from the first segment now on
    // screen.
    Acoplada = ModContabilidad::EsCuentaAcoplada(c.Texto(txtDato(dCuenta1)).trimmed());
    HabilitaCaptura(false);
    FG.Habilita(false);
    Barra().btnDEFAULT = 9;
    AplicaBarra();
    // Set at the end because LimpiaRecibo cleared Almacenado. From here the receipt counts as
    // stored and unchanged, which lets it be cancelled and stops the Down key from adding lines.
    Almacenado = true;
    HuboCambios = false;
    return true;
}

// ---- Header boxes -----------------------------------------------------------------------------------

void CapturaReciboCaminos::txtDato_GotFocus(int i)
{
    // Boxes are filled in order: entering one whose predecessor is empty sends the cursor back to
    // that predecessor. Entering an account segment may instead lead on to the grid, when that
    // segment is not typed in the header.
    ventana.Pista(QString());
    const auto requiere = [this](const QString& control, bool numerico) {
        const QString t = c.Texto(control).trimmed();
        // A numeric box counts as filled only above zero, so a folio or voucher number of 0 sends
        // the cursor back just as an empty one does.
        const bool hay = numerico ? MenuModulo::ValLargo(t) > 0 : !t.isEmpty();
        if (!hay) c.Foco(control);
        return hay;
    };
    if (i == dReferencia) {
        ventana.Pista(QStringLiteral("Capturar Recibo Oficiales Anteriores <F9>, Saldos Iniciales <F8>"));
        requiere(txtFolio, true);
    } else if (i == dCuenta2 || i == dCuenta3) {
        if (SoloCuenta()) {
            // The box's place counts from 1, so dCuenta2 is level 2. When that is the level
            // holding the budget item, the segment comes from each line's Partida and the cursor
            // goes to the grid.
            if (Parametros.EMP_PttosNivelLineaenCuenta == i - dCuenta1 + 1) {
                FG.Select(1, cPartida);
                ventana.FocoARejilla();
            } else {
                requiere(txtDato(i - 1), false);
            }
            return;
        }
        // Recomputed on entry because the first segment may have changed since. A not-coupled
        // account uses that segment alone, so the second and third boxes are skipped in favour of
        // the lines.
        Acoplada = ModContabilidad::EsCuentaAcoplada(c.Texto(txtDato(dCuenta1)).trimmed());
        if (!Acoplada) {
            FG.Select(1, cUR);
            ventana.FocoARejilla();
        } else {
            requiere(txtDato(i - 1), false);
        }
    } else if ((i >= dUnidad && i <= dCuenta1) || (i >= dPoliza && i <= dFechaEjercido)) {
        requiere(txtDato(i - 1), i - 1 == dReferencia || i - 1 == dPoliza);
    }
}

QString CapturaReciboCaminos::cuentaEncabezado() const
{
    // Segments are joined without separators, so 1101, 002 and 03 become 110100203 before
    // formatting. The later ones may be empty, which gives the account up to the level typed so
    // far.
    QString codigo;
    for (int i = dCuenta1; i <= dCuenta3; ++i)
        codigo += c.Texto(txtDato(i)).trimmed();
    return codigo.isEmpty() ? QString() : ModContabilidad::FormateaCuenta(codigo);
}

bool CapturaReciboCaminos::validaCuenta(int i)
{
    // Validates the account down to segment i. The segment is padded to its length, so 7 becomes
    // 007 at length 3, and the deeper segments are emptied because they belonged to the previous
    // account.
    c.FijaTexto(lblCuenta, QString());
    const QString t = c.Texto(txtDato(i)).trimmed();
    if (!t.isEmpty()) c.FijaTexto(txtDato(i), GLOBALES::RellenaCeros(t, LongSeg[i - dCuenta1]));
    for (int k = i + 1; k <= dCuenta3; ++k)
        c.FijaTexto(txtDato(k), QString());
    CuentaRenglon = cuentaEncabezado();
    const QString nombre = CuentaRenglon.isEmpty() ? QString() : ModContabilidad::NombreCuenta(CuentaRenglon);
    // No name means no such account: all three segments are emptied, the cursor returns to the
    // first, and false keeps the clerk from leaving the box.
    if (nombre.isEmpty()) {
        for (int k = dCuenta1; k <= dCuenta3; ++k)
            c.FijaTexto(txtDato(k), QString());
        c.Foco(txtDato(dCuenta1));
        return false;
    }
    c.FijaTexto(lblCuenta, nombre);
    // The lines' accounts begin with the header's, so a new header account makes their budget
    // figures out of date.
    for (int r = 1; r < FG.Rows() && !FG.TextMatrix(r, cUR).trimmed().isEmpty(); ++r)
        FigurasRenglon(r);
    FG.Habilita(true);
    // Starts at U.R. when the first line is blank, and at Prog when its U.R. is already there.
    FG.Select(1, SoloCuenta() ? cPartida : FG.TextMatrix(1, cUR).trimmed().isEmpty() ? cUR : cProg);
    return true;
}

void CapturaReciboCaminos::nombraTipoPoliza()
{
    const std::optional<QString> nombre = Polizas::NombreTipoPoliza(
        Polizas::TiposPolizaTipoPol(), c.Texto(txtDato(dTipoPol)).trimmed(), Polizas::kRanuraTIPPOL1);
    // A type that is not found leaves the label as it was.
    if (nombre) c.FijaTexto(lblTipo, *nombre);
}

bool CapturaReciboCaminos::txtDato_Sale(int i)
{
    // True lets the cursor leave. With the previous box still empty nothing is checked here,
    // because the clerk is being sent back to fill that one first.
    if (((i >= dUnidad && i <= dCuenta1) || (i >= dPoliza && i <= dFechaEjercido)) &&
        c.Texto(txtDato(i - 1)).trimmed().isEmpty())
        return true;
    switch (i) {
    case dReferencia: {
        const qint32 ref = MenuModulo::ValLargo(c.Texto(txtDato(dReferencia)).trimmed());
        // The lookup is made just for a new receipt. MuestraRecibo answers true when the reference
        // already belongs to a receipt, hence the negation: a reference in use keeps the cursor
        // here.
        if (ref != 0 && !c.Visible(lblActualizado) && EsAlta) return !MuestraRecibo(0, ref);
        return true;
    }
    case dNombre:
        if (c.Texto(txtDato(dNombre)).trimmed().isEmpty()) {
            c.FijaTexto(txtDato(dNombre), QStringLiteral(" "));
            c.Foco(txtDato(dFecha));
        }
        return true;
    case dFecha: {
        const QDate d = Fecha();
        // Rewrites a valid date in the receipt's form. An invalid one stays as typed, to be caught
        // by guardaEnPantalla at saving.
        if (d.isValid()) c.FijaTexto(txtDato(dFecha), FechaRecibo(d));
        return true;
    }
    case dCuenta1:
    case dCuenta2:
    case dCuenta3:
        // The second and third segments may be left empty. An empty first one still goes to
        // validaCuenta, which finds no name for it and refuses.
        if (c.Texto(txtDato(i)).trimmed().isEmpty() && i != dCuenta1) return true;
        return validaCuenta(i);
    case dTipoPol:
        if (c.Texto(txtDato(dTipoPol)).trimmed().isEmpty()) {
            // An empty type becomes D and leaves at once, without the name lookup a typed one
            // gets.
            c.FijaTexto(txtDato(dTipoPol), QStringLiteral("D"));
            return true;
        }
        c.FijaTexto(txtDato(dTipoPol), c.Texto(txtDato(dTipoPol)).trimmed().toUpper());
        nombraTipoPoliza();
        return true;
    case dFechaEjercido: {
        if (!c.Habilitado(chkEjercer)) return true;
        const qint32 numero = MenuModulo::ValLargo(c.Texto(txtDato(dPoliza)).trimmed());
        const QString tipo = c.Texto(txtDato(dTipoPol)).trimmed();
        const QDate fecha = leeFechaCaminos(c.Texto(txtDato(dFechaEjercido)));
        // The voucher is looked up only when number, type and date are all present; a partial set
        // lets the cursor through.
        if (numero <= 0 || tipo.isEmpty() || !fecha.isValid()) return true;
        c.FijaTexto(txtDato(dFechaEjercido), FechaRecibo(fecha));
        return CompruebaPolizaEjercida(numero, tipo, fecha);
    }
    default:
        return true;
    }
}

// ---- Budget lines -----------------------------------------------------------------------------------

QString CapturaReciboCaminos::CuentaDeRenglon(int r) const
{
    // With segments 5100, 01, 02 and item 2101, the account-only layout gives 51000102 followed by
    // 2101, a coupled account gives 51000102, and a not-coupled one gives 51002101.
    QString codigo = c.Texto(txtDato(dCuenta1)).trimmed();
    if (SoloCuenta() || Acoplada) codigo += c.Texto(txtDato(dCuenta2)).trimmed() + c.Texto(txtDato(dCuenta3)).trimmed();
    if (SoloCuenta() || !Acoplada) codigo += FG.TextMatrix(r, cPartida).trimmed();
    return codigo.isEmpty() ? QString() : ModContabilidad::FormateaCuenta(codigo);
}

QString CapturaReciboCaminos::CCostoDeRenglon(int r) const
{
    if (SoloCuenta()) return {};
    QString codigo =
        FG.TextMatrix(r, cUR).trimmed() + FG.TextMatrix(r, cProg).trimmed() + FG.TextMatrix(r, cDpto).trimmed();
    // For a coupled account the item belongs to the cost centre, not to the account as in
    // CuentaDeRenglon. Keys 01, 02, 003 and 2101 give 01020032101 when coupled and 0102003 when
    // not.
    if (Acoplada) codigo += FG.TextMatrix(r, cPartida).trimmed();
    return codigo.isEmpty() ? QString() : ModContabilidad::FormateaCCostoSubLinea(QString(), codigo, 0);
}

void CapturaReciboCaminos::FigurasRenglon(int r)
{
    const int desde = SoloCuenta() ? cPartida : cUR;
    // Without its full key a line has no budget to look up, so its figures are left as they are.
    for (int col = desde; col <= cPartida; ++col)
        if (FG.TextMatrix(r, col).trimmed().isEmpty()) return;
    const Recibos::FigurasPresupuesto f = Recibos::Figuras(CuentaDeRenglon(r), CCostoDeRenglon(r), Fecha());
    // Zero is written as 0 rather than left blank, because an empty cell makes a line incomplete
    // and ends the sum in SumaImportes.
    const auto muestra = [](const Decimal& d) { return d.isZero() ? QStringLiteral("0") : Recibos::TextoCifra(d); };
    FG.setTextMatrix(r, cAsignado, muestra(f.asignado));
    FG.setTextMatrix(r, cEjercido, muestra(f.ejercido));
    FG.setTextMatrix(r, cComprometido, muestra(f.comprometido));
    FG.setTextMatrix(r, cImporte, muestra(celda(r, cImporte)));
    // Assigned 1000, exercised 200, committed 300 and an amount of 150 leave 350.
    FG.setTextMatrix(r, cSaldo, Recibos::TextoSaldo(f.asignado - f.ejercido - f.comprometido - celda(r, cImporte)));
}

void CapturaReciboCaminos::RejillaRecibeFoco()
{
    const int r = std::max(1, FG.Row());
    if (SoloCuenta())
        FG.Select(r, cPartida);
    else if (FG.TextMatrix(r, cUR).trimmed().isEmpty())
        FG.Select(r, cUR);
}

void CapturaReciboCaminos::AntesDeCambiarCelda(int r, int col, int nr, int nc, bool& cancelar)
{
    // The checks run in a fixed order: empty cell, padding, repeated key, name and figures. Each
    // one relies on those before it, and a held or repeated cell stops the rest.
    if (!FG.Editable() || !FG.Habilitada() || r < 1 || nr < 1) return;
    if (retieneCeldaVacia(r, col, nr, nc, cancelar)) return;
    // Key cells padded with zeros to their level.
    if (col <= cPartida && (!SoloCuenta() || col == cPartida)) {
        // Padding comes before the comparison in claveRepetida, so that 1 and 01 in a two-digit
        // key count as the same.
        const QString t = FG.TextMatrix(r, col).trimmed();
        if (!t.isEmpty() && largoLlave(col) > 0) FG.setTextMatrix(r, col, GLOBALES::RellenaCeros(t, largoLlave(col)));
    }
    if (!FG.TextMatrix(r, cPartida).trimmed().isEmpty() && claveRepetida(r)) {
        cancelar = true;
        FG.Select(r, cPartida);
        return;
    }
    nombraRenglon(r, col, nc, cancelar);
}

// A cell that must be filled before the cursor leaves it: a line's budget item alone, or every
// figure of a line whose unit is typed (after its message). True where the cursor stays.
bool CapturaReciboCaminos::retieneCeldaVacia(int r, int col, int nr, int nc, bool& cancelar)
{
    if (SoloCuenta()) {
        // With the item empty, leaving its column or going down a row is held; moving about the
        // other columns of the same row is not.
        if (!FG.TextMatrix(r, cPartida).trimmed().isEmpty() || !(col == cPartida || nr > r) || (nc == col && nr == r))
            return false;
        if (nr != r || nc != cPartida) {
            cancelar = true;
            FG.Select(r, cPartida);
        }
        return true;
    }
    // Moves to the left or upwards are free, so a clerk can go back and correct. An empty U.R.
    // does not hold the cursor either, since that is how the lines end.
    const bool derechaOAbajo = nc > col || nr > r;
    if (FG.Rows() < 2 || col == cUR || !derechaOAbajo || col > cImporte || !FG.TextMatrix(r, col).trimmed().isEmpty() ||
        FG.TextMatrix(r, cUR).trimmed().isEmpty())
        return false;
    MsgBox(QStringLiteral("Debe llenar todos los datos"), vbInformation, QStringLiteral("CONTROL PRESUPUESTAL"));
    cancelar = true;
    ventana.FocoARejilla();
    return true;
}

// The same unit, program, department and budget item twice: told, and the row's item and figures
// emptied.
bool CapturaReciboCaminos::claveRepetida(int r)
{
    const auto clave = [this](int k) {
        return QStringList{FG.TextMatrix(k, cUR).trimmed(), FG.TextMatrix(k, cProg).trimmed(),
                           FG.TextMatrix(k, cDpto).trimmed(), FG.TextMatrix(k, cPartida).trimmed()};
    };
    const QStringList propia = clave(r);
    for (int k = 1; k < FG.Rows(); ++k) {
        const QStringList otra = clave(k);
        // Comparison ends at the first line without its key, the same gap that ends the receipt's
        // lines. In the account-only layout the first three parts do not tell lines apart and the
        // item decides.
        if (otra.at(3).isEmpty() || (!SoloCuenta() && otra.at(0).isEmpty())) break;
        if (k == r || otra != propia) continue;
        MsgBox(QStringLiteral("No puede incluir dos registros con el mismo centro de costo"),
               vbOKCancel + vbInformation, QStringLiteral("ERROR DE CAPTURA"));
        // U.R., Prog and Dpto are kept, so only the item has to be typed again.
        for (int e = cPartida; e < kColumnas; ++e)
            FG.setTextMatrix(r, e, QString());
        return true;
    }
    return false;
}

// The name of the line, then its figures once its keys are filled; keys that name nothing keep the
// cursor and empty what follows them.
void CapturaReciboCaminos::nombraRenglon(int r, int col, int nc, bool& cancelar)
{
    QString nombre;
    CuentaRenglon = CuentaDeRenglon(r);
    if (SoloCuenta()) {
        if (!FG.TextMatrix(r, cPartida).trimmed().isEmpty()) nombre = ModContabilidad::NombreCuenta(CuentaRenglon);
    } else {
        const QString cc = CCostoDeRenglon(r);
        if (!cc.isEmpty()) nombre = ModContabilidad::NombreCCosto(cc);
    }
    c.FijaTexto(lblCCosto, nombre);
    if (!nombre.isEmpty()) {
        // The figures are read again only when leaving a key column. After an amount is typed,
        // DespuesDeEditar works out the balance from the figures already in the row.
        if (col < cAsignado) FigurasRenglon(r);
    } else if (!SoloCuenta() && nc > col && col <= cPartida) {
        cancelar = true;
        for (int e = cAsignado; e < kColumnas; ++e)
            FG.setTextMatrix(r, e, QString());
        // Keys to the right depended on the one just refused: leaving U.R. empties Prog, Dpto and
        // Partida, while leaving Partida empties none.
        for (int e = std::max(col + 1, int(cProg)); e <= cPartida; ++e)
            FG.setTextMatrix(r, e, QString());
    }
}

void CapturaReciboCaminos::DespuesDeCambiarCelda(int r, int col, int nr, int nc)
{
    if (!FG.Editable() || nr < 1) return;
    if (nr > r) {
        // Going down, the cursor lands on the first empty key of the new row, or on Partida when
        // all four are filled.
        int destino = cPartida;
        if (!SoloCuenta())
            for (int k = cUR; k <= cPartida; ++k)
                if (FG.TextMatrix(nr, k).trimmed().isEmpty()) {
                    destino = k;
                    break;
                }
        FG.Select(nr, destino);
    } else if (nc > col && nc > cPartida) {
        FG.Select(nr, cImporte);
    } else if (nc >= cAsignado && nc <= cComprometido) {
        FG.Select(nr, cPartida);
    }
}

void CapturaReciboCaminos::DespuesDeEditar(int r, int col)
{
    // During a cancellation, or on the title row, an edit counts for nothing.
    if (EnBaja || r < 1) return;
    HuboCambios = true;
    if (col >= cAsignado && !FG.TextMatrix(r, col).trimmed().isEmpty())
        FG.setTextMatrix(r, col, Recibos::TextoCifra(celda(r, col)));
    if (col != cImporte) {
        // A key cell moves on by itself. From Partida the move aims at Asignado:
        // AntesDeCambiarCelda fills the figures and DespuesDeCambiarCelda then places the cursor
        // on Importe.
        if (col < cImporte) mueve(r, col, r, col + 1);
        return;
    }
    if (FG.TextMatrix(r, cImporte).trimmed().isEmpty()) {
        SumaImportes();
        return;
    }
    const Decimal saldo = celda(r, cAsignado) - celda(r, cEjercido) - celda(r, cComprometido) - celda(r, cImporte);
    if (!ModoAnterior && !ModoSaldosIniciales) {
        // Assigned 1000, exercised 600 and committed 300 leave no room for 150: the balance would
        // be -50, so the amount is emptied and the figures are read again. A balance of exactly
        // zero passes. Receipts from earlier years or opening balances skip this limit.
        if (saldo < Decimal()) {
            MsgBox(QStringLiteral("No existe presupuesto"), vbInformation, kTitulo);
            FG.setTextMatrix(r, cImporte, QString());
            FigurasRenglon(r);
            SumaImportes();
            FG.Select(r, cImporte);
            return;
        }
        FG.setTextMatrix(r, cSaldo, saldo.rounded(2).toString());
    } else {
        FG.setTextMatrix(r, cSaldo, saldo.rounded(2).toString());
    }
    SumaImportes();
    // The row is added before the cursor goes down, since r + 1 would not exist yet on the last
    // line.
    if (r == FG.Rows() - 1) FG.AddItem();
    FG.Select(r + 1, SoloCuenta() ? cPartida : cUR);
}

void CapturaReciboCaminos::TeclaEnRejilla(int& tecla)
{
    if (FG.Editando() || !FG.Editable()) return;
    const int r = FG.Row(), col = FG.Col();
    if (tecla == vbKeyReturn && r >= 2 && FG.TextMatrix(r, col).trimmed().isEmpty()) {
        // Enter on a blank key repeats the one above. Partida is left out, as two lines with the
        // same four keys are refused. The key is consumed and the cursor moves on with the usual
        // checks.
        if (!SoloCuenta() && col <= cDpto && !FG.TextMatrix(r - 1, col).trimmed().isEmpty()) {
            FG.setTextMatrix(r, col, FG.TextMatrix(r - 1, col));
            tecla = 0;
            mueve(r, col, r, col + 1);
        } else if ((SoloCuenta() && col == cPartida) || (!SoloCuenta() && col == cUR)) {
            // An empty key on a new line ends the lines: on to Guardar.
            tecla = 0;
            Barra().upGUARDAR = true;
            Barra().btnDEFAULT = 10;
            AplicaBarra();
            ventana.FocoABarra();
        }
    } else if (tecla == vbKeyDown && r == FG.Rows() - 1 && (CambioEjercido || !Almacenado)) {
        FG.AddItem();
        FG.Select(r + 1, SoloCuenta() ? cPartida : cUR);
        tecla = 0;
    }
}

void CapturaReciboCaminos::AntesDeBorrarRenglon(int r, bool& cancelar)
{
    // The grid's own deletion is always called off; BorraRenglon removes the line itself, and its
    // false result means there is nothing to total again.
    cancelar = true;
    if (!BorraRenglon(r, SoloCuenta() ? cPartida : cUR)) return;
    SumaImportes();
    ventana.FocoARejilla();
}

// A move of the cursor made by the logic, with the checks and placing a clerk's move gets.
void CapturaReciboCaminos::mueve(int r, int col, int nr, int nc)
{
    bool cancelar = false;
    AntesDeCambiarCelda(r, col, nr, nc, cancelar);
    // The check has already placed the cursor where it must stay, so selecting the target now
    // would undo that.
    if (cancelar) return;
    FG.Select(nr, nc);
    DespuesDeCambiarCelda(r, col, nr, nc);
}

// ---- Save, cancellation, change ---------------------------------------------------------------------

Recibos::DatosRecibo CapturaReciboCaminos::DelaPantalla() const
{
    Recibos::DatosRecibo d;
    d.folio = Folio();
    d.referencia = c.Texto(txtDato(dReferencia)).trimmed();
    d.unidadResp = c.Texto(txtDato(dUnidad));
    d.concepto = c.Texto(txtDato(dConcepto));
    // The blank a new receipt's name starts with is no part of a name typed after it.
    d.nombre = c.Texto(txtDato(dNombre)).trimmed();
    if (d.nombre.isEmpty()) d.nombre = QStringLiteral(" ");
    d.beneficiario = c.Texto(txtDato(dBeneficiario));
    d.fecha = Fecha();
    d.poliza = c.Texto(txtDato(dPoliza)).trimmed();
    d.tipoPol = c.Texto(txtDato(dTipoPol)).trimmed();
    d.fechaEjercido = leeFechaCaminos(c.Texto(txtDato(dFechaEjercido)));
    // The state the receipt was shown in: what its cancellation checks the stored one against.
    d.estatus = c.Visible(lblBaja) ? QStringLiteral("B") : c.Visible(lblActualizado) ? QStringLiteral("A") : QString();
    d.acoplada = !SoloCuenta() && Acoplada;
    // The header account: the three segments, or the first alone for a not-coupled account.
    d.cuenta = cuentaEncabezado();
    // Agrees with CuentaDeRenglon, which takes just the first segment when the account is not
    // coupled.
    if (!SoloCuenta() && !Acoplada) d.cuenta = c.Texto(txtDato(dCuenta1)).trimmed();
    d.nombreCuenta = c.Texto(lblCuenta);
    for (int r = 1; r <= ultimoRenglon(); ++r) {
        Recibos::RenglonRecibo l;
        if (!SoloCuenta()) {
            l.ur = FG.TextMatrix(r, cUR).trimmed();
            l.prog = FG.TextMatrix(r, cProg).trimmed();
            l.dpto = FG.TextMatrix(r, cDpto).trimmed();
        }
        l.partida = FG.TextMatrix(r, cPartida).trimmed();
        l.cuenta = CuentaDeRenglon(r);
        // This cost centre takes unit, program and department alone, and the item travels in its
        // own field. CCostoDeRenglon adds the item for coupled accounts. In the account-only
        // layout the three are empty and so is the cost centre.
        QString unidad = l.ur + l.prog + l.dpto;
        l.ccosto = unidad.isEmpty() ? QString() : ModContabilidad::FormateaCCostoSubLinea(QString(), unidad, 0);
        LeeCifras(r, cAsignado, l);
        d.renglones << l;
    }
    return d;
}

bool CapturaReciboCaminos::guardaEnPantalla()
{
    // An empty or unreadable date and any year up to 1900 are treated alike, as no date given.
    if (Fecha().isValid() ? Fecha().year() <= 1900 : true) {
        MsgBox(QStringLiteral("Es necesario capturar la fecha"), vbInformation, kTitulo);
        return false;
    }
    for (int r = 1; r <= ultimoRenglon(); ++r) {
        // The authorisation key is requested only after a yes, and either refusal returns to the
        // grid. One authorisation covers the whole receipt, so the loop ends at the first negative
        // amount.
        if (celda(r, cImporte) >= Decimal()) continue;
        if (MsgBox(
                QStringLiteral(
                    "Hay un importe negativo en el recibo \n Para grabarlo así, requiere Autorización \n\nContinuar  ??"),
                vbYesNo + vbQuestion, kTitulo) != vbYes ||
            !vc().PideClaveAutorizacion(c.Texto(txtFolio).trimmed())) {
            ventana.FocoARejilla();
            return false;
        }
        break;
    }
    // A refused or failed save keeps the receipt on screen; a new one follows only a commit.
    if (!(SoloCuenta() ? GuardaReciboSoloCuenta() : GuardaRecibo())) return false;
    // Folio() is read after the save because the receipt may have been given another number than
    // the one first shown.
    SiguienteTrasGuardar(QStringLiteral("El recibo se guardó con el folio %1").arg(Folio()));
    return true;
}

bool CapturaReciboCaminos::GuardaRecibo()
{
    return guardaRecibo(false);
}

bool CapturaReciboCaminos::GuardaReciboSoloCuenta()
{
    return guardaRecibo(true);
}

// The two layouts' saves differ only in the account: the ordinary layout's first segment says
// whether the receipt's budget is coupled; the account-only layout has no such segment.
bool CapturaReciboCaminos::guardaRecibo(bool soloCuenta)
{
    const bool comprometido = c.Visible(lblComprometido);
    // Outside a change of exercised state, a committed receipt without a date of exercise has
    // nothing to save, and one already exercised or cancelled is not written again.
    if (!CambioEjercido) {
        if (comprometido && c.Texto(txtDato(dFechaEjercido)).trimmed().isEmpty()) return false;
        if (c.Visible(lblActualizado) || c.Visible(lblBaja)) return false;
    }
    if (!DatosCompletos()) return false;
    // A receipt from an earlier period must come with the voucher that exercised it, so the mark,
    // number, type and date are each required, with the cursor sent to the first one lacking.
    if (ModoAnterior) {
        const auto falta = [this](const char* mensaje, const QString& foco) {
            MsgBox(QString::fromUtf8(mensaje), vbInformation, kTitulo);
            c.Foco(foco);
            return false;
        };
        if (!c.Marcado(chkEjercer))
            return falta("Debe indicar los datos  de la póliza con el que se ejercio el recibo oficial", chkEjercer);
        if (c.Texto(txtDato(dPoliza)).trimmed().isEmpty())
            return falta("Debe indicar el no. de póliza con el que se ejercio el recibo oficial", txtDato(dPoliza));
        if (c.Texto(txtDato(dTipoPol)).trimmed().isEmpty())
            return falta("Debe indicar el tipo de póliza con el que se ejercio el recibo oficial", txtDato(dTipoPol));
        if (!leeFechaCaminos(c.Texto(txtDato(dFechaEjercido))).isValid())
            return falta("Debe indicar la fecha de Ejercido con el que se ejercio el recibo oficial",
                         txtDato(dFechaEjercido));
    }
    // DelaPantalla builds the accounts from this flag, so it is refreshed from the first segment
    // before either way of saving reads the screen.
    if (!soloCuenta) Acoplada = ModContabilidad::EsCuentaAcoplada(c.Texto(txtDato(dCuenta1)).trimmed());
    if (CambioEjercido) return DesejerceRecibo();
    Recibos::DatosRecibo r = DelaPantalla();
    Recibos::NombresDeCuentas(r);
    Recibos::OpcionesGuardado o;
    // Neither committed, exercised nor cancelled on screen means the receipt has not been stored
    // yet.
    o.nuevo = !comprometido && !c.Visible(lblActualizado) && !c.Visible(lblBaja);
    o.modo = ModoAnterior          ? Recibos::Modo::Anterior
             : ModoSaldosIniciales ? Recibos::Modo::SaldosIniciales
                                   : Recibos::Modo::Normal;
    o.variante = diferencias().variante;
    // The folio held for this workstation is let go just before the header takes its own.
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    if (!Recibos::GuardaRecibo(gCnn, Documento, r, o)) {
        // The folio was released before the attempt, so after a failure a new receipt takes hold
        // of one again while it stays on screen.
        if (o.nuevo) ReservaFolio(txtFolio, GLOBALES::folio::ReciboOficial);
        return false;
    }
    // Shows the folio the receipt was stored under, which guardaEnPantalla then reports.
    c.FijaTexto(txtFolio, QString::number(r.folio));
    return true;
}

bool CapturaReciboCaminos::DatosCompletos()
{
    bool completo = !c.Texto(txtFolio).trimmed().isEmpty();
    for (int i : {dReferencia, dUnidad, dConcepto, dFecha, dBeneficiario, dCuenta1})
        if (c.Texto(txtDato(i)).trimmed().isEmpty()) completo = false;
    // How much of the account is needed depends on the layout: the first two segments when
    // account-only, all three when coupled, and just the first otherwise, since the item completes
    // it.
    if (SoloCuenta()) {
        if (c.Texto(txtDato(dCuenta2)).trimmed().isEmpty()) completo = false;
    } else if (Acoplada) {
        for (int i : {dCuenta2, dCuenta3})
            if (c.Texto(txtDato(i)).trimmed().isEmpty()) completo = false;
    }
    // The voucher is examined only when the boxes above are complete, and the first box lacking
    // gets its own message and the cursor. The general message still follows at the end.
    if (completo && c.Marcado(chkEjercer)) {
        const struct {
            int caja;
            const char* mensaje;
        } poliza[] = {{dPoliza, "Debe indicar el no. de póliza con el que se ejercio el recibo oficial"},
                      {dTipoPol, "Debe indicar el tipo de póliza con el que se ejercio el recibo oficial"},
                      {dFechaEjercido, "Debe indicar la fecha ejercido con el que se ejercio el recibo oficial"}};
        for (const auto& p : poliza) {
            if (!c.Texto(txtDato(p.caja)).trimmed().isEmpty()) continue;
            MsgBox(QString::fromUtf8(p.mensaje), vbInformation, kTitulo);
            c.Foco(txtDato(p.caja));
            completo = false;
            break;
        }
    }
    const int ultimo = ultimoRenglon();
    // A receipt needs at least one line.
    if (ultimo < 1) completo = false;
    for (int r = 1; r <= ultimo; ++r)
        if (!renglonCompleto(r)) completo = false;
    if (!completo) MsgBox(QStringLiteral("Los datos estan incompletos"), vbInformation);
    return completo;
}

void CapturaReciboCaminos::eliminaEnPantalla()
{
    if (c.Visible(lblBaja) || !Almacenado) return;
    const int respuesta =
        MsgBox(QStringLiteral("Esta seguro de que desea eliminar el documento?"), vbYesNoCancel + vbQuestion);
    // A no or a cancel skips the cancellation but still goes on to clear the screen, as do a
    // success and a rejection. Only a failure returns early.
    if (respuesta == vbYes) {
        if (!SoloCuenta()) Acoplada = ModContabilidad::EsCuentaAcoplada(c.Texto(txtDato(dCuenta1)).trimmed());
        // While this is set DespuesDeEditar ignores the grid; it is dropped as soon as the
        // cancellation returns, whatever the outcome.
        EnBaja = true;
        Recibos::DatosRecibo r = DelaPantalla();
        QString motivo;
        const Recibos::Resultado hecho = Recibos::CancelaRecibo(gCnn, r, &motivo, *diferencias().variante);
        EnBaja = false;
        if (hecho == Recibos::Resultado::Rechazado && !motivo.isEmpty()) MsgBox(motivo, vbInformation, kTitulo);
        if (hecho == Recibos::Resultado::Fallido) return; // the receipt stays on screen
    }
    LimpiaRecibo();
    c.FijaTexto(txtFolio, QString());
    Barra().btnDEFAULT = 9;
    AplicaBarra();
}

bool CapturaReciboCaminos::DesejerceRecibo()
{
    const QString numero = c.Texto(txtDato(dPoliza)).trimmed(), tipo = c.Texto(txtDato(dTipoPol)).trimmed();
    const QDate fecha = leeFechaCaminos(c.Texto(txtDato(dFechaEjercido)));
    // The undo goes ahead only when number, type and date have all been emptied. Values equal to
    // the previous voucher are refused silently, as nothing changed; a different one, say 121 in
    // place of 120, gets the message first.
    if (!numero.isEmpty() || !tipo.isEmpty() || fecha.isValid()) {
        if (MenuModulo::ValLargo(numero) != PolizaPrevia.numero || tipo != PolizaPrevia.tipo ||
            fecha != PolizaPrevia.fecha)
            MsgBox(QStringLiteral(
                       "Si desea ejercer el recibo con otra póliza, primero debe cancelar el cheque y despues volver a "
                       "ejercer."),
                   vbInformation, kTitulo);
        return false;
    }
    if (c.Visible(lblBaja)) return false;
    Recibos::DatosRecibo r = DelaPantalla();
    r.poliza.clear();
    r.tipoPol.clear();
    r.fechaEjercido = {};
    // The undo starts from an exercised receipt, so that state is stated here whatever label is
    // showing.
    r.estatus = QStringLiteral("A");
    Recibos::NombresDeCuentas(r);
    // The undo's loop looks at each line's program.
    QList<Recibos::RenglonRecibo> lineas;
    for (const Recibos::RenglonRecibo& l : r.renglones) {
        // The account-only layout has no program, so this stop applies just to the ordinary one;
        // without the exception no line there would be kept.
        if (!SoloCuenta() && l.prog.isEmpty()) break;
        lineas << l;
    }
    r.renglones = lineas;
    QString motivo;
    const Recibos::Resultado hecho = Recibos::DesejerceRecibo(gCnn, r, PolizaPrevia, *diferencias().variante, &motivo);
    if (hecho == Recibos::Resultado::Rechazado && !motivo.isEmpty()) MsgBox(motivo, vbInformation, kTitulo);
    // After a rejection or a failure CambioEjercido stays set, so saving again comes back to this
    // undo.
    if (hecho != Recibos::Resultado::Hecho) return false;
    // guardaRecibo reads the receipt's state from these labels, so they must show it as committed
    // again once the undo is done.
    c.Muestra(lblComprometido, true);
    c.Muestra(lblActualizado, false);
    CambioEjercido = false;
    return true;
}

} // namespace talvero
