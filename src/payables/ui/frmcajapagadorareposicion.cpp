// frmCajaPagadoraReposicion: the window "Reposición de Caja Pagadora" (menu CAJAREPOSICION).
#include "payables/ui/frmcajapagadorareposicion.h"

#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/ui/eleccion_en_rejilla.h"
#include "payables/pagos_revision.h"

namespace talvero {

namespace {

// The first row whose amount is empty or zero, or one added at the end.
int renglonLibreCPR(FlexGrid* g)
{
    // A row is judged by the amount in column 1, not by its day, and row 0 is skipped because it
    // holds the headings.
    for (int r = 1; r < g->Rows(); ++r)
        if (!(PagosRevision::ImporteDe(g->TextMatrix(r, 1)) > Decimal())) return r;
    // With 22 rows and rows 1 to 21 taken, the grid grows to 23 and row 22 is handed out.
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

// Takes a row out, keeping the grid at its least rows.
void quitaRenglonCPR(FlexGrid* g, int renglon)
{
    g->RemoveItem(renglon);
    if (g->Rows() < VentanaGeneraPago::kFilasMinimas) g->setRows(VentanaGeneraPago::kFilasMinimas);
}

} // namespace

// The base constructor has to leave fg and fgPagados made, since both are hooked up right here.
frmCajaPagadoraReposicion::frmCajaPagadoraReposicion(QWidget* parent)
    : VentanaGeneraPago(PagosGeneracion::ClasePago::Reposicion, parent)
{
    // A double click, or Enter for the keyboard, moves the day of the current row.
    EligeConDobleClicOEnter(fg, this, [this] { eligeDia(); });
    EligeConDobleClicOEnter(fgPagados, this, [this] { quitaDia(); });
}

void frmCajaPagadoraReposicion::CargaDocumentos()
{
    const QList<PagosGeneracion::RenglonPago> dias = PagosGeneracion::DiasPorReponer();
    // Cutting the grid down to its heading row first drops the old days, which a plain resize
    // would leave in place.
    fg->setRows(1);
    // 40 days ask for 42 rows: the headings, rows 1 to 40 and an empty row 41.
    fg->setRows(std::max<int>(kFilasMinimas, int(dias.size()) + 2));
    for (int i = 0; i < dias.size(); ++i) {
        fg->setTextMatrix(i + 1, 0, dias.at(i).dia);
        fg->setTextMatrix(i + 1, 1, dias.at(i).importe);
    }
    fg->Select(1, 0);
}

// Only copies: the row of fg stays until the caller takes it out. A day is recognised by its text
// in column 0, and the total is summed again on both ways out.
bool frmCajaPagadoraReposicion::AgregaDocumento(int renglon)
{
    const QString dia = fg->TextMatrix(renglon, 0);
    for (int r = 1; r < fgPagados->Rows(); ++r)
        if (fgPagados->TextMatrix(r, 0) == dia) {
            MsgBox(QStringLiteral("El Documento ya esta agregado."), vbInformation, diferencias().titulo);
            sumaTotal();
            return false;
        }
    const int libre = renglonLibreCPR(fgPagados);
    fgPagados->setTextMatrix(libre, 0, dia);
    fgPagados->setTextMatrix(libre, 1, fg->TextMatrix(renglon, 1));
    sumaTotal();
    return true;
}

void frmCajaPagadoraReposicion::eligeDia()
{
    const int renglon = fg->Row();
    if (llenando_ || !fg->isEnabled() || renglon < 1 ||
        !(PagosRevision::ImporteDe(fg->TextMatrix(renglon, 1)) > Decimal()))
        return;
    // The result is not looked at: a refused day already stands on the right, so its row leaves fg
    // in either case.
    AgregaDocumento(renglon);
    quitaRenglonCPR(fg, renglon);
    // The same index now holds the following day, so repeated Enter moves consecutive days. The
    // minimum keeps the index inside the grid when the last row was taken.
    fg->Select(std::min(renglon, fg->Rows() - 1), 0);
}

void frmCajaPagadoraReposicion::QuitaDocumento(int renglon)
{
    if (renglon < 1 || !(PagosRevision::ImporteDe(fgPagados->TextMatrix(renglon, 1)) > Decimal())) return;
    if (MsgBox(QStringLiteral("¿Desea quitar el documento de la lista de pagados?"),
               vbYesNo + vbQuestion + vbDefaultButton2, diferencias().titulo) == vbYes) {
        // The day goes to the first free row of fg, not back to its old place. Both cells are
        // copied before the removal, which shifts the rows of fgPagados.
        const int libre = renglonLibreCPR(fg);
        fg->setTextMatrix(libre, 0, fgPagados->TextMatrix(renglon, 0));
        fg->setTextMatrix(libre, 1, fgPagados->TextMatrix(renglon, 1));
        quitaRenglonCPR(fgPagados, renglon);
    }
    sumaTotal();
}

void frmCajaPagadoraReposicion::quitaDia()
{
    // A stored replenishment's days stay as stored: its grids are locked while it is shown.
    if (llenando_ || !fgPagados->isEnabled()) return;
    QuitaDocumento(fgPagados->Row());
}

void frmCajaPagadoraReposicion::vaciaRejillas()
{
    for (FlexGrid* g : {fg, fgPagados}) {
        g->setRows(1);
        g->setRows(kFilasMinimas);
        g->Select(1, 0);
    }
}

void frmCajaPagadoraReposicion::muestraRenglones(const QList<PagosGeneracion::RenglonPago>& renglones)
{
    vaciaRejillas();
    fgPagados->setRows(std::max<int>(kFilasMinimas, int(renglones.size()) + 2));
    for (int i = 0; i < renglones.size(); ++i) {
        fgPagados->setTextMatrix(i + 1, 0, renglones.at(i).dia);
        fgPagados->setTextMatrix(i + 1, 1, renglones.at(i).importe);
    }
}

QList<PagosGeneracion::RenglonPago> frmCajaPagadoraReposicion::renglonesPago() const
{
    QList<PagosGeneracion::RenglonPago> l;
    // Blank rows go out too, with empty day and amount, so whoever uses the list has to expect
    // them.
    for (int r = 1; r < fgPagados->Rows(); ++r) {
        PagosGeneracion::RenglonPago p;
        p.dia = fgPagados->TextMatrix(r, 0);
        p.importe = fgPagados->TextMatrix(r, 1);
        l.append(p);
    }
    return l;
}

// The enabled state is more than looks: eligeDia and quitaDia read it to decide whether a day may
// move.
void frmCajaPagadoraReposicion::habilitaRejillas(bool habilitar)
{
    fg->setEnabled(habilitar);
    fgPagados->setEnabled(habilitar);
}

} // namespace talvero
