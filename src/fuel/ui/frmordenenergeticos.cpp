// frmOrdenEnergeticos: the window "Orden de Energéticos" (menu ORDENERGETICO).
#include "fuel/ui/frmordenenergeticos.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/platform/vbkeys.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/localizar.h"
#include "requests/ui/captura_ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace talvero {

namespace {

// The object name is one of the oen constants, the same names the order's logic passes when it
// reads or sets a control, so the two must stay equal. The length limit counts characters and also
// cuts text set by code, not just what is typed.
QLineEdit* textoOE(QWidget* padre, const QString& objeto, int largo)
{
    auto* t = new QLineEdit(padre);
    t->setObjectName(objeto);
    t->setMaxLength(largo);
    return t;
}

// A field of the header's grid, two to a row: its caption, its control and, when it has one, the
// name the control finds beside it.
void campo(QGridLayout* encabezado, QWidget* padre, int fila, int mitad, const QString& texto, QWidget* control,
           QWidget* descripcion = nullptr)
{
    // Each half of a row takes three grid columns: half 0 has its caption in column 0 and its
    // control across 1 and 2, half 1 has its caption in column 3 and its control across 4 and 5.
    const int columna = mitad * 3;
    auto* l = CapturaVentana::Etiqueta(texto, padre);
    // The buddy makes the letter after the & in the caption move the focus to this control.
    l->setBuddy(control);
    encabezado->addWidget(l, fila, columna);
    if (descripcion) {
        auto* fila2 = new QHBoxLayout;
        fila2->addWidget(control);
        fila2->addWidget(descripcion, 1);
        encabezado->addLayout(fila2, fila, columna + 1, 1, 2);
    } else {
        encabezado->addWidget(control, fila, columna + 1, 1, 2);
    }
}

} // namespace

// The order of the steps matters: construye makes the widgets, the logic is then built on this
// window and its grid, and conecta needs both because its handlers call the logic and rejillaEnTab
// questions it at once.
frmOrdenEnergeticos::frmOrdenEnergeticos(QWidget* parent)
    : VentanaRenglonesDe<VentanaDocumentoCon<VentanaOrdenEnergeticos>, OrdenEnergeticos>(parent)
{
    setObjectName(QStringLiteral("frmOrdenEnergeticos"));
    setWindowTitle(OrdenEnergeticos::kTitulo);
    construye();
    logica_ = std::make_unique<OrdenEnergeticos>(*this, rejilla(), *this);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    // Esc in the folio box closes the window instead of going back a box: watched after the
    // Enter-and-Esc filter, so seen before it.
    txtFolio->installEventFilter(this);
    resize(sizeHint());
}

frmOrdenEnergeticos::~frmOrdenEnergeticos() = default;

// The load lays the grid out; the description takes what the grid's width leaves, and the
// folio box waits for the user.
bool frmOrdenEnergeticos::AlCargar()
{
    // A failed load returns before the grid is touched. The column numbers in col are read only
    // after Carga, which settles where each column stands.
    if (!logica_->Carga()) return false;
    FG->horizontalHeader()->setSectionResizeMode(logica_->col.descripcion, QHeaderView::Stretch);
    const ColumnasSolicitud& col = logica_->col;
    // Locked columns hold what the line's check fills in or works out, such as the description.
    for (int k : {col.descripcion, col.importe, col.impuesto, col.esprse, col.unidad, col.estatus})
        FG->setColLocked(k, true);
    txtFolio->setFocus(Qt::OtherFocusReason);
    return true;
}

// A narrow key box, held to 80 pixels so that the name shown beside it gets the width.
sText* frmOrdenEnergeticos::cajaClave(const QString& nombre, int largo, const QString& pista)
{
    sText* c = caja(nombre, largo, pista, 1);
    c->setMaximumWidth(80);
    return c;
}

// Puts caption, key box, catalogue name and free text box in one cell of header row 1, and returns
// the two boxes the caller keeps. The name label and the free box share the spare width equally.
// The vehicle takes columns 1 and 2, since the check box stands in column 0, and the driver takes
// columns 3 to 5.
std::pair<sText*, QLineEdit*>
frmOrdenEnergeticos::claveConTexto(QGridLayout* encabezado, int columna, int columnas, const QString& texto,
                                   const QString& objeto, int largo, const QString& pista,
                                   const stext::CatalogoCaja& catalogo, const QString& encabezadoBusqueda,
                                   const QString& objetoNombre, const QString& objetoLibre)
{
    sText* c = cajaClave(objeto, largo, pista);
    QLineEdit* libre = textoOE(this, objetoLibre, 100);
    auto* etiqueta = CapturaVentana::Etiqueta(texto, this);
    etiqueta->setBuddy(c);
    auto* nombre = CapturaVentana::Nombre(this, objetoNombre);
    // The catalogue is given the name label, so that label must exist before this call.
    c->setCatalogo(catalogo, nombre, encabezadoBusqueda);
    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(c);
    fila->addWidget(nombre, 1);
    fila->addWidget(libre, 1);
    encabezado->addLayout(fila, 1, columna, 1, columnas);
    return {c, libre};
}

// Builds the window from top to bottom: folio row, header grid, line grid, totals and buttons. It
// makes no connections and must not use the logic, which does not exist yet.
void frmOrdenEnergeticos::construye()
{
    using namespace oen;
    // The bar is hidden because this window's commands are the push buttons made by
    // construyeBotones.
    BtnBarra1->hide();
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(6);

    construyeFolio(raiz);

    // ---- Who asks, who serves, what vehicle and driver, what fuel, who pays ----
    auto* encabezado = new QGridLayout;
    encabezado->setHorizontalSpacing(6);
    encabezado->setVerticalSpacing(4);
    construyeSolicitante(encabezado);
    construyeTipoYNotas(encabezado);
    construyeCentro(encabezado);
    // Columns 2 and 5 are the last of each half, so both halves of the header widen together while
    // the captions keep their size.
    encabezado->setColumnStretch(2, 1);
    encabezado->setColumnStretch(5, 1);
    raiz->addLayout(encabezado);

    // ---- The grid ----
    FG->setMinimumHeight(9 * FG->verticalHeader()->defaultSectionSize() + FG->horizontalHeader()->sizeHint().height() +
                         4);
    // The grid is the only item here with a stretch factor, so it takes the height gained when the
    // window grows.
    raiz->addWidget(FG, 1);

    construyeTotales(raiz);
    construyeBotones(raiz);
    // This comes last because it chains the widgets through their member pointers, which the calls
    // above have to set first.
    ordenaTab();
}

// The folio, the banners and the date.
void frmOrdenEnergeticos::construyeFolio(QVBoxLayout* raiz)
{
    using namespace oen;
    auto* arriba = new QHBoxLayout;
    auto* lf = CapturaVentana::Etiqueta(QStringLiteral("&Folio:"), this);
    arriba->addWidget(lf);
    // The member txtFolio hides the constant of the same name, so the constant needs its oen::
    // prefix in spite of the using directive. Names with no such member, like MensajeALTA, are
    // found without it. The same holds in the other building methods.
    txtFolio = cajaClave(oen::txtFolio, 5, QStringLiteral("Folio de la Orden de Energéticos"));
    lf->setBuddy(txtFolio);
    arriba->addWidget(txtFolio);
    for (auto [objeto, texto] : {std::pair{MensajeALTA, QStringLiteral("ALTA DE DOCUMENTO")},
                                 std::pair{MensajeCANCELA, QStringLiteral("DOCUMENTO CANCELADO")}}) {
        auto* banner = CapturaVentana::Etiqueta(texto, this, objeto);
        banner->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
        arriba->addWidget(banner);
    }
    arriba->addStretch();
    auto* le = CapturaVentana::Etiqueta(QStringLiteral("F&echa:"), this);
    arriba->addWidget(le);
    txtFecha = textoOE(this, oen::txtFecha, 10);
    le->setBuddy(txtFecha);
    txtFecha->setMaximumWidth(100);
    arriba->addWidget(txtFecha);
    raiz->addLayout(arriba);
}

// Who asks and who serves; whose vehicle, which one, and its driver.
void frmOrdenEnergeticos::construyeSolicitante(QGridLayout* encabezado)
{
    using namespace oen;
    cboDepartamento = new QComboBox(this);
    cboDepartamento->setObjectName(oen::cboDepartamento);
    // The combo has no line edit until it is editable, so this must precede the lineEdit() call
    // below. With NoInsert, a department typed by hand stays as text and is not added to the list.
    cboDepartamento->setEditable(true);
    cboDepartamento->setInsertPolicy(QComboBox::NoInsert);
    cboDepartamento->lineEdit()->setMaxLength(100);
    campo(encabezado, this, 0, 0, QStringLiteral("&Departamento:"), cboDepartamento);
    txtClavePROVEEDOR = cajaClave(oen::txtClavePROVEEDOR, 5, QStringLiteral("Indique la clave del Proveedor 1-99999."));
    auto* proveedor = CapturaVentana::Nombre(this, lblNombrePROVEEDOR);
    txtClavePROVEEDOR->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5},
        proveedor, QStringLiteral("Catálogo de PROVEEDORES"));
    campo(encabezado, this, 0, 1, QStringLiteral("&Proveedor:"), txtClavePROVEEDOR, proveedor);

    chkParticular = new QCheckBox(QStringLiteral("P&articular"), this);
    chkParticular->setObjectName(oen::chkParticular);
    encabezado->addWidget(chkParticular, 1, 0);
    // std::tie unpacks the returned pair into the two members: first the key box, then the free
    // text box.
    std::tie(txtVehiculo, txtVehiculoDesc) = claveConTexto(
        encabezado, 1, 2, QStringLiteral("&Vehículo:"), oen::txtVehiculo, 5,
        QStringLiteral("Clave del Vehiculo, de 1 a 9999."),
        {QStringLiteral("INV_Activo"), QStringLiteral("ACT_Clave"), QStringLiteral("ACT_Descripcion"), true, 6},
        QStringLiteral("Catálogo de VEHICULOS"), lblNombreVehiculo, oen::txtVehiculoDesc);
    std::tie(txtConductor, txtConductorNom) = claveConTexto(
        encabezado, 3, 3, QStringLiteral("Cond&uctor:"), oen::txtConductor, 4,
        QStringLiteral("Clave del conductor, de 1 a 9999."),
        {QStringLiteral("GEN_Personal"), QStringLiteral("CAT_Clave"), QStringLiteral("CAT_Nombre"), true, 6},
        QStringLiteral("Catálogo de PERSONAL"), lblNombreConductor, oen::txtConductorNom);
}

// The fuel's type, the resource that pays, and the three lines of observations.
void frmOrdenEnergeticos::construyeTipoYNotas(QGridLayout* encabezado)
{
    using namespace oen;
    txtTipo = new QComboBox(this);
    txtTipo->setObjectName(oen::txtTipo);
    txtCuenta = new QComboBox(this);
    txtCuenta->setObjectName(oen::txtCuenta);
    campo(encabezado, this, 2, 0, QStringLiteral("&Tipo:"), txtTipo);
    campo(encabezado, this, 2, 1, QStringLiteral("&Recurso:"), txtCuenta);
    txtObservaciones = textoOE(this, oen::txtObservaciones, 100);
    txtObservaciones2 = textoOE(this, oen::txtObservaciones2, 100);
    txtObservaciones3 = textoOE(this, oen::txtObservaciones3, 100);
    auto* observaciones = new QVBoxLayout;
    observaciones->setSpacing(2);
    for (QLineEdit* t : {txtObservaciones, txtObservaciones2, txtObservaciones3})
        observaciones->addWidget(t);
    auto* lo = CapturaVentana::Etiqueta(QStringLiteral("O&bservaciones:"), this);
    lo->setBuddy(txtObservaciones);
    // The caption is held at the top, level with the first of the three stacked boxes; otherwise
    // it would be centred against all of them.
    lo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    encabezado->addWidget(lo, 3, 0);
    encabezado->addLayout(observaciones, 3, 1, 1, 5);
}

// The order's cost centre: its first box here, the others made from the mask at load.
void frmOrdenEnergeticos::construyeCentro(QGridLayout* encabezado)
{
    using namespace oen;
    auto* contable = new QHBoxLayout;
    auto* lc = CapturaVentana::Etiqueta(QStringLiteral("Centro de Cost&o:"), this, lblCCosto);
    contable->addWidget(lc);
    auto* centro = new QLineEdit(this);
    centro->setObjectName(oen::txtCentroCOSTO(0));
    centro->setMaximumWidth(40);
    lc->setBuddy(centro);
    contable->addWidget(centro);
    // The list starts with this single box so that first() works from here on: the tab order, the
    // connections and CreaCajasCentroCosto all call it without checking for an empty list.
    txtCentroCOSTO = {centro};
    contable->addWidget(CapturaVentana::Nombre(this, lblNOMCTAS), 1);
    encabezado->addLayout(contable, 4, 0, 1, 6);
}

// The totals.
void frmOrdenEnergeticos::construyeTotales(QVBoxLayout* raiz)
{
    using namespace oen;
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    // tuple_cat turns the returned labels into a std::tuple, a form std::tie can be assigned from.
    // Captions and object names are matched by position, so subtotal, tax and total must keep the
    // same order in all three places.
    std::tie(lblSUBTOTAL, lblIMPUESTO, lblTOTAL) = std::tuple_cat(CapturaVentana::Totales(
        this, pie, {QStringLiteral("SubTotal :"), QStringLiteral("Impuesto :"), QStringLiteral("Total :")},
        {oen::lblSUBTOTAL, oen::lblIMPUESTO, oen::lblTOTAL}));
    raiz->addLayout(pie);
}

// The buttons.
void frmOrdenEnergeticos::construyeBotones(QVBoxLayout* raiz)
{
    using namespace oen;
    auto* botones = new QHBoxLayout;
    auto boton = [this, botones](const QString& texto, const QString& objeto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(objeto);
        // With auto-default off, Enter pressed in a box of a dialog does not set off one of these
        // buttons.
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    cmdNuevo = boton(QStringLiteral("&Nuevo"), oen::cmdNuevo);
    cmdGrabar = boton(QStringLiteral("&Grabar"), oen::cmdGrabar);
    // Its C: the L it had drew its underline too thin to be seen (every other letter is taken).
    cmdEliminar = boton(QStringLiteral("&Cancelar orden"), oen::cmdEliminar);
    cmdImprimir = boton(QStringLiteral("&Imprimir"), oen::cmdImprimir);
    // The stretch keeps the exit button at the far right, away from the others.
    botones->addStretch();
    cmdSalir = boton(QStringLiteral("&Salir"), oen::cmdSalir);
    raiz->addLayout(botones);
}

// Tab order as the boxes stand on screen: header, cost centre, grid, buttons.
void frmOrdenEnergeticos::ordenaTab()
{
    QWidget* anterior = txtFolio;
    // Each step links one widget to the one before it, so a new control belongs at its place in
    // this list. The element type is spelled out because the pointers are of different classes.
    // Only the first cost-centre box is listed; CreaCajasCentroCosto later fits the others in
    // between it and the grid.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha,
                                                      cboDepartamento,
                                                      txtClavePROVEEDOR,
                                                      chkParticular,
                                                      txtVehiculo,
                                                      txtVehiculoDesc,
                                                      txtConductor,
                                                      txtConductorNom,
                                                      txtTipo,
                                                      txtCuenta,
                                                      txtObservaciones,
                                                      txtObservaciones2,
                                                      txtObservaciones3,
                                                      txtCentroCOSTO.first(),
                                                      FG,
                                                      cmdNuevo,
                                                      cmdGrabar,
                                                      cmdEliminar,
                                                      cmdImprimir,
                                                      cmdSalir}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
}

// Joins the widgets' signals to the logic's handlers. The lambdas that capture l refer to the
// object logica_ owns, not to a local of this method, so they outlive the call; logica_ must not
// be replaced while these connections stand.
void frmOrdenEnergeticos::conecta()
{
    OrdenEnergeticos& l = *logica_;
    connect(txtFolio, &sText::GotFocus, this, [this, &l] {
        l.txtFolio_GotFocus();
        // A folio is typed over the one shown.
        QTimer::singleShot(0, txtFolio, [this] { txtFolio->selectAll(); });
    });
    // The last key pressed goes along so that the logic can tell how the box was left.
    connect(txtFolio, &sText::LostFocus, this, [this, &l] { l.txtFolio_LostFocus(txtFolio->UltimaTecla()); });
    cboDepartamento->installEventFilter(this);
    // Tab in the grid goes cell by cell along the line (the editor's Tab here, the grid's in the
    // filter below).
    FG->installEventFilter(this);
    // The key arrives by reference: once TabEnRejilla says it has handled the Tab, setting it to 0
    // uses it up. Shift+Tab and other keys pass unchanged.
    connect(FG, &FlexGrid::KeyDownEdit, this, [&l](int, int, int& tecla, int shift) {
        if (tecla == vbKeyTab && shift == 0 && l.TabEnRejilla()) tecla = 0;
    });
    // clicked is sent for the user's action only, so code that sets the check box does not run
    // this handler.
    connect(chkParticular, &QCheckBox::clicked, this, [&l] { l.chkParticular_Click(); });
    // The change signals also fire when code fills the boxes, as on showing a saved order, so the
    // grid's place in the tab order follows either way.
    connect(cboDepartamento, &QComboBox::editTextChanged, this, [this] { rejillaEnTab(); });
    connect(txtClavePROVEEDOR, &QLineEdit::textChanged, this, [this] { rejillaEnTab(); });
    // Only the first box exists at this point; the others are connected as CreaCajasCentroCosto
    // makes them.
    conectaCentroCosto(txtCentroCOSTO.first(), 0);
    rejillaEnTab();
    connect(cmdNuevo, &QPushButton::clicked, this, [&l] { l.cmdNuevo_Click(); });
    connect(cmdGrabar, &QPushButton::clicked, this, [&l] { l.cmdGrabar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [&l] { l.cmdEliminar_Click(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [&l] { l.cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [&l] { l.cmdSalir_Click(); });
    // Buttons the save and the print leave with a new blank order take no check of the boxes
    // they are pressed from.
    for (QWidget* b : {static_cast<QWidget*>(cmdNuevo), static_cast<QWidget*>(cmdSalir)})
        sText::NoCausaValidacion(b);
}

// The cost-centre boxes are plain line edits made from the mask: their leaving is watched here.
void frmOrdenEnergeticos::conectaCentroCosto(QLineEdit* caja, int indice)
{
    // The property marks the box as part of the cost centre and tells eventFilter which one it is.
    caja->setProperty("indiceCentro", indice);
    caja->installEventFilter(this);
    // textEdited reports typing only, so boxes filled by code do not count as a change by the
    // user; textChanged below reports both.
    connect(caja, &QLineEdit::textEdited, this, [this, indice] { logica_->txtCentroCOSTO_Cambio(indice); });
    connect(caja, &QLineEdit::textChanged, this, [this] { rejillaEnTab(); });
}

// While the logic names a box that the grid must wait for, Tab skips the grid but a click can
// still enter it. When the name comes back empty, the grid accepts both again.
void frmOrdenEnergeticos::rejillaEnTab()
{
    FG->setFocusPolicy(logica_->CajaQueEsperaLaRejilla().isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Handles three things: Esc in the folio box, Tab in the grid outside its editor, and the leaving
// of the department and cost-centre boxes. Returning true uses up the key; the rest goes on to the
// base class.
bool frmOrdenEnergeticos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtFolio && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            // 27 is the code of Esc, passed as the last key would be on an ordinary exit from the
            // folio.
            logica_->txtFolio_LostFocus(27);
            return true;
        }
    }
    if (objeto == FG && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier && logica_->TabEnRejilla()) return true;
    }
    if (evento->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window or opening a popup, such as a context menu, also takes the
        // focus, but the user has not left the box, so no check runs then.
        const bool deVerdad = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
        if (objeto == cboDepartamento && deVerdad) logica_->cboDepartamento_LostFocus();
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        // isValid, not the number, tells a cost-centre box from other line edits, because index 0
        // is a real box and a missing property would also convert to 0.
        if (caja && deVerdad && caja->property("indiceCentro").isValid()) {
            const int i = caja->property("indiceCentro").toInt();
            bool cancelar = false;
            logica_->txtCentroCOSTO_Validar(i, cancelar);
            if (cancelar) {
                // The focus is still moving while this event is handled, so the return to the
                // refused box is queued until that is over. Naming the box as context drops the
                // call if the box is destroyed first.
                QMetaObject::invokeMethod(
                    caja, [caja] { caja->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
                // False lets the box finish its own handling of the lost focus. The logic's
                // LostFocus is skipped, since the value was refused.
                return false;
            }
            logica_->txtCentroCOSTO_LostFocus(i);
        }
    }
    return VentanaDocumento::eventFilter(objeto, evento);
}

// ---- What the logic asks of the window ------------------------------------------------------------

int frmOrdenEnergeticos::CreaCajasCentroCosto(const QString& mascara)
{
    const QList<QLineEdit*> cajas = CapturaVentana::CreaCajasCentroCosto(
        mascara, txtCentroCOSTO.first(), [this](QLineEdit* caja, int i) { conectaCentroCosto(caja, i); });
    // With three boxes the links are 0 to 1, 1 to 2, and then 2 to the grid. With a single box
    // nothing is relinked, as ordenaTab already leads from it to the grid.
    for (int i = 1; i < cajas.size(); ++i)
        setTabOrder(cajas.at(i - 1), cajas.at(i));
    if (cajas.size() > 1) setTabOrder(cajas.last(), FG);
    txtCentroCOSTO = cajas;
    return int(cajas.size());
}

QString frmOrdenEnergeticos::Localiza(const LocalizarCampos& campos)
{
    return talvero::Localizar::Elige(this, campos);
}

void frmOrdenEnergeticos::FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores)
{
    // The parameter control hides the method of that name, so the call has to be qualified.
    CapturaVentana::FiltraCatalogo(VentanaDocumento::control(control), filtro, valores);
}

// Replaces the items of a combo found by name; a name that is not a combo leaves everything as it
// was.
void frmOrdenEnergeticos::LlenaLista(const QString& control, const QStringList& elementos)
{
    auto* combo = qobject_cast<QComboBox*>(VentanaDocumento::control(control));
    if (!combo) return;
    // clear also empties the edit field, and adding items to an empty combo selects the first. An
    // editable combo therefore gets its text back, even when the new list lacks it, while a plain
    // one is left on its first item.
    const QString texto = combo->currentText();
    combo->clear();
    combo->addItems(elementos);
    if (combo->isEditable()) combo->setEditText(texto);
}

void frmOrdenEnergeticos::EligeFormato()
{
    // The status bar hint is cleared first, so that one from a box of this window does not linger
    // behind the dialog.
    StatusHint::instance().clear();
    FrmFormatoImpresion chooser(this);
    chooser.ExtensionConPunto = QStringLiteral(".OEN");
    chooser.Encabezado->setText(QStringLiteral("Impresión de orden de energéticos"));
    // exec blocks until the dialog closes, and its result is not looked at here. The extension and
    // heading must be set before it.
    chooser.exec();
}

} // namespace talvero
