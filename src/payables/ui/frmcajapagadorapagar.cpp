// frmCajaPagadoraPagar: the window "Caja pagadora - Pagar" (menu CAJAPAGAR).
#include "payables/ui/frmcajapagadorapagar.h"

#include "accounting/polizas.h"
#include "controls/ui/boton.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/rgenerales.h"
#include "core/ui/eleccion_en_rejilla.h"
#include "core/ui/al_abrir.h"
#include "core/ui/columnas_rejilla.h"
#include "core/ui/menumodulo_ui.h"
#include "payables/pagos_revision.h"
#include "payables/ui/rejillapagos.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {
// The window settles one day's payments by moving documents from an upper grid of pending ones to
// a lower grid of paid ones. Leaving the date box decides the starting point: a stored day fills
// the lower grid, while a day without a record clears both and lists what is pending. Both grids
// share one column layout, so documentoDe and escribe carry a row between them, hidden columns
// included. The lower grid is the source for the total, the save and the printout, and guardado_
// tells the save whether the day was already stored.
const QString kTituloPagarCaja = QString::fromUtf8(CajaPagadora::kTituloPagar);
// Must match the columns made in rejillaDocumentos and the texts listed in escribe, hidden columns
// included.
constexpr int kColumnasCP = 8;
} // namespace

frmCajaPagadoraPagar::frmCajaPagadoraPagar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCajaPagadoraPagar"));
    setWindowTitle(kTituloPagarCaja);
    construye();
    rGenerales::InstalaTeclaComoTab(this);
    EnfocaAlAbrir(this, txtFecha);
    // Form_Load: today, nothing listed until the date is left.
    txtFecha->setText(PiezasPago::Hoy());
    // Fills both grids with empty rows and sets the total to 0.00; the date just written is not
    // touched.
    LimpiarCampos();
    btnNuevo->setEnabled(false);
    resize(sizeHint());
}

frmCajaPagadoraPagar::~frmCajaPagadoraPagar() = default;

void frmCajaPagadoraPagar::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);
    auto etiqueta = [this](const QString& texto, QWidget* socio) { return EtiquetaDe(texto, socio, this); };
    txtFecha = PiezasPago::Caja(this, "txtFecha", 10, QStringLiteral("Día de los pagos (DD/MM/AAAA)"));
    txtTipo = new QComboBox(this);
    txtTipo->setObjectName(QStringLiteral("txtTipo"));
    // The position of each entry is its meaning: CargaDocumentos passes the index to Pendientes,
    // so reordering these would change what is searched.
    txtTipo->addItems({QStringLiteral("Todos"), QStringLiteral("Orden de Compra"), QStringLiteral("Recibo Oficial")});
    txtNUMERO = PiezasPago::Caja(this, "txtNUMERO", 20, QStringLiteral("Folio del documento"));
    txtBeneficiario =
        PiezasPago::Caja(this, "txtBeneficiario", 100, QStringLiteral("Parte del nombre del beneficiario"));
    btnBuscar = CreaBoton<chameleonButton>(QStringLiteral("&Buscar"), QStringLiteral("btnBuscar"), this);
    cabeza->addWidget(etiqueta(QStringLiteral("F&echa"), txtFecha), 0, 0);
    cabeza->addWidget(txtFecha, 0, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("&Tipo"), txtTipo), 1, 0);
    cabeza->addWidget(txtTipo, 1, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("F&olio"), txtNUMERO), 1, 2);
    cabeza->addWidget(txtNUMERO, 1, 3);
    cabeza->addWidget(etiqueta(QStringLiteral("No&mbre"), txtBeneficiario), 1, 4);
    cabeza->addWidget(txtBeneficiario, 1, 5);
    cabeza->addWidget(btnBuscar, 1, 6);
    cabeza->setColumnStretch(5, 1);
    txtFecha->setFixedWidth(90);
    txtNUMERO->setFixedWidth(110);

    // Both grids come from the same builder, because rows are copied from one to the other column
    // by column.
    fg = rejillaDocumentos(this, QStringLiteral("fg"));
    fgPagados = rejillaDocumentos(this, QStringLiteral("fgPagados"));
    auto* titulo1 = new QLabel(QStringLiteral("Documentos &caja:"), this);
    // As the label's buddy, the grid takes the focus when the label's Alt key is pressed.
    titulo1->setBuddy(fg);
    auto* titulo2 = new QLabel(QStringLiteral("Documentos &pagados:"), this);
    titulo2->setBuddy(fgPagados);
    raiz->addWidget(titulo1);
    raiz->addWidget(fg, 1);
    raiz->addWidget(titulo2);
    raiz->addWidget(fgPagados, 1);

    // Creates the four buttons through the pointers given by address, so it has to run before they
    // are connected.
    lblTotal = PiezasPago::Pie(this, raiz,
                               {{&btnNuevo, QStringLiteral("&Nuevo"), "btnNuevo"},
                                {&btnGrabar, QStringLiteral("&Grabar"), "btnGrabar"},
                                {&btnImprimir, QStringLiteral("&Imprimir"), "btnImprimir"},
                                {&btnSalir, QStringLiteral("&Salir"), "btnSalir"}});

    connect(txtFecha, &sText::Validar, this, [this](int, bool&) { txtFecha_Salir(); });
    // Buscar refreshes only the pending grid; the documents already chosen as paid stay.
    connect(btnBuscar, &chameleonButton::Click, this, &frmCajaPagadoraPagar::CargaDocumentos);
    connect(btnNuevo, &chameleonButton::Click, this, &frmCajaPagadoraPagar::btnNuevo_Click);
    connect(btnGrabar, &chameleonButton::Click, this, &frmCajaPagadoraPagar::btnGrabar_Click);
    connect(btnImprimir, &chameleonButton::Click, this, &frmCajaPagadoraPagar::btnImprimir_Click);
    connect(btnSalir, &chameleonButton::Click, this, [this] { PiezasPago::Cierra(this); });
    // Enter does what the double click does; in the day's list Supr too.
    EligeConDobleClicOEnter(fg, this, [this] { fg_DblClick(); });
    // Supr is added here because taking a document out is a deletion in this grid, and
    // fgPagados_DblClick asks before doing it.
    EligeConDobleClicOEnter(fgPagados, this, [this] { fgPagados_DblClick(); }, {vbKeyReturn, vbKeyDelete});
}

FlexGrid* frmCajaPagadoraPagar::rejillaDocumentos(QWidget* padre, const QString& nombre)
{
    // Cta and Referencia are hidden but not spare: they carry values that must go along with the
    // document when it is moved and saved.
    FlexGrid* g = RejillaConColumnas(padre, nombre, kFilasMinimas, false,
                                     {{QStringLiteral("Tipo"), 1700},
                                      {QStringLiteral("Año"), 700},
                                      {QStringLiteral("Folio"), 1400},
                                      {QStringLiteral("Nombre"), 7900},
                                      {QStringLiteral("Importe"), 1600},
                                      {.titulo = QStringLiteral("Cta"), .oculta = true},
                                      {.titulo = QStringLiteral("Referencia"), .oculta = true},
                                      {QStringLiteral("Envío"), 800}});
    g->setFlexSelectionMode(flexSelectionByRow);
    g->setColAlignment(4, flexAlignRightCenter);
    return g;
}

// Reads a row by column position, the inverse of escribe. The headings can mislead: the column
// titled "Folio" holds the document's referencia, and the hidden "Referencia" holds its folioDoc.
CajaPagadora::Documento frmCajaPagadoraPagar::documentoDe(const FlexGrid* g, int r)
{
    return {PagosRevision::TipoDocumento(g->TextMatrix(r, 0)),
            g->TextMatrix(r, 1),
            g->TextMatrix(r, 2),
            g->TextMatrix(r, 3),
            g->TextMatrix(r, 4),
            g->TextMatrix(r, 5),
            g->TextMatrix(r, 6),
            g->TextMatrix(r, 7)};
}

// Takes every row below the headings, blank ones too, so whoever receives the list must tell
// filled documents apart, as sumaTotal does with Lleno.
QList<CajaPagadora::Documento> frmCajaPagadoraPagar::documentosDe(const FlexGrid* g)
{
    QList<CajaPagadora::Documento> l;
    for (int r = 1; r < g->Rows(); ++r)
        l.append(documentoDe(g, r));
    return l;
}

void frmCajaPagadoraPagar::escribe(FlexGrid* g, int r, const CajaPagadora::Documento& d)
{
    // The order must stay the same as in documentoDe; swapping two entries in only one of them
    // would mix up fields each time a document moves between the grids.
    const QString textos[kColumnasCP] = {
        PagosRevision::TextoTipo(d.tipo), d.anio, d.referencia, d.nombre, d.importe, d.cta, d.folioDoc, d.folioCaja};
    for (int c = 0; c < kColumnasCP; ++c)
        g->setTextMatrix(r, c, textos[c]);
}

void frmCajaPagadoraPagar::llena(FlexGrid* g, const QList<CajaPagadora::Documento>& l)
{
    // Cutting down to the heading row first discards the old rows, so no earlier text remains in
    // rows the new list doesn't fill.
    g->setRows(1);
    // One row is added for the headings: 30 documents need 31 rows, or kFilasMinimas if that is
    // larger. An empty list still needs row 1 for the Select below, so that minimum can't go under
    // 2.
    g->setRows(std::max<int>(kFilasMinimas, int(l.size()) + 1));
    for (int i = 0; i < l.size(); ++i)
        escribe(g, i + 1, l.at(i));
    g->Select(1, 0);
}

// Adds up the whole paid grid each time instead of adjusting a running figure, so the total can't
// drift from the rows. Amounts of 1250.00 and 300.50 give 1550.50, and blank rows are skipped.
void frmCajaPagadoraPagar::sumaTotal()
{
    Decimal total;
    for (const CajaPagadora::Documento& d : documentosDe(fgPagados))
        if (CajaPagadora::Lleno(d)) total += GLOBALES::ValorMoneda(d.importe);
    lblTotal->setText(PagosRevision::FormatoImporte(total));
}

void frmCajaPagadoraPagar::LimpiarCampos()
{
    llenando_ = true;
    txtTipo->setCurrentIndex(0);
    txtNUMERO->clear();
    txtBeneficiario->clear();
    lblTotal->setText(QStringLiteral("0.00"));
    llena(fg, {});
    llena(fgPagados, {});
    llenando_ = false;
}

// The date box is in the list as well, so passing false would also lock the field used to change
// day; the calls in this window pass true.
void frmCajaPagadoraPagar::HabilitarControles(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, txtTipo, txtNUMERO, txtBeneficiario, fg, fgPagados})
        w->setEnabled(habilitar);
}

void frmCajaPagadoraPagar::CargaDocumentos()
{
    const int tipo = txtTipo->currentIndex(); // 0 all, 1 orders, 2 receipts
    // Pendientes receives only the three search fields and knows nothing of documents moved but
    // not yet saved. One of those can therefore be listed again, and AgregaDocumento catches the
    // duplicate.
    llena(fg, CajaPagadora::Pendientes(tipo, txtNUMERO->text(), txtBeneficiario->text()));
}

// Copies a pending row into the first empty paid row, unless the document is already there. The
// caller must pass a filled row and takes it out of the upper grid itself.
void frmCajaPagadoraPagar::AgregaDocumento(int renglon)
{
    const CajaPagadora::Documento d = documentoDe(fg, renglon);
    const int anio = int(rGenerales::Val(d.anio));
    int libre = -1;
    for (int r = 1; r < fgPagados->Rows(); ++r) {
        const CajaPagadora::Documento p = documentoDe(fgPagados, r);
        if (!CajaPagadora::Lleno(p)) {
            // Only the first empty row is remembered, and the search goes on to the end, because a
            // duplicate could stand further down.
            if (libre < 0) libre = r;
            continue;
        }
        // The same document: kind, year and reference.
        if (p.tipo == d.tipo && int(rGenerales::Val(p.anio)) == anio &&
            p.referencia.trimmed() == d.referencia.trimmed()) {
            MsgBox(QStringLiteral("El Documento ya esta agregado."), vbInformation, kTituloPagarCaja);
            sumaTotal();
            return;
        }
    }
    // With no empty row left, the grid grows by one. With 10 rows, headings included and all
    // filled, the document goes to the new row 10 and the check after the write adds row 11 as the
    // empty one.
    if (libre < 0) {
        libre = fgPagados->Rows();
        fgPagados->setRows(libre + 1);
    }
    escribe(fgPagados, libre, d);
    // One empty row always follows the last document.
    if (libre >= fgPagados->Rows() - 1) fgPagados->setRows(fgPagados->Rows() + 1);
    sumaTotal();
}

void frmCajaPagadoraPagar::fg_DblClick()
{
    const int r = fg->Row();
    // The headings and the blank filler rows are not documents, so choosing one does nothing.
    if (r < 1 || !CajaPagadora::Lleno(documentoDe(fg, r))) return;
    AgregaDocumento(r);
    // The row leaves this grid even if AgregaDocumento reported a duplicate, since the document
    // then already stands among the paid ones.
    fg->RemoveItem(r);
    // Removing a row shrinks the grid, so it is brought back up to its minimum with blank rows.
    if (fg->Rows() < kFilasMinimas) fg->setRows(kFilasMinimas);
    // The selection keeps its position, which now holds the next document. If five rows remain
    // after removing row 5, it falls back to row 4, the last one.
    fg->Select(std::min(r, fg->Rows() - 1), 0);
}

void frmCajaPagadoraPagar::fgPagados_DblClick()
{
    const int r = fgPagados->Row();
    // The tests run in order, so the question appears only for a filled row. No is the default
    // button, so a hasty Enter keeps the document.
    if (r >= 1 && CajaPagadora::Lleno(documentoDe(fgPagados, r)) &&
        MsgBox(QStringLiteral("¿Desea quitar el documento de la lista de pagados?"),
               vbYesNo + vbQuestion + vbDefaultButton2, kTituloPagarCaja) == vbYes) {
        // The document is not put back in the pending grid; that grid changes only when it is
        // loaded again.
        fgPagados->RemoveItem(r);
        if (fgPagados->Rows() < kFilasMinimas) fgPagados->setRows(kFilasMinimas);
        fgPagados->Select(std::min(r, fgPagados->Rows() - 1), 0);
    }
    sumaTotal();
}

void frmCajaPagadoraPagar::txtFecha_Salir()
{
    const QDate dia = PiezasPago::DiaTecleado(txtFecha, kTituloPagarCaja);
    // Without a valid date both grids and guardado_ stay as they were.
    if (!dia.isValid()) return;
    const std::optional<CajaPagadora::DiaGuardado> guardado = CajaPagadora::LeeDia(dia);
    // A day with no record starts from scratch: filters, total and both grids are cleared,
    // including documents already chosen.
    if (!guardado) {
        guardado_ = false;
        btnNuevo->setEnabled(false);
        HabilitarControles(true);
        LimpiarCampos();
        // Has to follow LimpiarCampos, which empties the pending grid; as the filters were just
        // cleared, the listing is not narrowed by an earlier search.
        CargaDocumentos();
        return;
    }
    llenando_ = true;
    // From here the save is told that the day already exists. The pending grid is left empty, and
    // Buscar can fill it to add more documents.
    guardado_ = true;
    llena(fg, {});
    llena(fgPagados, guardado->documentos);
    sumaTotal();
    btnNuevo->setEnabled(true);
    llenando_ = false;
}

// Returns to an unsaved day dated today, with both grids empty. Pending documents are listed when
// the date box is left, which is why the focus goes there.
void frmCajaPagadoraPagar::btnNuevo_Click()
{
    LimpiarCampos();
    HabilitarControles(true);
    guardado_ = false;
    txtFecha->setText(PiezasPago::Hoy());
    MenuModulo::PonFoco(txtFecha, true);
}

void frmCajaPagadoraPagar::btnGrabar_Click()
{
    // The values go by position: date, total as shown, whether the day was already stored, and the
    // paid rows. Only the lower grid is sent, so what remains pending above is not part of the
    // save.
    const CajaPagadora::ResultadoDia r =
        CajaPagadora::GuardaDia({txtFecha->text(), lblTotal->text(), guardado_, documentosDe(fgPagados)});
    if (!r.guardado) {
        // A refused save leaves the grids untouched and moves the focus to the widget whose object
        // name came back, if the window has one by that name.
        if (QWidget* foco = findChild<QWidget*>(r.foco)) MenuModulo::PonFoco(foco, true);
        return;
    }
    // After a save the window starts over for today, so the day just stored must be called up by
    // its date to see it again.
    LimpiarCampos();
    guardado_ = false;
    txtFecha->setText(PiezasPago::Hoy());
    MenuModulo::PonFoco(txtFecha, true);
}

void frmCajaPagadoraPagar::btnImprimir_Click()
{
    const QDate dia = PiezasPago::DiaTecleado(txtFecha, kTituloPagarCaja);
    if (!dia.isValid()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Prints the paid grid as it stands on screen under the date typed, whether or not it has
        // been saved.
        CajaPagadora::ImprimeDia(sPrinter(), dia, documentosDe(fgPagados));
    } catch (const std::exception& ex) {
        // Override cursors are stacked, so each way out must restore the one set above. Here it is
        // done before the message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        MsgBox(QString::fromUtf8(ex.what()), vbCritical, QStringLiteral("ERROR"));
        return;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace talvero
