#include "catalogs/ui/ventanacatalogorejilla.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace talvero {

namespace {

QColor colorDe(quint32 rgb, const QWidget* w)
{
    if (rgb == colores::kCaraBoton) return w->palette().button().color();
    return QColor::fromRgb(QRgb(rgb));
}

constexpr int kMargen = 8;

} // namespace

// The engine's grid over the window's FlexGrid.
class VentanaCatalogoRejilla::Rejilla : public RejillaCatalogo {
public:
    explicit Rejilla(FlexGrid* g) : g_(g) {}
    int Renglones() const override { return g_->Rows(); }
    void FijaRenglones(int n) override { g_->setRows(n); }
    void AgregaRenglon() override { g_->setRows(g_->Rows() + 1); }
    void QuitaRenglon(int r) override { g_->RemoveItem(r); }
    int Renglon() const override { return g_->Row(); }
    int Columna() const override { return g_->Col(); }
    void Coloca(int r, int c) override
    {
        if (r >= 0 && r < g_->Rows() && c >= 0 && c < g_->Cols()) g_->Select(r, c);
    }
    QString Texto(int r, int c) const override { return r < g_->Rows() ? g_->TextMatrix(r, c) : QString(); }
    void FijaTexto(int r, int c, const QString& texto) override { g_->setTextMatrix(r, c, texto); }
    QString TextoEdicion() const override { return g_->EditText(); }
    bool Editando() const override { return g_->editando(); }
    void TerminaEdicion() override { g_->TerminaEdicion(); }
    void CancelaEdicion() override { g_->CancelaEdicion(); }
    // The refused edit is still closing (its commit is under way, a message may have taken
    // the focus): the editor opens again once that is over, on the same cell only.
    void ReabreEdicion(const QString& texto) override
    {
        const int r = g_->Row();
        const int c = g_->Col();
        QTimer::singleShot(0, g_, [g = g_, r, c, texto] {
            if (g->Row() != r || g->Col() != c || !g->isVisible() || !g->isEnabled()) return;
            if (!g->EditCell()) return;
            g->setEditText(texto);
            g->setEditSelStart(0);
            g->setEditSelLength(int(texto.size()));
        });
    }
    void FijaColorFondo(int r, int c, quint32 rgb) override
    {
        if (r < g_->Rows()) g_->setCellBackColor(r, c, colorDe(rgb, g_));
    }
    void FijaColorTexto(int r, int c, quint32 rgb) override
    {
        if (r < g_->Rows()) g_->setCellForeColor(r, c, colorDe(rgb, g_));
    }
    void FijaColorCursor(quint32 rgb) override { g_->setBackColorSel(colorDe(rgb, g_)); }
    void Redibuja() override { g_->viewport()->update(); }

private:
    FlexGrid* g_;
};

VentanaCatalogoRejilla::VentanaCatalogoRejilla(DefinicionCatalogo definicion, QWidget* parent) : QWidget(parent)
{
    setObjectName(definicion.ventana);
    setWindowTitle(definicion.titulo);
    setProperty("HelpContextID", definicion.temaAyuda);

    // The print button first: its letter is chosen before the headings' (whose keys only
    // sort), so that it keeps one beside the record toolbar's.
    btnIMPRIMIR = new chameleonButton(this);
    btnIMPRIMIR->setObjectName(QStringLiteral("btnIMPRIMIR"));
    btnIMPRIMIR->setCaption(QStringLiteral("&Imprimir"));

    dtb = new FlexGrid(this);
    dtb->setObjectName(QStringLiteral("dtb"));
    dtb->setFixedRows(0);
    dtb->setCols(int(definicion.columnas.size()));
    dtb->horizontalHeader()->hide();
    dtb->setEditable(true);
    dtb->setAllowUserDelete(true);
    dtb->setToolTipText(definicion.textoAyudaRejilla);
    int ancho = 0;
    for (int c = 0; c < definicion.columnas.size(); ++c) {
        const ColumnaCatalogo& col = definicion.columnas.at(c);
        dtb->setColWidth(c, col.ancho);
        dtb->setColumnHidden(c, col.ancho == 0);
        dtb->setColMaxLength(c, col.largo);
        if (col.tipo == TipoColumna::Activo) dtb->setColDataType(c, flexDTBoolean);
        if (col.tipo == TipoColumna::Clave || col.tipo == TipoColumna::Numero)
            dtb->setColAlignment(c, flexAlignRightCenter);
        ancho += dtb->columnWidth(c);
        if (col.ancho == 0) continue;
        auto* boton = new QPushButton(col.encabezado, this);
        boton->setFocusPolicy(Qt::TabFocus);
        boton->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        boton->setProperty("columna", c);
        encabezados << boton;
    }
    // The key's and the description's buttons sort; the first check column's is btnActivo.
    for (QPushButton* b : encabezados) {
        const int c = b->property("columna").toInt();
        if (c == definicion.columnaDe(TipoColumna::Clave))
            b->setObjectName(QStringLiteral("btnCLAVE"));
        else if (c == definicion.columnaDescripcion())
            b->setObjectName(QStringLiteral("btnDESCRIPCION"));
        else if (c == definicion.columnaDe(TipoColumna::Activo))
            b->setObjectName(QStringLiteral("btnActivo"));
        else if (c == definicion.columnaOrdenExtra)
            b->setObjectName(QStringLiteral("btnParidad"));
    }
    dtb->setFixedWidth(ancho + dtb->verticalScrollBar()->sizeHint().width() + 2 * dtb->frameWidth());

    sLabel1 = new QLabel(QStringLiteral("Registros:"), this);
    TotalREG = new QLabel(QStringLiteral("0"), this);
    TotalREG->setObjectName(QStringLiteral("TotalREG"));
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));

    rejilla_ = std::make_unique<Rejilla>(dtb);
    catalogo_ = std::make_unique<CatalogoRejilla>(std::move(definicion), *rejilla_, *this);
    conectaRejilla();
    conectaBarra();

    const int anchoVentana = dtb->width() + 2 * kMargen;
    const int alturaRejilla = 21 * dtb->verticalHeader()->defaultSectionSize() + 2 * dtb->frameWidth();
    dtb->setFixedHeight(alturaRejilla);
    tamano_ =
        QSize(std::max(anchoVentana, 760), alturaRejilla + 26 + 40 + BtnBarra1->sizeHint().height() + 2 * kMargen);
    setMinimumSize(tamano_);
    resize(tamano_);
}

VentanaCatalogoRejilla::~VentanaCatalogoRejilla() = default;

void VentanaCatalogoRejilla::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    colocaEncabezados();
}

// Heading buttons in one row directly above the grid, each over its column; the count and the
// print button under the grid; the toolbar along the bottom.
void VentanaCatalogoRejilla::colocaEncabezados()
{
    const int alto = 26;
    const int x0 = (width() - dtb->width()) / 2;
    const int yArriba = kMargen;
    int y = kMargen + altoArriba_;
    for (QPushButton* b : encabezados) {
        const int c = b->property("columna").toInt();
        b->setGeometry(x0 + dtb->frameWidth() + dtb->columnViewportPosition(c), y, dtb->columnWidth(c), alto);
        // A narrow column's caption still shows whole, in a smaller letter.
        QFont letra = font();
        while (letra.pointSize() > 6 && QFontMetrics(letra).horizontalAdvance(b->text()) + 4 > b->width())
            letra.setPointSize(letra.pointSize() - 1);
        b->setFont(letra);
    }
    y += alto;
    dtb->move(x0, y);
    y += dtb->height() + 6;
    sLabel1->setGeometry(x0, y, 70, 24);
    TotalREG->setGeometry(x0 + 72, y, 80, 24);
    btnIMPRIMIR->setGeometry(x0 + dtb->width() - 110, y, 110, 26);
    const int altoBarra = BtnBarra1->sizeHint().height();
    BtnBarra1->setGeometry(0, height() - altoBarra, width(), altoBarra);
    colocaExtras(x0, yArriba, y);
}

void VentanaCatalogoRejilla::reservaArriba(int alto)
{
    tamano_.rheight() += alto - altoArriba_;
    altoArriba_ = alto;
    setMinimumSize(tamano_);
    resize(tamano_);
    colocaEncabezados();
}

void VentanaCatalogoRejilla::conectaRejilla()
{
    CatalogoRejilla& cat = *catalogo_;
    connect(dtb, &FlexGrid::BeforeEdit, this, [&cat](int r, int c, bool& cancelar) {
        // A read-only column (the movement types' cost flags while exits are listed) takes no edit.
        if (cat.definicion().columnas.value(c).soloLectura) {
            cancelar = true;
            return;
        }
        cat.AlIniciarEdicion(r, c);
    });
    connect(dtb, &FlexGrid::EndEdit, this, [&cat](int, int) { cat.AlTerminarEdicion(); });
    connect(dtb, &FlexGrid::ValidateEdit, this,
            [&cat](int r, int c, bool& cancelar) { cat.AlConfirmarCelda(r, c, cancelar); });
    connect(dtb, &FlexGrid::BeforeMouseDown, this, [this, &cat](int r, int c, bool& cancelar) {
        pulsacionEditando_ = dtb->editando();
        cat.AlPulsarCelda(r, c, cancelar);
    });
    connect(dtb, &FlexGrid::BeforeRowColChange, this, [this, &cat](int r0, int, int r, int, bool& cancelar) {
        // A click that ended a refused edit stays in the cell.
        if (std::exchange(pulsacionEditando_, false) && cat.ConsumeRehusada()) {
            cancelar = true;
            return;
        }
        if (r != r0) cat.AntesDeCambiarRenglon(r, cancelar);
    });
    connect(dtb, &FlexGrid::AfterRowColChange, this, [&cat](int r0, int c0, int r, int c) {
        if (c != c0) cat.AlDejarColumna(c0);
        if (r != r0) cat.AlDejarRenglon(r0);
    });
    connect(dtb, &FlexGrid::BeforeDeleteRow, this,
            [&cat](int r, bool& cancelar) { cat.AntesDeBorrarRenglon(r, cancelar); });
    connect(dtb, &FlexGrid::KeyDownEdit, this, [&cat](int, int, int& tecla, int) { cat.TeclaEnEdicion(tecla); });
    connect(dtb, &FlexGrid::KeyPressEdit, this, [&cat](int, int, int& caracter) { cat.CaracterEnEdicion(caracter); });
    connect(dtb, &FlexGrid::KeyDown, this, [&cat](int& tecla, int) { cat.TeclaEnRejilla(tecla); });
    connect(dtb, &FlexGrid::KeyPress, this, [&cat](int& caracter) {
        if (caracter == vbKeyReturn || caracter == vbKeyEscape) cat.CaracterEnRejilla(caracter);
    });
    connect(dtb, &FlexGrid::GotFocus, this, [&cat] { cat.AlRecibirFoco(); });
    connect(dtb, &FlexGrid::LostFocus, this, [&cat] { cat.AlPerderFoco(); });
    for (QPushButton* b : encabezados) {
        const int c = b->property("columna").toInt();
        const DefinicionCatalogo& d = cat.definicion();
        if (c == d.columnaDe(TipoColumna::Clave)) {
            connect(b, &QPushButton::clicked, this, [&cat] { cat.OrdenaPorClave(); });
            b->setToolTip(d.pistaOrdenClave);
        } else if (c == d.columnaDescripcion()) {
            connect(b, &QPushButton::clicked, this, [&cat] { cat.OrdenaPorDescripcion(); });
            b->setToolTip(d.pistaOrdenDescripcion);
        } else if (c == d.columnaOrdenExtra) {
            connect(b, &QPushButton::clicked, this, [&cat] { cat.OrdenaPor(2); });
            b->setToolTip(d.pistaOrdenExtra);
        } else {
            // A heading that sorts nothing is no action: it takes neither the focus nor a key,
            // and reads as the others do.
            b->setEnabled(false);
            b->setStyleSheet(b->styleSheet() +
                             QStringLiteral(" QPushButton:disabled { color: palette(button-text); }"));
        }
    }
}

void VentanaCatalogoRejilla::conectaBarra()
{
    CatalogoRejilla& cat = *catalogo_;
    connect(BtnBarra1, &BtnBarra::btnALTAClick, this, [&cat] { cat.Alta(); });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [&cat] { cat.Alta(); });
    connect(BtnBarra1, &BtnBarra::KeyDown, this, [&cat](int& tecla, int&) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        cat.Alta();
    });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [&cat] { cat.Anterior(); });
    connect(BtnBarra1, &BtnBarra::btnBAJAClick, this, [&cat] { cat.Baja(); });
    connect(BtnBarra1, &BtnBarra::btnCambioClick, this, [&cat] { cat.Cambio(); });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] { GLOBALES::Descarga(this); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [&cat] { cat.Fin(); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [&cat] { cat.Inicio(); });
    connect(BtnBarra1, &BtnBarra::btnLOCALIZARClick, this, [&cat] { cat.Localizar(); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [&cat] { cat.Siguiente(); });
    connect(BtnBarra1, &BtnBarra::LostFocus, this, [&cat] { cat.BarraPierdeFoco(); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [&cat] {
        // A printout without a menu option of its own opens by its window's name.
        if (cat.definicion().imprime)
            cat.definicion().imprime(cat);
        else if (!cat.definicion().opcionImpresion.isEmpty())
            Despachador::EjecutaOpcion(cat.definicion().opcionImpresion);
        else if (!cat.definicion().ventanaImpresion.isEmpty())
            Despachador::AbreVentana(cat.definicion().ventanaImpresion);
    });
    // A catalog without a printout shows no print button that would do nothing.
    if (!cat.definicion().imprime && cat.definicion().opcionImpresion.isEmpty() &&
        cat.definicion().ventanaImpresion.isEmpty())
        btnIMPRIMIR->hide();
}

void VentanaCatalogoRejilla::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    colocaEncabezados();
    if (cargada_) return;
    cargada_ = true;
    // Inside the main window the window becomes active as an MDI child, which its own
    // activation events do not tell. Only coming from another child counts: the main window
    // getting the focus back from a message box is no new activation.
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (marco && marco->mdiArea() && catalogo_->definicion().leeAlActivar) {
        ultimaActiva_ = marco;
        connect(marco->mdiArea(), &QMdiArea::subWindowActivated, this, [this, marco](QMdiSubWindow* activa) {
            if (!activa) return;
            const bool vuelve = activa == marco && ultimaActiva_ != marco;
            ultimaActiva_ = activa;
            if (vuelve) catalogo_->Activa();
        });
    }
    GLOBALES::CentraForma(this);
    if (catalogo_->definicion().leeAlActivar)
        catalogo_->Activa();
    else
        catalogo_->Carga();
}

void VentanaCatalogoRejilla::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window of its own (outside the main window's MDI area) re-reads on its activation; inside
    // the main window the MDI area's own activation does it.
    if (event->type() != QEvent::ActivationChange || !cargada_ || !catalogo_->definicion().leeAlActivar ||
        qobject_cast<QMdiSubWindow*>(parentWidget()))
        return;
    if (!isActiveWindow()) {
        // A message or lookup of the window itself takes the activation for a moment; coming back
        // from it is no new activation (the row being typed stays).
        inactivaPorDialogo_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    if (std::exchange(inactivaPorDialogo_, false)) return;
    catalogo_->Activa();
}

void VentanaCatalogoRejilla::closeEvent(QCloseEvent* event)
{
    if (!catalogo_->PuedeCerrar(isVisible())) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void VentanaCatalogoRejilla::FocoARejilla()
{
    dtb->setFocus(Qt::OtherFocusReason);
}
void VentanaCatalogoRejilla::FocoABarra()
{
    BtnBarra1->SetFocus();
}

void VentanaCatalogoRejilla::HabilitaBarra(bool h)
{
    BtnBarra1->setUpALTA(h);
    BtnBarra1->setUpANTERIOR(h);
    BtnBarra1->setUpBAJA(h);
    BtnBarra1->setUpBUSCAR(h);
    BtnBarra1->setUpCAMBIO(h);
    BtnBarra1->setUpFIN(h);
    BtnBarra1->setUpGUARDAR(h);
    BtnBarra1->setUpINICIO(h);
    BtnBarra1->setUpOTRO(h);
    BtnBarra1->setUpSIGUIENTE(h);
    // Nothing is ever being saved here while a row is typed (a row is written as the clerk leaves
    // it): the way out stays open.
    BtnBarra1->setUpCERRAR(true);
}

bool VentanaCatalogoRejilla::BarraHabilitada() const
{
    return BtnBarra1->upALTA();
}
void VentanaCatalogoRejilla::Pista(const QString& texto)
{
    StatusHint::instance().setText(texto);
}
void VentanaCatalogoRejilla::MuestraTotal(int registros)
{
    TotalREG->setText(QString::number(registros));
}

void VentanaCatalogoRejilla::Cierra()
{
    // After the handler that asked for it has returned.
    QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); });
}

int VentanaCatalogoRejilla::Localiza(const LocalizarCampos& campos, const QString& texto)
{
    return Localizar::Elige(this, campos, texto).toInt();
}

QString VentanaCatalogoRejilla::LocalizaTexto(const LocalizarCampos& campos, const QString& texto)
{
    return Localizar::Elige(this, campos, texto);
}

} // namespace talvero
