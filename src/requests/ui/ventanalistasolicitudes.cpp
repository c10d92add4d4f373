/*
 * Runs the search of a request list, fills its grid and keeps the current row in bold, leaving the
 * row action and the cursor's place to derived classes. CargaLista() takes the filter from the
 * panel, validates it, queries, writes the rows and hands over to ColocaCursor(). `llenando_`
 * silences the row-change handler while code, not the user, is changing the grid.
 * `sinSolicitudes_` remembers that the last completed search found nothing, which
 * btnGESTIONES_Click() consults.
 */
#include "requests/ui/ventanalistasolicitudes.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/globosolicitud.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {

constexpr int kColumnasTexto = 10; // 0 to 9: the columns a search blanks and the bold row covers

// There is no default case, so a compiler can warn when a list is added without a producer;
// Compras leaves the switch for the final return.
Gestiones::Productor productorDe(Autorizacion::Lista lista)
{
    switch (lista) {
    case Autorizacion::Lista::SubDireccion:
        return Gestiones::Productor::SubDireccion;
    case Autorizacion::Lista::Direccion:
        return Gestiones::Productor::Direccion;
    case Autorizacion::Lista::Compras:
        break;
    }
    return Gestiones::Productor::Compras;
}

} // namespace

// No search runs here: CargaLista() reaches pure virtual methods that do not exist until the
// derived object is built. Those methods are reached only from the connections, once events
// arrive.
VentanaListaSolicitudes::VentanaListaSolicitudes(Autorizacion::Lista lista, FiltroSolicitudes::Config config,
                                                 const QString& objeto, const QString& titulo, int ayuda,
                                                 QWidget* parent)
    : QWidget(parent), lista_(lista)
{
    filtro = new FiltroSolicitudes(std::move(config), this);

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    EncabezaRejilla(FG, Autorizacion::Encabezados(lista), Autorizacion::Anchos(lista));
    FG->setFlexSelectionMode(flexSelectionByRow);
    FG->setToolTipText(QStringLiteral("Para seleccionar SOLICITUD oprima <Enter> o haga doble click en el renglón que "
                                      "esté posicionado (azul)"));
    FG->setMinimumHeight(220);

    btnPROCESAR = BotonCompras(this, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
    btnGESTIONES = BotonCompras(this, QStringLiteral("btnGESTIONES"), QStringLiteral("Ver &GESTIONES"));
    // Enabled when the grid first gets the focus, and disabled again by a search that finds
    // nothing.
    btnGESTIONES->setEnabled(false);
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    lblSolicitudes = new QLabel(QStringLiteral("0"), this);
    lblSolicitudes->setObjectName(QStringLiteral("lblSolicitudes"));

    zonaBotones = DisponeLista(this, filtro, {btnPROCESAR, btnGESTIONES, btnSALIR}, lblSolicitudes, FG);
    resize(1040, 660);

    connect(btnPROCESAR, &chameleonButton::Click, this, [this] { CargaLista(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(btnGESTIONES, &chameleonButton::Click, this, &VentanaListaSolicitudes::btnGESTIONES_Click);
    connect(btnPROCESAR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        // Esc walks backwards through the controls. The final hour box is checked because the
        // panel may not have one.
        if (codigo == vbKeyEscape && filtro->txtHoraFIN) filtro->txtHoraFIN->setFocus(Qt::BacktabFocusReason);
    });
    connect(btnSALIR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo == vbKeyEscape) btnPROCESAR->setFocus(Qt::BacktabFocusReason);
    });
    connect(filtro, &FiltroSolicitudes::CierrePedido, this, [this] { CierraVentana(this); });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& codigo, int) {
        if (codigo == vbKeyReturn) {
            // Cleared through the reference before the request opens, so the sender is left with
            // no key to act on.
            codigo = 0;
            AbreSolicitud();
        }
    });
    connect(FG, &FlexGrid::DblClick, this, [this] { AbreSolicitud(); });
    connect(FG, &FlexGrid::GotFocus, this, [this] { btnGESTIONES->setEnabled(true); });
    // Moves the bold from the old row to the new one. When only the column changes both are the
    // same row, and unmarking first is what leaves it bold.
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int anterior, int, int nuevo, int) {
        if (llenando_) return;
        MarcaRenglon(anterior, false);
        MarcaRenglon(nuevo, true);
    });
    setObjectName(objeto);
    setWindowTitle(titulo);
    setProperty("HelpContextID", ayuda);
}

Autorizacion::FiltroLista VentanaListaSolicitudes::FiltroActual() const
{
    Autorizacion::FiltroLista f;
    f.lista = lista_;
    filtro->Llena(f);
    return f;
}

// Takes the user to the control that caused the refusal. Controls that may be absent from the
// panel are checked first; value(1) gives null when there is no second check box.
void VentanaListaSolicitudes::FiltroRechazado(Autorizacion::Falta falta)
{
    switch (falta) {
    case Autorizacion::Falta::Direccion:
        filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
        break;
    case Autorizacion::Falta::SubDireccion:
        if (filtro->txtClaveSubDire) filtro->txtClaveSubDire->setFocus(Qt::OtherFocusReason);
        break;
    case Autorizacion::Falta::Situacion:
        if (QCheckBox* c = filtro->Check2.value(1)) c->setFocus(Qt::OtherFocusReason);
        break;
    case Autorizacion::Falta::Aceptacion:
        if (filtro->Check3) filtro->Check3->setFocus(Qt::OtherFocusReason);
        break;
    case Autorizacion::Falta::Ninguna:
        break;
    }
}

void VentanaListaSolicitudes::SinResultados()
{
    MsgBox(QStringLiteral("No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con los criterios aplicados..."),
           vbInformation, QStringLiteral("AVISO"));
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
}

// Returns false when the search is vetoed, its filter refused, the query fails or nothing is
// found. A veto or a refused filter returns before the grid is touched, so the earlier list stays
// in view.
bool VentanaListaSolicitudes::CargaLista()
{
    if (!AntesDeBuscar()) return false;
    const Autorizacion::FiltroLista f = FiltroActual();
    if (const Autorizacion::Falta falta = Autorizacion::ValidaFiltro(f); falta != Autorizacion::Falta::Ninguna) {
        FiltroRechazado(falta);
        return false;
    }
    // Emptied before the query, so that rows of the earlier search are not taken for results if
    // this one fails.
    VaciaRenglones(FG, renglones_, kColumnasTexto);
    std::optional<db::Recordset> rs =
        BuscaConErrores([&](const db::Dialect& d) { return Autorizacion::ConsultaLista(f, d); });
    // No recordset means the query failed; an empty one, handled next, means it ran and found
    // nothing.
    if (!rs) return false;
    if (rs->eof()) {
        sinSolicitudes_ = true;
        btnGESTIONES->setEnabled(false);
        SinResultados();
        return false;
    }
    sinSolicitudes_ = false;
    renglones_ = 0;
    llenando_ = true;
    FG->setEnabled(true);
    for (; !rs->eof(); rs->moveNext()) {
        ++renglones_;
        // Row 0 holds the headings, so the third request goes to row 3 of a grid of 4 rows. The
        // first pass sets 2 rows, which also drops the tail of a longer earlier list.
        FG->setRows(renglones_ + 1);
        const QStringList fila = Autorizacion::TextosRenglon(*rs, lista_);
        for (int c = 0; c < fila.size(); ++c)
            FG->setTextMatrix(renglones_, c, fila.at(c));
    }
    AjustaColumnas(FG);
    // Lowered before ColocaCursor(), so that the handler can put the row the cursor lands on in
    // bold.
    llenando_ = false;
    lblSolicitudes->setText(QString::number(renglones_));
    ColocaCursor();
    return true;
}

QStringList VentanaListaSolicitudes::Fila(int renglon) const
{
    QStringList fila;
    for (int c = 0; c < FG->Cols(); ++c)
        fila << FG->TextMatrix(renglon, c);
    return fila;
}

// A row counts as empty when its first cell is blank. FolioDe() reads the grid and not `fila`, so
// moving the texts out first does no harm.
std::optional<VentanaListaSolicitudes::Elegida> VentanaListaSolicitudes::SolicitudElegida() const
{
    const int renglon = FG->Row();
    QStringList fila = Fila(renglon);
    if (fila.value(0).trimmed().isEmpty()) return std::nullopt;
    return Elegida{renglon, std::move(fila), FolioDe(renglon)};
}

// The heading row and rows past the end give 0 as well, so callers need only test for a positive
// folio.
qint32 VentanaListaSolicitudes::FolioDe(int renglon) const
{
    return renglon >= 1 && renglon < FG->Rows() ? MenuModulo::ValLargo(FG->TextMatrix(renglon, 0)) : 0;
}

void VentanaListaSolicitudes::MarcaRenglon(int renglon, bool negrita)
{
    // Row numbers from change events may be out of range, for example after the grid shrinks; they
    // are ignored, and so is the heading row.
    if (renglon < 1 || renglon >= FG->Rows()) return;
    for (int c = 0; c < kColumnasTexto && c < FG->Cols(); ++c)
        FG->setCellFontBold(renglon, c, negrita);
}

// Writes row 0 directly because MarcaRenglon() refuses it.
void VentanaListaSolicitudes::NegritaEncabezado()
{
    llenando_ = true;
    for (int c = 0; c < kColumnasTexto && c < FG->Cols(); ++c)
        FG->setCellFontBold(0, c, true);
    llenando_ = false;
}

// The handler is silenced, so it cannot unmark the row being left; every row is cleared here
// before the chosen one is marked.
void VentanaListaSolicitudes::EligeRenglon(int renglon)
{
    llenando_ = true;
    for (int r = 1; r < FG->Rows(); ++r)
        MarcaRenglon(r, false);
    FG->setRow(renglon);
    FG->setCol(0);
    FG->setTopRow(renglon);
    MarcaRenglon(renglon, true);
    llenando_ = false;
}

QWidget* VentanaListaSolicitudes::AnclaGestiones() const
{
    return filtro->txtFechaFIN;
}

void VentanaListaSolicitudes::btnGESTIONES_Click()
{
    const int renglon = FG->Row();
    if (renglon < 1) return;
    const qint32 folio = FolioDe(renglon);
    if (folio <= 0) return;
    // The purchasing list is exempt from this test and relies on the folio alone.
    if (lista_ != Autorizacion::Lista::Compras && sinSolicitudes_) return;
    QString texto;
    bool amplio = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Gestiones::Fuente fuente(gCnn);
        texto = Gestiones::TextoGestiones(folio, productorDe(lista_), fuente, QDate::currentDate(), &amplio);
    } catch (const std::exception& e) {
        // The override cursor is a stack, so each path restores it exactly once, here before the
        // error is reported.
        QApplication::restoreOverrideCursor();
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    // A text of at most one character opens no balloon. `amplio`, filled in by TextoGestiones(),
    // selects the larger pair of sizes.
    if (texto.size() > 1)
        GloboSolicitud::Muestra(AnclaGestiones(),
                                QStringLiteral("GESTIONES DE LA SOLICITUD : ") + FG->TextMatrix(renglon, 0), texto,
                                amplio ? 4000 : 3000, amplio ? 7400 : 6000, QStringLiteral("Tahoma"));
    // The focus returns to the grid whether or not a balloon was shown.
    FG->setFocus(Qt::OtherFocusReason);
}

} // namespace talvero
