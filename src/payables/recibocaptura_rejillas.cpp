// The official receipt window's grids: the budget lines (keys padded and named, repeated lines
// refused, budget figures fetched, the amount checked against the balance, the total kept), the
// withholdings and the invoices with their electronic-invoice files.
#include "payables/recibocaptura.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/db/connection.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/cfdi.h"

namespace talvero {

using namespace rof;

namespace {
// The key handlers take the key code by reference and set it to 0 when they have dealt with the
// key themselves; a code left unchanged is still there for the caller.
constexpr int kTeclaEnter = 13, kTeclaSupr = 46, kTeclaF3 = 114, kTeclaAbajo = 40;
// Shared by two grids: the budget lines show it for a bad account or cost centre, the withholdings
// for an unknown account.
const QString kDatosContables = QStringLiteral(
    "Los datos contables estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir");
const QString kTituloCuentas = QStringLiteral("Validacion de Cuentas contables en Recibos Oficiales");
const QString kDatosMeta = QStringLiteral(
    "Los datos de la Meta estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir");
const QString kTituloMetas = QStringLiteral("Validacion de Metas en Recibos Oficiales");
const QString kDatosActividad = QStringLiteral(
    "Los datos de la Actividad estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir");
const QString kTituloActividades = QStringLiteral("Validacion de Actividades en Recibos Oficiales");

// Does a line of this account need its cost centre, under the company's validation mode?
bool NecesitaCCosto(const QString& cuenta, int tipo)
{
    // The modes are tried in this order. Validating by account alone rules the cost centre out
    // whatever the type; the account-and-cost-centre mode lets the receipt type decide, so a type
    // that may exceed the budget needs none. Otherwise the account itself decides, and an empty
    // account needs none.
    if (Parametros.EMP_PttosValidarSoloCuenta) return false;
    if (Parametros.EMP_PttosValidarCuentayCCosto) return !Recibos::Tipo(tipo).excedePresupuesto;
    return !cuenta.isEmpty() && ModContabilidad::CuentaUsaCCosto(cuenta);
}

QString FechaCorta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
} // namespace

// The key cells of a budget line are laid out with the account in columns 0 to A-1 and the cost
// centre from A to A+C-1. The code is read from the cells on each call, so it reflects a segment
// that has just been padded.
QString CapturaRecibo::CuentaRenglon(int r) const
{
    return ModContabilidad::LeeCodigoDeGrid(FG, ModContabilidad::tipoCuenta, r, 0);
}

QString CapturaRecibo::CCostoRenglon(int r) const
{
    // In account-only mode the answer is empty even if the cells hold text, so two lines with the
    // same account then compare as equal whatever cost centre they show.
    if (C == 0 || Parametros.EMP_PttosValidarSoloCuenta) return {};
    return ModContabilidad::LeeCodigoDeGrid(FG, ModContabilidad::tipoCCosto, r, A);
}

bool CapturaRecibo::renglonVacio(int r) const
{
    // The figure columns count too: a line without keys that still shows an amount is not empty,
    // and DespuesDeCambiarCelda sends the clerk back to it instead of letting it be left
    // downwards.
    for (int col = 0; col < FG.Cols(); ++col)
        if (!FG.TextMatrix(r, col).trimmed().isEmpty()) return false;
    return true;
}

// Takes tipo 1 for the account and 2 for the cost centre; another value leaves the name empty and
// gives false. A key exists when its name is not blank.
bool CapturaRecibo::ValidarSiExisteCuenta(int renglon, int tipo)
{
    QString nombre;
    if (tipo == 1) nombre = ModContabilidad::NombreCuenta(CuentaRenglon(renglon));
    if (tipo == 2) nombre = ModContabilidad::NombreCCosto(CCostoRenglon(renglon));
    return !nombre.trimmed().isEmpty();
}

// ---- Budget lines ---------------------------------------------------------------------------------

void CapturaRecibo::FG_GotFocus()
{
    // A grid being loaded or not open to editing takes the focus without any check or cursor move.
    if (Cargando || !FG.Editable()) return;
    if (!RejillaAbierta()) {
        MsgBox(QStringLiteral("Debe indicar la fecha primero"), vbInformation, kTitulo);
        c.Foco(txtDato(dFecha));
        return;
    }
    // Goes through mueve so that the cell being left is still padded and named. The move stays on
    // its row and goes left, so neither the repeated-line check nor the missing-key check can
    // refuse it.
    if (FG.Col() != 0 && FG.Row() >= 1) mueve(FG.Row(), FG.Col(), FG.Row(), 0);
}

// The goals and activities belong to the cost centre's first segment.
QString CapturaRecibo::descripcionMeta(int r) const
{
    // Without cost-centre segments column A is no longer a cost-centre cell, so the query below
    // would be given another column's text.
    if (colMeta < 0 || C == 0) return {};
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT MET_Descripcion FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
                     {FG.TextMatrix(r, A).trimmed(), MenuModulo::ValLargo(FG.TextMatrix(r, colMeta).trimmed())});
    // A goal stored with an empty description reads the same as a goal that is not there, and
    // AntesDeCambiarCelda refuses both when moving right.
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}

// An activity is identified by cost centre, goal and its own number, so the same number under
// another goal is a different activity and changing the goal cell changes the answer.
QString CapturaRecibo::descripcionActividad(int r) const
{
    if (colActividad < 0 || C == 0) return {};
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ACT_Descripcion FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? AND "
                       "ACT_Clave = ?"),
        {FG.TextMatrix(r, A).trimmed(), MenuModulo::ValLargo(FG.TextMatrix(r, colMeta).trimmed()),
         MenuModulo::ValLargo(FG.TextMatrix(r, colActividad).trimmed())});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}

void CapturaRecibo::AntesDeCambiarCelda(int r, int col, int nr, int nc, bool& cancelar)
{
    if (Cargando || r < 1 || !FG.Editable()) return;
    // The cell is padded before the account is read on the next line, because CuentaRenglon builds
    // the code from what the cells hold at that moment.
    if (nc != col && EsColumnaClave(col)) nombraClaveDejada(r, col);
    const QString cuenta = CuentaRenglon(r);
    const bool conCC = NecesitaCCosto(cuenta, TipoActual());
    // The keys are looked at when the last one of the line is left.
    const bool mira = conCC ? EsColumnaClave(col) : col == A - 1;
    // With a cost centre, leaving any key column goes on to the checks; without one, just the last
    // account segment does. With A = 4, C = 2 and no goals, that is columns 0 to 5 in the first
    // case and column 3 in the second.
    if (!mira) return;
    // Repeated lines (the goals tell lines of one account and cost centre apart).
    if (nr != r && colMeta < 0 && !cuenta.isEmpty() && renglonRepetido(r, cuenta)) {
        cancelar = true;
        return;
    }
    // The row's goal and activity, where the line carries a cost centre.
    QString meta, actividad;
    const bool conMetas = colMeta >= 0 && conCC && C > 0;
    if (conMetas) {
        meta = descripcionMeta(r);
        actividad = descripcionActividad(r);
        // Written even when empty, so the description of a previous line does not stay on screen
        // beside this one.
        c.FijaTexto(lblMeta, meta);
        c.FijaTexto(lblActividad, actividad);
    }
    // Moving right past keys that do not exist is refused.
    if (nc > col) {
        // Each key is demanded once the destination lies past it. With A = 4, C = 2, goal in
        // column 6 and activity in 7, moving to column 4 asks for the account, to 6 also for the
        // cost centre, to 7 also for the goal and to 8 also for the activity. Moves to the left
        // are not held back, so the clerk can return to correct a key.
        const bool cuentaMala = nc >= A && (cuenta.isEmpty() || !ValidarSiExisteCuenta(r, 1));
        const bool ccMalo = conCC && nc >= A + C && C > 0 && !ValidarSiExisteCuenta(r, 2);
        const bool metaMala = conMetas && nc > colMeta && meta.isEmpty();
        const bool actividadMala = conMetas && nc > colActividad && actividad.isEmpty();
        if (cuentaMala || ccMalo || metaMala || actividadMala) {
            rehusaClaves(r, cuentaMala || ccMalo, metaMala);
            cancelar = true;
            return;
        }
    }
    // Reached for moves to the left or to another row as well, so the figures are fetched again
    // for the keys as they now stand.
    figurasRenglon(r);
}

// A key cell left: padded to its segment and named, or emptied when it holds no number above 0.
void CapturaRecibo::nombraClaveDejada(int r, int col)
{
    // The whole text must be a number: "12a" fails the conversion and the cell is emptied just as
    // for 0 or a negative value.
    const QString texto = FG.TextMatrix(r, col).trimmed();
    bool esNumero = false;
    const qint64 valor = texto.toLongLong(&esNumero);
    const QString centro = C > 0 ? FG.TextMatrix(r, A).trimmed() : QString();
    if (!esNumero || valor <= 0) {
        FG.setTextMatrix(r, col, QString());
    } else if (col < A) {
        // The cell is written before the name is looked up, since the lookup reads the cells. In a
        // level of three digits, 5 becomes 005.
        FG.setTextMatrix(r, col, GLOBALES::RellenaCeros(texto, gNivelesCuenta.at(col)));
        c.FijaTexto(lblCuentaCentroCosto, ModContabilidad::NombreCuenta(CuentaRenglon(r)));
    } else if (col < A + C) {
        // Subtracting A turns the grid column into the cost-centre segment: with A = 4, column 5
        // is segment 1.
        FG.setTextMatrix(r, col, GLOBALES::RellenaCeros(texto, gNivelesCCosto.at(col - A)));
        c.FijaTexto(lblCuentaCentroCosto, ModContabilidad::NombreCCosto(CCostoRenglon(r)));
    } else if (col == colMeta) {
        // Goals and activities are not padded, and an unknown one is merely told in the label
        // here; refusing it is left to AntesDeCambiarCelda, which knows where the cursor is
        // heading.
        const QString d = descripcionMeta(r);
        c.FijaTexto(lblCuentaCentroCosto, !d.isEmpty() ? d
                                                       : QStringLiteral("No existe la Meta ") + QString::number(valor) +
                                                             QStringLiteral(" para el Centro de costos ") + centro);
    } else if (col == colActividad) {
        const QString d = descripcionActividad(r);
        c.FijaTexto(lblCuentaCentroCosto, !d.isEmpty() ? d
                                                       : QStringLiteral("No existe la Actividad ") +
                                                             QString::number(valor) + QStringLiteral(" para la Meta ") +
                                                             FG.TextMatrix(r, colMeta).trimmed() +
                                                             QStringLiteral(" del Centro de costos ") + centro);
    }
}

// Whether another line holds row `r`'s account and cost centre: told, and the row's figures
// emptied.
bool CapturaRecibo::renglonRepetido(int r, const QString& cuenta)
{
    const QString cc = CCostoRenglon(r);
    // Lines above and below are both compared, because an earlier line may be edited to match a
    // later one. Lines without an account are passed over.
    for (int f = 1; f < FG.Rows(); ++f) {
        if (f == r) continue;
        const QString otra = CuentaRenglon(f);
        if (otra.isEmpty() || otra != cuenta || CCostoRenglon(f) != cc) continue;
        MsgBox(QStringLiteral("No puede incluir dos registros con la misma referencia de Cuenta y Centro de costo"),
               vbInformation + vbOKCancel, QStringLiteral("ERROR DE CAPTURA"));
        // The key cells keep their text so the clerk can see and correct them; the columns from
        // colAsignado to colSaldo are emptied.
        for (int x = colAsignado; x <= colSaldo; ++x)
            FG.setTextMatrix(r, x, QString());
        return true;
    }
    return false;
}

// Row `r`'s figures emptied and the first key that does not exist told (the account or cost
// centre, else the goal, else the activity); the row's first cell is next.
void CapturaRecibo::rehusaClaves(int r, bool contables, bool meta)
{
    for (int x = colAsignado; x <= colSaldo; ++x)
        FG.setTextMatrix(r, x, QString());
    // One message is shown even if several keys are wrong. The account and cost centre come first
    // because goals and activities are looked up under the cost centre.
    if (contables)
        MsgBox(kDatosContables, vbInformation, kTituloCuentas);
    else if (meta)
        MsgBox(kDatosMeta, vbInformation, kTituloMetas);
    else
        MsgBox(kDatosActividad, vbInformation, kTituloActividades);
    // The caller then cancels the pending move, so the cursor stays on the first key instead of
    // going on to the cell the clerk asked for.
    FG.Select(r, 0);
    ventana.FocoARejilla();
}

// The budget figures of a line whose keys are complete at the postable level.
void CapturaRecibo::figurasRenglon(int r)
{
    const QString cuenta = CuentaRenglon(r);
    // An account above the last level gets no figures, and the cells keep what they held.
    if (cuenta.isEmpty() || !ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta)) return;
    const bool conCC = NecesitaCCosto(cuenta, TipoActual());
    const QString cc = CCostoRenglon(r);
    if (conCC && (cc.isEmpty() || !ModContabilidad::EsUltimoNivel(cc, ModContabilidad::tipoCCosto))) return;
    // A cost centre present on the line is passed on even when the line does not need one, and the
    // figures depend on the receipt's date.
    const Recibos::FigurasPresupuesto f = Recibos::Figuras(cuenta, conCC || !cc.isEmpty() ? cc : QString(), Fecha());
    auto escribe = [this, r](int col, const Decimal& d) {
        // A zero is written as 0 and not left blank, which shows that the figure was fetched.
        FG.setTextMatrix(r, col, d.isZero() ? QStringLiteral("0") : Recibos::TextoCifra(d));
    };
    escribe(colAsignado, f.asignado);
    escribe(colEjercido, f.ejercido);
    escribe(colComprometido, f.comprometido);
    escribe(colImporte, celda(r, colImporte));
    // The amount is the exception to the written zero: a line whose amount has not been given goes
    // on looking blank.
    if (FG.TextMatrix(r, colImporte) == u"0") FG.setTextMatrix(r, colImporte, QString());
    // With 1000 assigned, 300 exercised, 200 committed and an amount of 150, the balance shown is
    // 350.
    const Decimal saldo = f.asignado - f.ejercido - f.comprometido - celda(r, colImporte);
    FG.setTextMatrix(r, colSaldo, Recibos::TextoSaldo(saldo));
}

void CapturaRecibo::DespuesDeCambiarCelda(int r, int col, int nr, int nc)
{
    if (Cargando || nr < 1 || !FG.Editable()) return;
    const QString cuenta = CuentaRenglon(r);
    const bool conCC = NecesitaCCosto(cuenta, TipoActual());
    // Down from a line without its keys goes back to them.
    if (nr > r) {
        // A wholly blank line may be left downwards; one that holds something but has no account
        // may not.
        if (cuenta.isEmpty() && !renglonVacio(r)) {
            FG.Select(r, 0);
            return;
        }
        // The account is there but its cost centre is missing, so the cursor goes to column A, the
        // first cost-centre segment, and not to the start of the line.
        if (conCC && C > 0 && CCostoRenglon(r).isEmpty() && !cuenta.isEmpty()) {
            FG.Select(r, A);
            return;
        }
    }
    const QString cuentaNueva = CuentaRenglon(nr);
    const bool conCCNueva = NecesitaCCosto(cuentaNueva, TipoActual());
    int destino = nc;
    if (nc > col) {
        // The first column past the keys this line needs. With A = 4, C = 2 and no goals, it is 6
        // when a cost centre is needed, so moving right into column 4 stays there; without one it
        // is 4 and the same move jumps to the amount.
        const int primeraLibre = conCCNueva ? ultimaClave() + 1 : A;
        // The fetched figures are not resting places: a move to the right into them, or onto the
        // balance, ends on the amount. The branch below sends a move to the left into them back to
        // the first key.
        if ((nc >= primeraLibre && nc < colImporte) || nc == colSaldo) destino = colImporte;
    } else if (nc < col && nc > (conCCNueva ? ultimaClave() : A - 1) && nc < colImporte) {
        destino = 0;
    }
    // The amount cannot be reached while nothing is assigned, unless the parameter or the mode
    // allows it. This relies on AntesDeCambiarCelda having run first, since that is where the
    // assigned figure is fetched.
    if (destino == colImporte && !Parametros.PAR_CapturaCtasSinRegEnPptos && !ModoNoValidar &&
        celda(nr, colAsignado).isZero())
        destino = 0;
    if (destino != nc) FG.Select(nr, destino);
}

void CapturaRecibo::calculaTotal(bool conRetenciones)
{
    // Lines of 1000 and 500 with withholdings of 100 and VAT of 240 give 1640; without
    // withholdings, 1740. The VAT is added in both cases, and the withholdings are taken off just
    // for receipt types that carry them.
    Decimal suma;
    for (int r = 1; r < FG.Rows(); ++r)
        suma += celda(r, colImporte);
    // The withholdings come from their total label and not from their grid, so that label must be
    // refreshed before this method is called.
    if (conRetenciones && Recibos::Tipo(TipoActual()).retenciones) suma -= GLOBALES::ValorMoneda(c.Texto(lblTotalRet));
    suma += GLOBALES::ValorMoneda(c.Texto(txtImporteIVA));
    c.FijaTexto(lblTotal, Recibos::TextoTotal(suma));
}

// A move the logic makes runs the same checks and steering as one the clerk makes.
bool CapturaRecibo::mueve(int r, int col, int nr, int nc)
{
    // On a refusal the cursor stays where the checks left it. Otherwise the cell is selected
    // before DespuesDeCambiarCelda runs, because that step may select another one.
    bool cancelar = false;
    AntesDeCambiarCelda(r, col, nr, nc, cancelar);
    if (cancelar) return false;
    FG.Select(nr, nc);
    DespuesDeCambiarCelda(r, col, nr, nc);
    return true;
}

void CapturaRecibo::DespuesDeEditar(int r, int col)
{
    if (ReciboEliminado || Cargando) return;
    HuboCambios = true;
    // Key columns are left as typed here; they are padded when mueve leaves them.
    if (col > ultimaClave() && !FG.TextMatrix(r, col).trimmed().isEmpty())
        FG.setTextMatrix(r, col, Recibos::TextoTotal(celda(r, col)));
    if (col < colImporte) {
        // One step to the right is enough after a key: the checks, the figures and the jump to the
        // amount all follow from mueve.
        if (col + 1 < FG.Cols()) mueve(r, col, r, col + 1);
        return;
    }
    // The new line is added before the cursor goes down at the end, so that there is a line to go
    // to.
    if (r == FG.Rows() - 1) FG.AddItem();
    if (col != colImporte) {
        FG.Select(r, 0);
        return;
    }
    if (FG.TextMatrix(r, colImporte).trimmed().isEmpty()) {
        calculaTotal(!ModoAnterior && !ModoSaldosIniciales);
        return;
    }
    // The two figures are added, so a line with nothing assigned but something already exercised
    // passes this check.
    if (!Parametros.PAR_CapturaCtasSinRegEnPptos && (celda(r, colAsignado) + celda(r, colEjercido)).isZero()) {
        MsgBox(
            QStringLiteral("La cuenta contable capturada, no existe, no esta en presupuestos o su presupuesto asignado "
                           "es cero(0), favor de corregir"),
            vbInformation, QStringLiteral("Verificacion de cuentas"));
        ventana.FocoARejilla();
        return;
    }
    // Worked out again from the cells, because the balance column still shows the value from
    // before this amount was typed.
    const Decimal saldo =
        celda(r, colAsignado) - celda(r, colEjercido) - celda(r, colComprometido) - celda(r, colImporte);
    if (ModoAnterior || (ModoSaldosIniciales && !ModoNoValidar)) {
        calculaTotal(false);
    } else if (saldo < Decimal() && !ModoNoValidar && !Recibos::Tipo(TipoActual()).excedePresupuesto) {
        MsgBox(QStringLiteral("No existe presupuesto ó no es suficiente "), vbInformation, kTitulo);
        FG.setTextMatrix(r, colImporte, QString());
        // The total is computed after the cell is emptied, so the refused amount does not count in
        // it.
        calculaTotal(true);
        FG.Select(r, colImporte);
        return;
    } else {
        FG.setTextMatrix(r, colSaldo, Recibos::TextoSaldo(saldo));
        calculaTotal(true);
    }
    FG.Select(std::min(r + 1, FG.Rows() - 1), 0);
}

void CapturaRecibo::TeclaEnRejilla(int& tecla)
{
    // The same key means different things inside an open edit, where Enter has to commit the text,
    // so this is settled before the grid's own keys are looked at.
    if (FG.Editando()) {
        TeclaEnEdicion(tecla);
        return;
    }
    if (!FG.Editable()) return;
    const int r = FG.Row();
    if (tecla == kTeclaF3) {
        tecla = 0;
        BuscaCuenta();
    } else if (tecla == kTeclaEnter && FG.TextMatrix(r, FG.Col()).trimmed().isEmpty()) {
        // Enter in an empty account cell copies the line above; in an empty first cell it ends the lines.
        if (FG.Col() < A && r > 1 && !FG.TextMatrix(r - 1, FG.Col()).trimmed().isEmpty() && FG.Col() > 0) {
            FG.setTextMatrix(r, FG.Col(), FG.TextMatrix(r - 1, FG.Col()));
            tecla = 0;
            // The cursor advances one segment, so repeated Enter copies the account above piece by
            // piece.
            FG.Select(r, FG.Col() + 1);
        } else if (FG.Col() == 0) {
            tecla = 0;
            // Nothing is stored at this point: Save is enabled and made the default button, and
            // the focus goes to the bar for the clerk to confirm.
            Barra().upGUARDAR = true;
            Barra().btnDEFAULT = 10; // Guardar
            AplicaBarra();
            ventana.FocoABarra();
        }
    } else if (tecla == kTeclaAbajo && r == FG.Rows() - 1 && EsAlta) {
        // Just a new receipt grows this way. The key code is left as it was, so the grid can still
        // act on it and go down.
        FG.AddItem();
    }
}

// Enter commits the edit; the line's handling then moves the cursor itself.
void CapturaRecibo::TeclaEnEdicion(int& tecla)
{
    if (tecla != kTeclaEnter) return;
    tecla = 0;
    FG.TerminaEdicion();
}

void CapturaRecibo::RetencionesTeclaEnEdicion(int& tecla)
{
    if (tecla != kTeclaEnter) return;
    tecla = 0;
    vr().Retenciones().TerminaEdicion();
}

void CapturaRecibo::AntesDeBorrarRenglon(int r, bool& cancelar)
{
    // The grid's own deletion is called off in every case, so that it does not act on top of what
    // BorraRenglon does.
    cancelar = true;
    if (!BorraRenglon(r, 0)) return;
    // The total follows the lines that stay.
    calculaTotal(!ModoAnterior && !ModoSaldosIniciales);
    ventana.FocoARejilla();
}

void CapturaRecibo::BuscaCuenta()
{
    const QString cuenta = vr().Localiza(BusquedaCuentas(30)).trimmed();
    // An empty key means the dialog was left without a choice; 0 is taken the same way and the
    // line stays untouched.
    if (cuenta.isEmpty() || cuenta == u"0") return;
    ModContabilidad::MuestraCodigoEnGrid(FG, cuenta, FG.Row(), 0, ModContabilidad::tipoCuenta);
    // The account is written without checks or figures; those run as the clerk moves across the
    // keys from the first cell.
    FG.Select(FG.Row(), 0);
    ventana.FocoARejilla();
}

// ---- Withholdings -------------------------------------------------------------------------------

void CapturaRecibo::cmdRetenciones_Click()
{
    c.Muestra(fraRetenciones, true);
    // The clerks have always started on the second line, the first staying empty unless moved up.
    vr().Retenciones().Select(std::min(2, vr().Retenciones().Rows() - 1), 0);
    vr().FocoARetenciones();
}

bool CapturaRecibo::ValidarSiExisteCuentaRet(int renglon)
{
    const QString cuenta =
        ModContabilidad::LeeCodigoDeGrid(vr().Retenciones(), ModContabilidad::tipoCuenta, renglon, 0);
    return !ModContabilidad::NombreCuenta(cuenta).trimmed().isEmpty();
}

// Leaving a withholding's cell: its account segment padded and named; at the last segment the
// account refused when repeated or unknown, and its amount formatted.
void CapturaRecibo::RetencionesAntesDeCambiarCelda(int r, int col, int nr, int nc, bool& cancelar)
{
    RejillaDocumento& g = vr().Retenciones();
    Q_UNUSED(nr);
    if (Cargando || r < 1 || !g.Editable()) return;
    const auto cuentaDe = [&g](int f) {
        return ModContabilidad::LeeCodigoDeGrid(g, ModContabilidad::tipoCuenta, f, 0);
    };
    if (nc != col && col < A) {
        const QString texto = g.TextMatrix(r, col).trimmed();
        bool esNumero = false;
        const qint64 v = texto.toLongLong(&esNumero);
        if (esNumero && v > 0) {
            g.setTextMatrix(r, col, GLOBALES::RellenaCeros(texto, gNivelesCuenta.at(col)));
            c.FijaTexto(lblCuentaRet, ModContabilidad::NombreCuenta(cuentaDe(r)));
        } else {
            g.setTextMatrix(r, col, QString());
        }
    }
    // From here on the account is taken as complete, which is why just leaving its last segment
    // goes further. With A = 4 that is column 3.
    if (col != A - 1) return;
    const QString cuenta = cuentaDe(r);
    // The first line is never compared; the others with the lines above the first without account.
    if (r > 1 && !cuenta.isEmpty()) {
        for (int f = 1; f < g.Rows(); ++f) {
            const QString otra = cuentaDe(f);
            if (otra.isEmpty()) break;
            if (f != r && otra == cuenta) {
                MsgBox(QStringLiteral("No puede incluir dos registros con la misma referencia de Cuenta"),
                       vbInformation, QStringLiteral("ERROR DE CAPTURA"));
                // The whole line is emptied here, keys included, whereas a repeated budget line
                // keeps its keys.
                for (int x = 0; x < g.Cols(); ++x)
                    g.setTextMatrix(r, x, QString());
                cancelar = true;
                return;
            }
        }
    }
    const QString nombre = cuenta.isEmpty() ? QString() : ModContabilidad::NombreCuenta(cuenta);
    c.FijaTexto(lblCuentaRet, nombre);
    // An unknown or empty account stops the move to the right, towards the amount; moves to the
    // left or within the same column are let through.
    if (nombre.trimmed().isEmpty() && nc > col) {
        cancelar = true;
        g.setTextMatrix(r, colImporteRet, QString());
        MsgBox(kDatosContables, vbInformation, kTituloCuentas);
        g.Select(r, 0);
        vr().FocoARetenciones();
        return;
    }
    if (cuenta.isEmpty() || !ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta)) return;
    const Decimal importe = GLOBALES::ValorMoneda(g.TextMatrix(r, colImporteRet));
    // An amount of zero is shown as 0, so a withholding with a valid account has a figure even
    // before one is typed.
    g.setTextMatrix(r, colImporteRet, importe.isZero() ? QStringLiteral("0") : Recibos::TextoCifra(importe));
}

// After a move of the clerk's: down from a line without its account goes back to it; up or
// down within the amounts goes to the first segment of the line reached.
void CapturaRecibo::RetencionesDespuesDeCambiarCelda(int r, int col, int nr, int nc)
{
    RejillaDocumento& g = vr().Retenciones();
    if (Cargando || nr < 1 || !g.Editable()) return;
    if (nr > r && ModContabilidad::LeeCodigoDeGrid(g, ModContabilidad::tipoCuenta, r, 0).isEmpty()) {
        g.Select(r, 0);
        return;
    }
    if (nr != r && col == colImporteRet && nc == colImporteRet) g.Select(nr, 0);
}

void CapturaRecibo::RetencionesDespuesDeEditar(int r, int col)
{
    if (ReciboEliminado || Cargando) return;
    RejillaDocumento& g = vr().Retenciones();
    HuboCambios = true;
    if (col < A) {
        // The move right runs the leaving checks, as a clerk's move does.
        bool cancelar = false;
        RetencionesAntesDeCambiarCelda(r, col, r, col + 1, cancelar);
        if (!cancelar) g.Select(r, col + 1);
        return;
    }
    if (!g.TextMatrix(r, col).trimmed().isEmpty())
        g.setTextMatrix(r, col, Recibos::TextoTotal(GLOBALES::ValorMoneda(g.TextMatrix(r, col))));
    Decimal suma;
    for (int f = 1; f < g.Rows(); ++f)
        suma += GLOBALES::ValorMoneda(g.TextMatrix(f, colImporteRet));
    // This label has to be written before calculaTotal, which reads the withholdings from it.
    c.FijaTexto(lblTotalRet, Recibos::TextoTotal(suma));
    calculaTotal(!ModoAnterior && !ModoSaldosIniciales);
    // Adding the line first guarantees that row r + 1 exists for the cursor.
    if (r == g.Rows() - 1) g.AddItem();
    g.Select(r + 1, 0);
}

void CapturaRecibo::RetencionesBorraRenglon(int r, bool& cancelar)
{
    cancelar = true;
    RejillaDocumento& g = vr().Retenciones();
    if (!g.Editable() || r < 1) return;
    if (MsgBox(QStringLiteral("Esta seguro de que desea eliminar el renglon?"), vbYesNo + vbQuestion, kTitulo) != vbYes)
        return;
    // A blank line at the end replaces the one removed, so the grid keeps its number of rows.
    g.RemoveItem(r);
    g.AddItem();
    Decimal suma;
    for (int f = 1; f < g.Rows(); ++f)
        suma += GLOBALES::ValorMoneda(g.TextMatrix(f, colImporteRet));
    c.FijaTexto(lblTotalRet, Recibos::TextoTotal(suma));
    calculaTotal(!ModoAnterior && !ModoSaldosIniciales);
    vr().FocoARetenciones();
}

// ---- Invoices -----------------------------------------------------------------------------------

const Inventario::DiferenciasMarcoFacturas& rof::DiferenciasFacturas()
{
    // Built on the first call and shared by reference afterwards. The columns are given by
    // position, in an order that differs from the enum's: fPDF is followed by fRutaXML, as here,
    // but the list must be kept in step with the table it fills.
    static const Inventario::DiferenciasMarcoFacturas d = [] {
        Inventario::DiferenciasMarcoFacturas t;
        t.col = {fFactura, fFecha,   fVencimiento, fPorIva, fRetIsr,     fImporte, fDirectorio, fUUID,           fXML,
                 fPDF,     fRutaXML, fRutaPDF,     fMoneda, fTipoCambio, fRFC,     fTotalCFDI,  kColumnasFactura};
        t.importe = &Recibos::TextoCifra;
        t.totalCfdiEnBlanco = true;
        t.marcaConRuta = true;
        t.borraDirectorio = true;
        t.soloEditable = true;
        t.tipoFactura = Recibos::kTipoFactura;
        t.empresa = 0;
        return t;
    }();
    return d;
}

Inventario::FacturaEntrada CapturaRecibo::Factura(int fila) const
{
    return marco_.Factura(fila);
}

void CapturaRecibo::MuestraFactura(int fila, const Inventario::FacturaEntrada& f)
{
    marco_.MuestraFactura(fila, f);
}

bool CapturaRecibo::FacturaDuplicada(int fila) const
{
    return marco_.FacturaDuplicada(fila);
}

void CapturaRecibo::TotalFacturas()
{
    // This sum goes to its label alone: calculaTotal does not read it, so invoices do not change
    // the receipt's total.
    const RejillaDocumento& g = vr().Facturas();
    Decimal suma;
    for (int f = 1; f < g.Rows(); ++f)
        suma += GLOBALES::ValorMoneda(g.TextMatrix(f, fImporte));
    c.FijaTexto(lblTotalFac, Recibos::TextoTotal(suma));
}

void CapturaRecibo::cmdFacturas_Click()
{
    c.Muestra(fraFacturas, true);
    // Row 1 must exist; FacturasTecla keeps it so by putting a blank line back when the last
    // invoice is deleted.
    vr().Facturas().Select(1, fFactura);
    vr().FocoAFacturas();
}

void CapturaRecibo::cmdAceptarFac_Click()
{
    // Hides the frame without checking or clearing anything; the invoices stay in their grid.
    c.Muestra(fraFacturas, false);
    ventana.FocoARejilla();
}

void CapturaRecibo::FacturasDespuesDeEditar(int fila, int col)
{
    if (Cargando || ReciboEliminado) return;
    RejillaDocumento& g = vr().Facturas();
    HuboCambios = true;
    // A refused cell keeps the cursor on its column.
    const auto rehusa = [&](const QString& mensaje) {
        // Totals the invoices itself, because the cases that return through it never reach the
        // call at the end of the method.
        MsgBox(mensaje, vbCritical, kTitulo);
        g.Select(fila, col);
        vr().FocoAFacturas();
        TotalFacturas();
    };
    const QString t = g.TextMatrix(fila, col).trimmed();
    switch (col) {
    case fFactura:
        if (t.isEmpty()) return rehusa(QStringLiteral("Debe indicar el folio de la factura."));
        break;
    case fFecha:
    case fVencimiento: {
        // Two-digit days and months are tried first, then single digits, and both are rewritten in
        // the long form: 5/3/2024 becomes 05/03/2024, while 3/15/2024 is refused because there is
        // no month 15.
        QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        if (!d.isValid())
            return rehusa(col == fFecha ? QStringLiteral("Debe indicar la fecha de la factura.")
                                        : QStringLiteral("Debe indicar la fecha de vencimiento de la factura."));
        g.setTextMatrix(fila, col, FechaCorta(d));
        break;
    }
    case fPorIva: {
        if (t.isEmpty()) return rehusa(QStringLiteral("Debe indicar el % de IVA de la factura."));
        const QString u = t.toUpper();
        // Compared in capitals, so n/a is accepted and stored as N/A, while 16% is not accepted. A
        // wrong percentage empties the cell without sending the cursor back, unlike a blank one.
        if (!QStringList{"16", "8", "0", "E", "N/A"}.contains(u)) {
            MsgBox(QStringLiteral("El porcentaje de IVA debe ser 16, 8, 0, E o N/A"), vbInformation, kTitulo);
            g.setTextMatrix(fila, col, QString());
        } else {
            g.setTextMatrix(fila, col, u);
        }
        break;
    }
    case fRetIsr:
        if (t.isEmpty()) return rehusa(QStringLiteral("Debe indicar si factura contiene retención de ISR."));
        // Whatever starts with S or s becomes Si and any other text becomes No.
        g.setTextMatrix(fila, col,
                        t.startsWith(u'S', Qt::CaseInsensitive) ? QStringLiteral("Si") : QStringLiteral("No"));
        break;
    case fImporte:
        if (GLOBALES::ValorMoneda(t) <= Decimal()) {
            // The cell is set to 0 before the refusal, which recalculates the total, so a negative
            // amount does not count in it.
            g.setTextMatrix(fila, col, QStringLiteral("0"));
            return rehusa(QStringLiteral("Debe indicar el importe de la factura."));
        }
        g.setTextMatrix(fila, col, Recibos::TextoCifra(GLOBALES::ValorMoneda(t)));
        break;
    case fDirectorio: {
        if (!t.isEmpty() && !BuscaNomDirectorio(fila)) return;
        if (MenuModulo::ValLargo(t) <= 0) {
            g.setTextMatrix(fila, col, QString());
            return rehusa(QStringLiteral("Debe indicar el no. de directorio del proveedor."));
        }
        // Tested on the directory column because the directory completes the number, VAT
        // percentage and directory that identify an invoice. A repeated one has its line reset,
        // and the total below then leaves it out.
        if (FacturaDuplicada(fila)) {
            MsgBox(QStringLiteral("La factura ya esta registrada."), vbInformation, kTitulo);
            for (int x : {fFactura, fFecha, fVencimiento, fPorIva, fRetIsr, fDirectorio, fUUID, fRutaXML, fRutaPDF,
                          fMoneda, fRFC})
                g.setTextMatrix(fila, x, QString());
            for (int x : {fImporte, fTipoCambio, fTotalCFDI})
                g.setTextMatrix(fila, x, QStringLiteral("0"));
            for (int x : {fXML, fPDF})
                g.setTextMatrix(fila, x, QStringLiteral("0"));
            g.Select(fila, fFactura);
            vr().FocoAFacturas();
        }
        break;
    }
    default:
        break;
    }
    TotalFacturas();
}

void CapturaRecibo::FacturasTecla(int& tecla)
{
    RejillaDocumento& g = vr().Facturas();
    const int fila = g.Row();
    if (tecla == kTeclaF3 && g.Col() == fDirectorio) {
        tecla = 0;
        BuscarDirectorio(fila);
    } else if (tecla == kTeclaAbajo && fila == g.Rows() - 1) {
        // The key is consumed even when no line is added, so the cursor stays on an incomplete
        // invoice.
        tecla = 0;
        if (Inventario::FacturaCompleta(Factura(fila), Parametros.PAR_XMLFactura)) {
            g.AddItem();
            g.setTextMatrix(g.Rows() - 1, fXML, QStringLiteral("0"));
            g.setTextMatrix(g.Rows() - 1, fPDF, QStringLiteral("0"));
            g.Select(g.Rows() - 1, fFactura);
        }
    } else if (tecla == kTeclaSupr && fila >= 1 && g.Editable()) {
        tecla = 0;
        // The second button, No, is the default, so a hurried Enter does not delete the invoice.
        if (MsgBox(QStringLiteral("¿Está seguro que desea eliminar la factura?"),
                   vbYesNo + vbDefaultButton2 + vbQuestion, kTitulo) != vbYes)
            return;
        g.RemoveItem(fila);
        // Rows counts the heading, so fewer than 2 means that no invoice line is left.
        if (g.Rows() < 2) {
            g.setRows(2);
            g.setTextMatrix(1, fXML, QStringLiteral("0"));
            g.setTextMatrix(1, fPDF, QStringLiteral("0"));
        }
        // Deleting row 3 leaves the cursor on row 2; deleting row 1 leaves it on row 1, never on
        // the heading.
        g.Select(std::max(1, fila - 1), fFactura);
        TotalFacturas();
        vr().FocoAFacturas();
    }
}

bool CapturaRecibo::BuscaNomDirectorio(int fila)
{
    return marco_.BuscaNomDirectorio(fila);
}

void CapturaRecibo::BuscarDirectorio(int fila)
{
    if (fila < 1) return;
    // The frame is handed the window's lookup dialog as a function. A result above 0 leads to a
    // new total; the focus returns to the invoices either way.
    if (marco_.EligeDirectorio(fila, [this](const LocalizarCampos& l) { return vr().Localiza(l); }) > 0)
        TotalFacturas();
    vr().FocoAFacturas();
}

void CapturaRecibo::cmdXML_Click()
{
    bool leido = false;
    // Two answers come back: the return value says whether to go on at all, and leido whether
    // there is a change to record and a total to refresh.
    if (!marco_.EligeXml(Folio(), leido)) return;
    if (leido) {
        HuboCambios = true;
        TotalFacturas();
    }
    vr().FocoAFacturas();
}

void CapturaRecibo::cmdPDF_Click()
{
    if (!marco_.EligePdf()) return;
    HuboCambios = true;
    vr().FocoAFacturas();
}

void CapturaRecibo::LeerArchivo(const QString& ruta, int fila)
{
    // A file that could not be read leaves the change flag and the total as they were.
    if (!marco_.LeeXml(ruta, fila, Folio())) return;
    HuboCambios = true;
    TotalFacturas();
}

} // namespace talvero
