/*
 * Runs the typing of payment documents in a grid, from the keystroke to the total. A cell's text
 * goes from ValidateEdit to ValidaEdicionPago, which copies the grid into FilaPago rows, lets
 * PagosRevision judge the cell and writes the row back. Enter in the editor first commits through
 * that same path and only then moves the cursor. Grid row 0 is the header, so document `i` of a
 * list sits in grid row `i + 1`. The grid, the total label and the filling flag belong to the
 * window and must outlive the RejillaPagos that points to them.
 */
#include "payables/ui/rejillapagos.h"

#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/ui/menumodulo_ui.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <utility>

namespace talvero {

namespace {
constexpr int kEnterRP = vbKeyReturn, kSuprRP = vbKeyDelete;
}

namespace PiezasPago {

sText* Caja(QWidget* padre, const char* nombre, int largo, const QString& pista, int edit)
{
    return NuevaCaja(padre, QString::fromLatin1(nombre), {.largo = largo, .pista = pista, .edicion = edit});
}

QLabel* Panel(QWidget* padre, const char* nombre, int ancho)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    return l;
}

QLabel* Marca(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    l->hide();
    return l;
}

QString Hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

qint32 FolioTecleado(sText* caja, const QString& titulo)
{
    const qint32 folio = MenuModulo::ValLargo(caja->text().trimmed());
    // Zero and negative numbers count as no folio, which leaves 0 free as the caller's signal to
    // stop.
    if (folio > 0) return folio;
    MsgBox(QStringLiteral("Debe indicar el folio."), vbInformation, titulo);
    MenuModulo::PonFoco(caja, true);
    return 0;
}

// The invalid date is returned after the message, so the caller must test isValid() before using
// it.
QDate DiaTecleado(sText* caja, const QString& titulo)
{
    const QDate dia = Polizas::LeeFechaPoliza(caja->text());
    if (!dia.isValid()) {
        MsgBox(QStringLiteral("Debe indicar la fecha."), vbInformation, titulo);
        MenuModulo::PonFoco(caja, true);
    }
    return dia;
}

void EnterTerminaEdicion(FlexGrid* fg, QObject* contexto, std::function<void(int& tecla)> enter)
{
    QObject::connect(fg, &FlexGrid::KeyDownEdit, contexto, [fg, enter = std::move(enter)](int, int, int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        // Zeroing the key consumes it in the editor. TerminaEdicion then runs the validation, and
        // an editor still open afterwards means the cell was refused, so the cursor must not move.
        // The handler gets a fresh Return because this one has already been cleared.
        tecla = 0;
        fg->TerminaEdicion();
        if (fg->editando()) return;
        int teclaEnRejilla = vbKeyReturn;
        enter(teclaEnRejilla);
    });
}

// Inside an MDI area the subwindow is the frame around the widget; closing only the widget would
// not address that frame, so the frame is closed when there is one.
void Cierra(QWidget* ventana)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        sub->close();
    else
        ventana->close();
}

// Each BotonPie points to the window's own pointer variable, which receives the new button; that
// address must be valid, as it is written without a check.
QLabel* Pie(QWidget* padre, QBoxLayout* raiz, const QList<BotonPie>& botones)
{
    auto* pie = new QHBoxLayout;
    for (const BotonPie& b : botones) {
        *b.boton = new chameleonButton(b.texto, padre);
        (*b.boton)->setObjectName(QString::fromLatin1(b.nombre));
        pie->addWidget(*b.boton);
    }
    pie->addStretch();
    QLabel* total = Panel(padre, "lblTotal", 140);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(new QLabel(QStringLiteral("Total"), padre));
    pie->addWidget(total);
    raiz->addLayout(pie);
    return total;
}

} // namespace PiezasPago

// Without a parent the object belongs to the grid and is destroyed with it. The column map is
// copied into the handlers.
RejillaPagos::RejillaPagos(FlexGrid* fg, QLabel* total, Opciones opciones, QObject* parent)
    : QObject(parent ? parent : fg), fg_(fg), total_(total), o_(std::move(opciones))
{
    const Columnas& c = o_.columnas;
    connect(fg_, &FlexGrid::BeforeEdit, this, [this, c](int renglon, int columna, bool& cancelar) {
        // Only Año and Folio can meet this test: Tipo is exempt, so a row can be started, and the
        // columns after Folio are locked by Configura.
        if (columna != c.tipo && columna <= c.folio && fg_->TextMatrix(renglon, c.tipo).trimmed().isEmpty()) {
            cancelar = true;
            fg_->Select(1, c.tipo);
        }
    });
    connect(fg_, &FlexGrid::ValidateEdit, this, &RejillaPagos::validaCelda);
    PiezasPago::EnterTerminaEdicion(fg_, this, [this](int& tecla) { teclaEnRejilla(tecla); });
    connect(fg_, &FlexGrid::KeyDown, this, [this, c](int& tecla, int) {
        if (tecla == kSuprRP && fg_->Col() == c.tipo) {
            tecla = 0;
            borraRenglon();
        } else if (tecla == kEnterRP) {
            teclaEnRejilla(tecla);
        }
    });
}

// Builds the column list by position, not by the order of the fields. With the default map `cta`
// and `cancelado` are -1 and skipped, and `referencia` at 5 makes the list six columns long.
// `importe` needs a real column, since its alignment is set at the end.
void RejillaPagos::Configura(int anchoNombre)
{
    // Each field in the column the options give it; the hidden ones only where the grid has them.
    const Columnas& c = o_.columnas;
    const std::pair<int, Columna> campos[] = {{c.tipo, {QStringLiteral("Tipo"), 1700, 15}},
                                              {c.anio, {QStringLiteral("Año"), 700, 4}},
                                              {c.folio, {QStringLiteral("Folio"), 1400, 20}},
                                              {c.nombre, {QStringLiteral("Nombre"), anchoNombre}},
                                              {c.importe, {QStringLiteral("Importe"), 1600}},
                                              {c.cta, {.titulo = QStringLiteral("Cta"), .oculta = true}},
                                              {c.referencia, {.titulo = QStringLiteral("Referencia"), .oculta = true}},
                                              {c.cancelado, {.titulo = QStringLiteral("Cancelado"), .oculta = true}}};
    QList<Columna> columnas;
    for (const auto& [columna, campo] : campos) {
        if (columna < 0) continue;
        if (columna >= columnas.size()) columnas.resize(columna + 1);
        columnas[columna] = campo;
    }
    fg_->setFixedRows(1);
    fg_->setCols(int(columnas.size()));
    fg_->setRows(kFilasMinimas);
    fg_->setEditable(true);
    // Everything to the right of Folio is filled by the check, not typed, so the map must keep
    // Tipo and Año to the left of Folio.
    for (int c = 0; c < columnas.size(); ++c)
        columnas[c].bloqueada = c > o_.columnas.folio;
    PonColumnas(*fg_, columnas);
    fg_->setColAlignment(o_.columnas.importe, flexAlignRightCenter);
}

// Empty rows are included so that list positions keep matching grid rows: a 22-row grid gives 21
// entries. A field whose column is -1 or beyond the grid reads as empty text.
QList<PagosRevision::FilaPago> FilasDeRejilla(const FlexGrid& fg, const ColumnasPago& c)
{
    auto celda = [&fg](int r, int col) { return col >= 0 && col < fg.Cols() ? fg.TextMatrix(r, col) : QString(); };
    QList<PagosRevision::FilaPago> l;
    for (int r = 1; r < fg.Rows(); ++r)
        l.append({celda(r, c.tipo), celda(r, c.anio), celda(r, c.folio), celda(r, c.nombre), celda(r, c.importe),
                  celda(r, c.cta), celda(r, c.referencia), celda(r, c.cancelado)});
    return l;
}

void EscribeFilaRejilla(FlexGrid& fg, int renglon, const PagosRevision::FilaPago& f, const ColumnasPago& c)
{
    const std::pair<int, const QString*> celdas[] = {
        {c.tipo, &f.tipo},       {c.anio, &f.anio}, {c.folio, &f.folio},           {c.nombre, &f.nombre},
        {c.importe, &f.importe}, {c.cta, &f.cta},   {c.referencia, &f.referencia}, {c.cancelado, &f.cancelado}};
    for (const auto& [columna, texto] : celdas)
        if (columna >= 0 && columna < fg.Cols() && fg.TextMatrix(renglon, columna) != *texto)
            fg.setTextMatrix(renglon, columna, *texto);
}

// Needs `renglon` of 1 or more, because the row is taken from the list at `renglon - 1`;
// validaCelda turns away the header before calling.
PagosRevision::ResultadoRevision ValidaEdicionPago(FlexGrid& fg, const ColumnasPago& c,
                                                   const PagosRevision::ContextoRevision& contexto, int renglon,
                                                   int columna, bool& cancelar)
{
    using PagosRevision::ColumnaRevision;
    QString texto = fg.EditText();
    if (columna == c.tipo) {
        texto = PagosRevision::TipoEscrito(texto);
        if (texto != fg.EditText()) fg.setEditText(texto);
    }
    QList<PagosRevision::FilaPago> l = FilasDeRejilla(fg, c);
    const ColumnaRevision cual = columna == c.tipo    ? ColumnaRevision::Tipo
                                 : columna == c.anio  ? ColumnaRevision::Anio
                                 : columna == c.folio ? ColumnaRevision::Folio
                                                      : ColumnaRevision::Otra;
    const PagosRevision::ResultadoRevision r = PagosRevision::RevisaCelda(contexto, l, renglon - 1, cual, texto);
    if (!r.acepta) cancelar = true;
    // An accepted cell writes the whole row back, as the check may have filled other fields. A
    // refused one does so only when conservaTexto is set; otherwise the grid's cells stay as they
    // were.
    if (r.acepta || r.conservaTexto) EscribeFilaRejilla(fg, renglon, l[renglon - 1], c);
    return r;
}

QList<PagosRevision::FilaPago> RejillaPagos::Filas() const
{
    return FilasDeRejilla(*fg_, o_.columnas);
}

void RejillaPagos::EscribeFila(int renglon, const PagosRevision::FilaPago& f)
{
    EscribeFilaRejilla(*fg_, renglon, f, o_.columnas);
}

void RejillaPagos::Limpia()
{
    // An open editor is dropped before the rows under it go. Shrinking to the header row and
    // growing again is what discards the old contents.
    if (fg_->editando()) fg_->CancelaEdicion();
    fg_->setRows(1);
    fg_->setRows(kFilasMinimas);
    fg_->Select(1, o_.columnas.tipo);
}

void RejillaPagos::Dimensiona(int n)
{
    if (fg_->editando()) fg_->CancelaEdicion();
    fg_->setRows(1);
    // The 2 stands for the header and the empty row at the end: 30 documents give 32 rows, while 5
    // would need 7 and get the minimum of 22.
    fg_->setRows(std::max(kFilasMinimas, n + 2));
}

void RejillaPagos::SumaTotal()
{
    total_->setText(PagosRevision::TotalDe(Filas()));
}

void RejillaPagos::validaCelda(int renglon, int columna, bool& cancelar)
{
    const bool llenando = o_.llenando && *o_.llenando;
    // While the window fills the grid by code, cells are not checked. The flag is read through its
    // pointer at each event, so the window only has to set and clear its own variable.
    if (llenando || renglon < 1) return;
    // The supplier account is asked for at each check, so a change in the window counts from the
    // next cell on; with no function given it is empty.
    const PagosRevision::ContextoRevision contexto{o_.miembro, o_.titulo,
                                                   o_.cuentaProveedor ? o_.cuentaProveedor() : QString(), llenando};
    const PagosRevision::ResultadoRevision r =
        ValidaEdicionPago(*fg_, o_.columnas, contexto, renglon, columna, cancelar);
    if (!r.acepta && r.focoRejilla) fg_->setFocus();
    if (r.totalCambiado) total_->setText(r.total);
}

void RejillaPagos::teclaEnRejilla(int& tecla)
{
    tecla = 0;
    const Columnas& c = o_.columnas;
    const int renglon = fg_->Row(), columna = fg_->Col();
    if (columna >= c.folio) {
        if (renglon >= fg_->Rows() - 1) fg_->setRows(fg_->Rows() + 1);
        fg_->Select(renglon + 1, c.tipo);
        return;
    }
    // The year only for documents of earlier years.
    const int tipo = PagosRevision::TipoDocumento(fg_->TextMatrix(renglon, c.tipo));
    // With the default columns, Enter on Tipo goes to Folio (2) for kinds 1 and 2 and to Año (1)
    // for kinds 3 and 4; from Año it goes on to Folio.
    fg_->Select(renglon, columna == c.tipo && tipo != 3 && tipo != 4 ? c.folio : columna + 1);
}

void RejillaPagos::borraRenglon()
{
    const Columnas& c = o_.columnas;
    const int renglon = fg_->Row();
    const QString tipo = fg_->TextMatrix(renglon, c.tipo).trimmed();
    if (renglon < 1 || tipo.isEmpty()) return;
    const int clase = PagosRevision::TipoDocumento(tipo);
    const QString anio = fg_->TextMatrix(renglon, c.anio).trimmed();
    QString texto = QStringLiteral("Desea ELIMINAR el Registro...") + tipo + QStringLiteral(" - ");
    // With a prefix set, kinds 3 and 4 show the year even when blank; without one, only a year
    // above zero. Prefix "Año: " and year 2019 put "Año: 2019 - " before the folio.
    if ((clase == 3 || clase == 4) && (!o_.prefijoAnio.isEmpty() || rGenerales::Val(anio) > 0))
        texto += o_.prefijoAnio + anio + QStringLiteral(" - ");
    texto += fg_->TextMatrix(renglon, c.folio) + QStringLiteral(" ?");
    if (MsgBox(texto, vbYesNo + vbQuestion + vbDefaultButton2, o_.titulo) != vbYes) return;
    fg_->RemoveItem(renglon);
    // Removing from a 22-row grid leaves 21, so an empty row is added back at the end.
    if (fg_->Rows() < kFilasMinimas) fg_->setRows(kFilasMinimas);
    SumaTotal();
    fg_->Select(fg_->TextMatrix(std::min(renglon, fg_->Rows() - 1), c.folio).trimmed().isEmpty() ? 1 : renglon, c.tipo);
    fg_->setFocus();
}

} // namespace talvero
