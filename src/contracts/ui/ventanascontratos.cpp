// frmContratosRep: the window "Reporte de Contratos" (menu CONTRATOSREP).
// frmContratos: the window "Registro de Contratos" (menu REGCONTRATOS).
// corvifrmobrasxcontratotipos: the window "Mantenimiento de Tipos de Inversion y Fondos" (menu TIPOINVERSION).
#include "contracts/ui/ventanascontratos.h"

#include "controls/ui/filabotones.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The object name matters beyond styling: the logic names the control to focus by text, and the
// windows find it with findChild, so the two spellings must agree. A largo of 0 or less leaves the
// box at its default length.
sText* cajaContrato(QWidget* padre, const QString& nombre, int largo, const QString& pista = {})
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    c->setPista(pista);
    return c;
}

chameleonButton* botonContrato(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = new chameleonButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

// The frame sets a label that shows a value, such as a supplier's name or the total, apart from
// the plain captions.
QLabel* etiquetaContrato(QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

void ponCaja(QLineEdit* caja, const QString& texto)
{
    // setText moves the cursor to the end and drops the selection and undo history even when the
    // text is the same, so a box that already shows the text is left alone.
    if (caja->text() != texto) caja->setText(texto);
}

// Enter in a box moves on as Tab; its hint in the status bar while it has the focus.
void enterComoTab(QWidget* ventana, sText* caja)
{
    // ventana is the context object of these connections, so they end with the window.
    QObject::connect(caja, &sText::KeyPress, ventana, [ventana, caja](int& tecla) {
        if (tecla != vbKeyReturn) return;
        // tecla is a reference: setting it to 0 tells the box that the key has been used up.
        tecla = 0;
        // Another handler of the same key may have moved the focus already; a Tab sent then would
        // start from the wrong box.
        if (!caja->hasFocus()) return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent delivers at once, so the event can live on the stack and the box is left
        // before this handler returns.
        QCoreApplication::sendEvent(caja, &tab);
    });
    QObject::connect(caja, &sText::GotFocus, ventana, [caja] {
        if (!caja->Pista().isEmpty()) StatusHint::instance().setText(caja->Pista());
    });
    QObject::connect(caja, &sText::LostFocus, ventana, [] { StatusHint::instance().clear(); });
}

// Row 0 holds the headings, so data starts at row 1 and list index i belongs to grid row i + 1 in
// all the windows here. A column without a width in anchos gets 1200. The grid starts editable,
// and callers lock the columns that aren't to be typed in.
FlexGrid* rejilla(QWidget* padre, const QString& nombre, const QStringList& titulos, const QList<int>& anchos)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(nombre);
    g->setCols(int(titulos.size()));
    g->setRows(2);
    for (int c = 0; c < titulos.size(); ++c) {
        g->setTextMatrix(0, c, titulos.at(c));
        g->setColWidth(c, anchos.value(c, 1200));
    }
    g->setEditable(true);
    return g;
}

} // namespace

// ---- Investment types and funds -----------------------------------------------------------------

corvifrmobrasxcontratotipos::corvifrmobrasxcontratotipos(QWidget* parent) : VentanaPaso(parent), logica_(gCnn)
{
    // The boxes and the grid are a view of logica_.pantalla: lee copies them into it and muestra
    // writes it back. The handlers below add no rule of their own; they turn keys and clicks into
    // steps of logica_.
    setObjectName(QStringLiteral("corvifrmobrasxcontratotipos"));
    setWindowTitle(Obras::TiposInversion::kTitulo);
    txtClaveInversion =
        cajaContrato(this, QStringLiteral("txtClaveInversion"), 5, QStringLiteral("Clave del tipo de inversión"));
    txtClaveInversion->setEdit(1);
    txtClaveInversion->setFixedWidth(80);
    txtNombreInversion = cajaContrato(this, QStringLiteral("txtNombreInversion"), 50,
                                      QStringLiteral("Descripción del tipo de inversión"));
    TxtFondo =
        cajaContrato(this, QStringLiteral("TxtFondo"), 50, QStringLiteral("Nuevo fondo: escríbalo y oprima <Enter>"));
    for (sText* c : {txtNombreInversion, TxtFondo})
        sText::EnMayusculas(c);
    FG = rejilla(this, QStringLiteral("FG"), {QStringLiteral("No."), QStringLiteral("Fondo")}, {600, 7000});
    // Down to the heading alone, since the fund rows come from pantalla through muestra.
    FG->setRows(1);
    // The fund numbers belong to the logic, which keeps them in place when a fund is deleted; only
    // the description is typed.
    FG->setColLocked(0, true);
    FG->setColMaxLength(1, 50);
    FG->setColAlignment(0, flexAlignRightCenter);
    BtnGrabar = botonContrato(this, QStringLiteral("BtnGrabar"), QStringLiteral("&Grabar"));
    BtnSalir = botonContrato(this, QStringLiteral("BtnSalir"), QStringLiteral("&Salir"));

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Clave"), this), 0, 0);
    auto* fila = new QHBoxLayout;
    fila->addWidget(txtClaveInversion);
    fila->addWidget(txtNombreInversion, 1);
    datos->addLayout(fila, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Fondo"), this), 1, 0);
    datos->addWidget(TxtFondo, 1, 1);
    auto* botones = FilaBotones({BtnGrabar, BtnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(FG, 1);
    todo->addLayout(botones);

    // Enter here loads the type instead of acting as Tab, so this box doesn't use enterComoTab:
    // AceptaClave decides where the focus goes.
    connect(txtClaveInversion, &sText::KeyPress, this, [this](int& tecla) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        paso([this] { logica_.AceptaClave(); });
    });
    connect(TxtFondo, &sText::KeyPress, this, [this](int& tecla) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        paso([this] { logica_.AgregaFondo(); });
    });
    enterComoTab(this, txtNombreInversion);
    // An edited description goes straight into its fund, grid row 1 being fund 0. The limits
    // matter because the grid and the list are separate and may differ in length for a moment.
    connect(FG, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == 1 && row >= 1 && row - 1 < logica_.pantalla.fondos.size())
            logica_.pantalla.fondos[row - 1].descripcion = FG->TextMatrix(row, 1);
    });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyDelete || FG->Row() < 1) return;
        tecla = 0;
        // Taken before anything is redrawn: grid row 3 is fund 2. The heading, row 0, was turned
        // away above.
        const int indice = FG->Row() - 1;
        // The descriptions are read first because EliminaFondo moves them up one row and muestra
        // then overwrites the grid; a text not yet copied would be lost. When the question is
        // answered no, the window isn't redrawn.
        lee();
        if (logica_.EliminaFondo(indice)) muestra();
    });
    connect(BtnGrabar, &chameleonButton::Click, this, [this] { paso([this] { logica_.Grabar(); }); });
    connect(BtnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

bool corvifrmobrasxcontratotipos::CargarDatos(int clave)
{
    // Reading first keeps what the user has typed: for a key of 0 or less the logic leaves
    // pantalla alone, and muestra would otherwise write old values over the boxes.
    lee();
    const bool hay = logica_.CargarDatos(clave);
    muestra();
    return hay;
}

void corvifrmobrasxcontratotipos::lee()
{
    Obras::PantallaTipos& p = logica_.pantalla;
    p.clave = txtClaveInversion->text();
    p.descripcion = txtNombreInversion->text();
    p.fondoNuevo = TxtFondo->text();
    // Copies descriptions into the funds that exist and adds none; the shorter of the list and the
    // grid sets the end. The numbers aren't read back.
    for (int i = 0; i < p.fondos.size() && i + 1 < FG->Rows(); ++i)
        p.fondos[i].descripcion = FG->TextMatrix(i + 1, 1);
}

void corvifrmobrasxcontratotipos::muestra()
{
    const Obras::PantallaTipos& p = logica_.pantalla;
    ponCaja(txtClaveInversion, p.clave);
    ponCaja(txtNombreInversion, p.descripcion);
    ponCaja(TxtFondo, p.fondoNuevo);
    // One row more than the funds, for the heading; rows left from a longer type go away here.
    FG->setRows(int(p.fondos.size()) + 1);
    for (int i = 0; i < p.fondos.size(); ++i) {
        FG->setTextMatrix(i + 1, 0, QString::number(p.fondos[i].numero));
        FG->setTextMatrix(i + 1, 1, p.fondos[i].descripcion);
    }
    if (QWidget* w = findChild<QWidget*>(logica_.foco)) w->setFocus();
    logica_.foco.clear();
}

void corvifrmobrasxcontratotipos::abre()
{
    logica_.Abre();
}

// ---- Supplier contracts -----------------------------------------------------------------------

frmContratos::frmContratos(QWidget* parent) : VentanaPaso(parent), logica_(gCnn)
{
    setObjectName(QStringLiteral("frmContratos"));
    setWindowTitle(Contratos::kTitulo);
    // The order is binding: the boxes and grids must exist before the layout functions place them
    // and before the conecta functions use their pointers.
    creaCajas();
    creaRejillas();
    // Layout: the contract's boxes, the kind, the tabs, the buttons.
    QGridLayout* datos = disponeDatos();
    disponePestanas();
    auto* botones = FilaBotones({btnGrabar, btnCancelar, btnNuevo, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(TabStrip1, 1);
    todo->addLayout(botones);

    conectaCajas();
    conectaSolicitudes();
    // Both detail grids share one set of handlers, and the flag tells them which columns and which
    // total apply.
    conectaDetalle(fgProductos, true);
    conectaDetalle(fgCentrosCostos, false);

    connect(btnGenerarDetalle, &chameleonButton::Click, this, [this] { paso([this] { logica_.GenerarDetalle(); }); });
    connect(btnGrabar, &chameleonButton::Click, this, [this] { paso([this] { logica_.Grabar(); }); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { paso([this] { logica_.Cancelar(); }); });
    connect(btnNuevo, &chameleonButton::Click, this, [this] { paso([this] { logica_.Nuevo(); }); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

// The contract's boxes and its kind.
void frmContratos::creaCajas()
{
    // Widgets take their Tab order from the order of creation, and Enter in these boxes acts as
    // Tab, so moving a block here changes the path of the keyboard.
    txtFolio = cajaContrato(this, QStringLiteral("txtFolio"), 8, QStringLiteral("No. de Contrato"));
    txtFolio->setEdit(1);
    txtFolio->setFixedWidth(100);
    txtFecha = cajaContrato(this, QStringLiteral("txtFecha"), 10, QStringLiteral("Fecha del Contrato"));
    txtFecha->setFixedWidth(100);
    txtProveedor =
        cajaContrato(this, QStringLiteral("txtProveedor"), 6, QStringLiteral("No. de Proveedor <F2> Buscar"));
    txtProveedor->setEdit(1);
    txtProveedor->setFixedWidth(80);
    txtProveedor->setToolTip(QStringLiteral("No. de Proveedor <F2> Buscar"));
    lblProveedor = etiquetaContrato(this, QStringLiteral("lblProveedor"));
    // Links the box to the supplier table: the key column, the name column and the label that
    // shows the name found.
    txtProveedor->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 6},
        lblProveedor, QStringLiteral("Proveedores"));
    // Leaves the supplier with key 0 out of the choice.
    txtProveedor->setFiltro(QStringLiteral("PRO_Clave <> 0"));
    txtObservaciones =
        cajaContrato(this, QStringLiteral("txtObservaciones"), 255, QStringLiteral("Observaciones del Contrato"));
    sText::EnMayusculas(txtObservaciones);
    txtFechaLib = cajaContrato(this, QStringLiteral("txtFechaLib"), 10, QStringLiteral("Fecha de liberación"));
    txtFechaLib->setFixedWidth(100);
    lblNuevo = new QLabel(QStringLiteral("* * N U E V O * *"), this);
    lblNuevo->setObjectName(QStringLiteral("lblNuevo"));
    lblNuevo->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    // This box and chkMonto are two faces of one value, porProducto; conectaCajas and muestra keep
    // them opposite.
    chkProducto = new QCheckBox(QStringLiteral("&Producto"), this);
    chkProducto->setObjectName(QStringLiteral("chkProducto"));
    chkMonto = new QCheckBox(QStringLiteral("M&onto"), this);
    chkMonto->setObjectName(QStringLiteral("chkMonto"));
}

// The requests', products' and cost centres' grids, the total and the buttons.
void frmContratos::creaRejillas()
{
    fgSMS = rejilla(this, QStringLiteral("fgSMS"),
                    {QStringLiteral("Solicitud"), QStringLiteral("Fecha"), QStringLiteral("Observaciones SMS")},
                    {1200, 1200, 7000});
    fgSMS->setColMaxLength(0, 15);
    fgSMS->setColAlignment(0, flexAlignRightCenter);
    // The date and the remarks of a request are filled by muestra from the logic; the number is
    // the one thing typed here.
    fgSMS->setColLocked(1, true);
    fgSMS->setColLocked(2, true);
    btnGenerarDetalle = botonContrato(this, QStringLiteral("btnGenerarDetalle"), QStringLiteral("Generar &detalle"));
    // The eleven headings stand in the order of the Contratos::Col constants and of the celdas
    // array in muestra. A column added or moved has to change in all three places.
    fgProductos = rejilla(this, QStringLiteral("fgProductos"),
                          {QStringLiteral("Código Prod."), QStringLiteral("D e s c r i p c i ó n"),
                           QStringLiteral("Cantidad"), QStringLiteral("Unidad"), QStringLiteral("Marca"),
                           QStringLiteral("T.Ent"), QStringLiteral("P.Unitario"), QStringLiteral("Importe"),
                           QStringLiteral("Impuesto"), QStringLiteral("Total"), QStringLiteral("%IVA")},
                          {1500, 4800, 900, 900, 1100, 600, 1100, 1300, 0, 0, 0});
    // The tax, the total and the VAT rate still receive their texts in muestra; they are only kept
    // out of sight.
    for (int c : {Contratos::ColImpuesto, Contratos::ColTotal, Contratos::ColIva})
        fgProductos->setColumnHidden(c, true);
    // The code, description and quantity come with the detail and the amount is calculated, so
    // none of them is typed over.
    for (int c : {Contratos::ColCodigo, Contratos::ColDescripcion, Contratos::ColCantidad, Contratos::ColImporte})
        fgProductos->setColLocked(c, true);
    fgProductos->setColMaxLength(Contratos::ColUnidad, 8);
    fgProductos->setColMaxLength(Contratos::ColMarca, 10);
    fgProductos->setColMaxLength(Contratos::ColDias, 3);
    fgProductos->setColMaxLength(Contratos::ColPrecio, 11);
    for (int c : {Contratos::ColCantidad, Contratos::ColDias, Contratos::ColPrecio, Contratos::ColImporte})
        fgProductos->setColAlignment(c, flexAlignRightCenter);
    fgCentrosCostos = rejilla(this, QStringLiteral("fgCentrosCostos"),
                              {QStringLiteral("Centro de Costos"), QStringLiteral("Nombre"), QStringLiteral("Importe")},
                              {1800, 5000, 1500});
    // The centres and their names come from the logic, which leaves the amount in column 2 as the
    // one editable cell of a row.
    fgCentrosCostos->setColLocked(0, true);
    fgCentrosCostos->setColLocked(1, true);
    fgCentrosCostos->setColMaxLength(2, 12);
    fgCentrosCostos->setColAlignment(2, flexAlignRightCenter);
    lblTotal = etiquetaContrato(this, QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(140);
    btnGrabar = botonContrato(this, QStringLiteral("btnGrabar"), QStringLiteral("&Grabar"));
    // The button reads "Eliminar" although its name is btnCancelar, and it runs the logic's
    // Cancelar step.
    btnCancelar = botonContrato(this, QStringLiteral("btnCancelar"), QStringLiteral("&Eliminar"));
    btnNuevo = botonContrato(this, QStringLiteral("btnNuevo"), QStringLiteral("&Nuevo"));
    btnSalir = botonContrato(this, QStringLiteral("btnSalir"), QStringLiteral("&Salir"));
    // Leaving the contract or starting a new one is exempt from validation; otherwise a folio or
    // supplier refused by its Validar handler could hold the user in the box.
    for (QWidget* w : {static_cast<QWidget*>(btnSalir), static_cast<QWidget*>(btnNuevo)})
        sText::NoCausaValidacion(w);
}

// The contract's boxes laid out, with the kind.
QGridLayout* frmContratos::disponeDatos()
{
    // Built without a parent: the constructor adds it to the window's main layout, which then owns
    // it.
    auto* datos = new QGridLayout;
    auto* fila0 = new QHBoxLayout;
    fila0->addWidget(txtFolio);
    fila0->addSpacing(20);
    fila0->addWidget(lblNuevo);
    fila0->addStretch();
    fila0->addWidget(new QLabel(QStringLiteral("Fecha"), this));
    fila0->addWidget(txtFecha);
    datos->addWidget(new QLabel(QStringLiteral("Contrato"), this), 0, 0);
    datos->addLayout(fila0, 0, 1);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(txtProveedor);
    fila1->addWidget(lblProveedor, 1);
    datos->addWidget(new QLabel(QStringLiteral("Proveedor"), this), 1, 0);
    datos->addLayout(fila1, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Observaciones"), this), 2, 0);
    datos->addWidget(txtObservaciones, 2, 1);
    auto* fila3 = new QHBoxLayout;
    fila3->addWidget(txtFechaLib);
    fila3->addSpacing(30);
    auto* tipo = new QGroupBox(QStringLiteral("Contrato por:"), this);
    // Adding the check boxes to this layout makes them children of the group box. findChild on the
    // window still reaches them, because it searches all levels.
    auto* tipoFila = new QHBoxLayout(tipo);
    tipoFila->setContentsMargins(8, 2, 8, 2);
    tipoFila->addWidget(chkProducto);
    tipoFila->addWidget(chkMonto);
    fila3->addWidget(tipo);
    fila3->addStretch();
    datos->addWidget(new QLabel(QStringLiteral("Fecha Lib."), this), 3, 0);
    datos->addLayout(fila3, 3, 1);
    return datos;
}

// The requests' tab and the detail's tab.
void frmContratos::disponePestanas()
{
    // The position of the tabs has meaning: pantalla.pestana stores the index, with 0 for the
    // requests and 1 for the detail, so swapping the addTab calls would open the wrong one.
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto* sms = new QWidget(TabStrip1);
    auto* smsCapa = new QVBoxLayout(sms);
    smsCapa->addWidget(fgSMS, 1);
    auto* generar = new QHBoxLayout;
    generar->addStretch();
    generar->addWidget(btnGenerarDetalle);
    smsCapa->addLayout(generar);
    auto* detalle = new QWidget(TabStrip1);
    auto* detalleCapa = new QVBoxLayout(detalle);
    // Both grids share the tab and muestra hides one of them according to the kind of contract, so
    // the visible grid takes the whole height.
    detalleCapa->addWidget(fgProductos, 1);
    detalleCapa->addWidget(fgCentrosCostos, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    total->addWidget(lblTotal);
    detalleCapa->addLayout(total);
    // Each tab answers its own access key, as the window's buttons do.
    TabStrip1->addTab(sms, QStringLiteral("S&MS"));
    TabStrip1->addTab(detalle, QStringLiteral("De&talle"));
}

// The contract's boxes and kind.
void frmContratos::conectaCajas()
{
    for (sText* c : {txtFolio, txtFecha, txtProveedor, txtObservaciones, txtFechaLib})
        enterComoTab(this, c);
    // Runs when the folio box is left. lee comes first because CargaContrato works on pantalla,
    // and muestra follows even on a refusal, so that the screen shows what the logic left.
    // cargando_ stops the check while muestra itself is writing.
    connect(txtFolio, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cargando_) return;
        lee();
        cancelar = !logica_.CargaContrato();
        muestra();
    });
    connect(txtFolio, &sText::KeyDown, this, [this](int& tecla, int) {
        // Escape closes the window just while no folio is entered; with a folio in the box the key
        // goes on unchanged.
        if (tecla == vbKeyEscape && MenuModulo::ValLargo(txtFolio->text().trimmed()) == 0) {
            tecla = 0;
            GLOBALES::Descarga(this);
        }
    });
    connect(txtProveedor, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cargando_) return;
        lee();
        // Checks the supplier and refreshes the name label alone, so the rest of the window isn't
        // redrawn on the way to the next box.
        cancelar = !logica_.ValidaProveedor();
        lblProveedor->setText(logica_.pantalla.nombreProveedor);
    });
    // clicked comes from the user and not from setChecked, so the ticks muestra writes don't
    // return here.
    connect(chkProducto, &QCheckBox::clicked, this, [this](bool marcada) {
        lee();
        logica_.pantalla.porProducto = marcada;
        muestra();
    });
    connect(chkMonto, &QCheckBox::clicked, this, [this](bool marcada) {
        lee();
        // Must come after lee, which takes porProducto from chkProducto, still in its old state at
        // this point. Unticking "Monto" gives marcada false and so porProducto true; muestra then
        // ticks the other box.
        logica_.pantalla.porProducto = !marcada;
        muestra();
    });
}

// The requests' grid: a number typed is checked; Delete removes a filled row.
void frmContratos::conectaSolicitudes()
{
    connect(fgSMS, &FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancelar) {
        if (cargando_) return;
        if (col != 0) {
            cancelar = true;
            return;
        }
        // A request is typed in the first free row, never below a gap.
        if (!fgSMS->TextMatrix(row, 0).trimmed().isEmpty()) return;
        int libre = 1;
        // Finds the first blank row. With rows 1 and 2 filled, an edit begun in row 5 finds libre
        // = 3, is refused and the cursor goes to row 3; in row 3 itself libre equals row and the
        // edit goes ahead.
        while (libre < fgSMS->Rows() && !fgSMS->TextMatrix(libre, 0).trimmed().isEmpty())
            ++libre;
        if (libre >= row) return;
        cancelar = true;
        // Put off to the next turn of the event loop, so the selection moves after the grid has
        // finished refusing the edit.
        QTimer::singleShot(0, fgSMS, [this, libre] { fgSMS->Select(libre, 0); });
    });
    connect(fgSMS, &FlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancelar) {
        if (cargando_ || col != 0) return;
        const QString texto = fgSMS->EditText();
        // The edited text was taken from the editor; lee brings the cells into pantalla, which
        // gives the number to compare with and the state ValidaSolicitud works on.
        lee();
        // A number left as it was isn't checked again. value() gives an empty request for a row
        // beyond the list, and a blank text goes on to ValidaSolicitud even when nothing changed.
        if (texto.trimmed() == logica_.pantalla.solicitudes.value(row - 1).numero.trimmed() &&
            !texto.trimmed().isEmpty())
            return;
        cancelar = !logica_.ValidaSolicitud(row - 1, texto);
        // An accepted request can change more than its own cell, so everything is shown again, but
        // after the edit has ended: muestra rewrites the very grid that is being edited.
        if (!cancelar) QTimer::singleShot(0, this, [this] { muestra(); });
    });
    connect(fgSMS, &FlexGrid::KeyPressEdit, this, [this](int row, int, int& tecla) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        // Ending the edit runs ValidateEdit, whose muestra is queued before the move below. The
        // rows are therefore already rebuilt when the cursor goes down.
        fgSMS->TerminaEdicion();
        QTimer::singleShot(0, this, [this, row] {
            // Makes sure the next row exists: with 4 rows (0 to 3) and Enter in row 3, the grid
            // grows to 5 and row 4 is selected.
            if (row + 1 >= fgSMS->Rows()) fgSMS->setRows(row + 2);
            fgSMS->Select(row + 1, 0);
        });
    });
    connect(fgSMS, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyDelete || fgSMS->Row() < 1) return;
        tecla = 0;
        // Grid row 1 is request 0. The step goes through paso like the buttons' steps.
        paso([this] { logica_.EliminaSolicitud(fgSMS->Row() - 1); });
    });
    connect(fgSMS, &FlexGrid::LostFocus, this, [] { StatusHint::instance().clear(); });
}

// The detail grids: only their editable columns take the cursor; a price or an amount edited
// totals again; Enter walks the editable cells row by row and ends on Grabar.
void frmContratos::conectaDetalle(FlexGrid* grid, bool productos)
{
    connect(grid, &FlexGrid::AfterEdit, this,
            [this, grid, productos](int row, int col) { detalleEditado(grid, productos, row, col); });
    connect(grid, &FlexGrid::KeyPressEdit, this, [this, grid, productos](int row, int col, int& tecla) {
        teclaEnEdicionDeDetalle(grid, productos, row, col, tecla);
    });
    connect(grid, &FlexGrid::KeyDown, this,
            [this, grid, productos](int& tecla, int) { teclaEnDetalle(grid, productos, tecla); });
    // A grid entered on a column before its first editable one sends the cursor to Marca, or to
    // the amount of a cost centre. max(1, ...) keeps it off the heading, and a grid with the
    // heading alone is left as it is.
    connect(grid, &FlexGrid::GotFocus, this, [grid, productos] {
        if (grid->Col() < (productos ? int(Contratos::ColUnidad) : 2) && grid->Rows() > 1)
            grid->Select(std::max(1, grid->Row()), productos ? Contratos::ColMarca : 2);
    });
    connect(grid, &FlexGrid::LostFocus, this, [] { StatusHint::instance().clear(); });
    connect(grid, &FlexGrid::ValidateEdit, this, [this, grid, productos](int, int col, bool& cancelar) {
        if (!cargando_ && !productos && col == 2) {
            cancelar = !Contratos::Registro::ImporteCentroValido(grid->EditText());
            // Remembers the refusal for teclaEnEdicionDeDetalle, which has no other way to learn
            // how the edit it ended came out.
            importeRehusado_ = cancelar;
        }
    });
    connect(grid, &FlexGrid::BeforeEdit, this,
            [grid, productos](int row, int col, bool&) { entraADetalle(grid, productos, row, col); });
}

// The cell after an editable one: the next editable of its row, the first of the next row, or
// Grabar after the last.
void frmContratos::siguienteEnDetalle(FlexGrid* grid, bool productos, int row, int col)
{
    // The order of this list is the path of Enter within a row. From Dias in row 2 it goes to
    // Precio in row 2, and from there to Marca in row 3, passing over Unidad on the way down. A
    // column outside the list gives -1 and goes straight to the next row.
    const QList<int> editables =
        productos ? QList<int>{Contratos::ColUnidad, Contratos::ColMarca, Contratos::ColDias, Contratos::ColPrecio}
                  : QList<int>{2};
    const int i = int(editables.indexOf(col));
    if (i >= 0 && i + 1 < editables.size()) return grid->Select(row, editables.at(i + 1));
    if (row + 1 < grid->Rows()) return grid->Select(row + 1, productos ? int(Contratos::ColMarca) : 2);
    // Reached from the last row, so the whole detail can be filled and saved from the keyboard.
    btnGrabar->setFocus();
}

// A cell edited shows in blue and bold (with its amount, for a price) and the grid totals again.
void frmContratos::detalleEditado(FlexGrid* grid, bool productos, int row, int col)
{
    // Cells written by muestra aren't edits by the user and must neither be coloured nor set off a
    // new total.
    if (cargando_) return;
    grid->setCellFontBold(row, col, true);
    grid->setCellForeColor(row, col, QColor(0x00, 0x00, 0xC0));
    // The new text must be in pantalla before the totals, which are worked out there and not in
    // the grid.
    lee();
    if (productos) {
        // A new price changes the row's amount as well, so both cells are marked.
        if (col == Contratos::ColPrecio) {
            grid->setCellFontBold(row, Contratos::ColImporte, true);
            grid->setCellForeColor(row, Contratos::ColImporte, QColor(0x00, 0x00, 0xC0));
        }
        logica_.TotalizaProductos();
    } else {
        logica_.TotalizaCentrosCostos();
    }
    // The totals are shown after the grid has closed the edit, since muestra writes into the same
    // grid that is still reporting it.
    QTimer::singleShot(0, this, [this] { muestra(); });
}

// While a cell is edited: Enter ends the edit and moves on; a numeric column takes digits (and a
// point, but for the days).
void frmContratos::teclaEnEdicionDeDetalle(FlexGrid* grid, bool productos, int row, int col, int& tecla)
{
    const bool numerica = productos ? (col == Contratos::ColPrecio || col == Contratos::ColDias) : col == 2;
    if (tecla == vbKeyReturn) {
        tecla = 0;
        // Cleared first because it may still hold an earlier refusal; TerminaEdicion runs
        // ValidateEdit, which sets it anew for a cost centre's amount.
        importeRehusado_ = false;
        grid->TerminaEdicion();
        // A refused amount has been told already: the cursor stays in its cell.
        if (importeRehusado_) return;
        // The move waits until the edit has fully ended, and carries the row and column of the
        // edited cell by value.
        QTimer::singleShot(0, grid,
                           [this, grid, productos, row, col] { siguienteEnDetalle(grid, productos, row, col); });
        return;
    }
    // Codes below 32 pass, so Backspace and the other control keys keep working. In Precio "7" and
    // "." are taken and "a" or "-" is dropped; in Dias the point is dropped too.
    if (numerica && tecla >= 32 && !(tecla >= '0' && tecla <= '9') && !(tecla == '.' && col != Contratos::ColDias))
        tecla = 0;
}

// Enter on a cell moves on; a cost centre's amount is checked on Enter or Right too, not only
// when it is edited.
void frmContratos::teclaEnDetalle(FlexGrid* grid, bool productos, int& tecla)
{
    if ((tecla != vbKeyReturn && tecla != vbKeyRight) || grid->Row() < 1) return;
    // Looks at the text already in the cell, because moving over a cell without editing it doesn't
    // raise ValidateEdit. A refused amount uses up the key and the cursor stays.
    if (!productos && grid->Col() == 2 && !Contratos::Registro::ImporteCentroValido(grid->TextMatrix(grid->Row(), 2))) {
        tecla = 0;
        return;
    }
    // Right on a valid amount stops here with tecla unchanged, so the grid moves the cursor
    // itself.
    if (tecla != vbKeyReturn) return;
    tecla = 0;
    siguienteEnDetalle(grid, productos, grid->Row(), grid->Col());
}

// A cell about to be edited: the delivery days of the row above are offered for a row that has
// none yet, and the status bar tells what the column takes.
void frmContratos::entraADetalle(FlexGrid* grid, bool productos, int row, int col)
{
    // Row 1 has just the heading above it, hence row > 1. With 15 days in row 1 and row 2 blank or
    // 0, entering the cell of row 2 puts 15 there; a row with 1 or more keeps its own. The text
    // goes to the grid and reaches pantalla with the next lee.
    if (productos && col == Contratos::ColDias && row > 1 &&
        MenuModulo::ValLargo(grid->TextMatrix(row, col).trimmed()) < 1)
        grid->setTextMatrix(row, col, grid->TextMatrix(row - 1, col));
    // One hint for each column from ColUnidad to ColPrecio, in that order, because the index is
    // col - ColUnidad. A new editable column between them needs its hint here.
    static const QStringList pistas{
        QStringLiteral("Unidad de medida del producto, ejemplo: PIEZA, METROS, SACOS, ETC."),
        QStringLiteral("Nombre de la MARCA del producto"), QStringLiteral("DIAS en que se surtirá el producto"),
        QStringLiteral("PRECIO UNITARIO del producto")};
    if (productos && col >= Contratos::ColUnidad && col <= Contratos::ColPrecio)
        StatusHint::instance().setText(pistas.at(col - Contratos::ColUnidad));
    else if (!productos)
        StatusHint::instance().setText(QStringLiteral("Importe para el Centro de Costos"));
}

void frmContratos::lee()
{
    // Reads back just what the user can change. Calculated and looked-up cells, such as amounts,
    // dates and descriptions, stay as the logic holds them, so the grid's formatted text can't
    // replace them.
    Contratos::PantallaContrato& p = logica_.pantalla;
    p.folio = txtFolio->text();
    p.fecha = txtFecha->text();
    p.proveedor = txtProveedor->text();
    p.nombreProveedor = lblProveedor->text();
    p.observaciones = txtObservaciones->text();
    p.fechaLib = txtFechaLib->text();
    p.porProducto = chkProducto->isChecked();
    p.pestana = TabStrip1->currentIndex();
    // Goes as far as both the list and the grid reach and adds no entries. A request typed in a
    // row beyond the list is handed to ValidaSolicitud as text instead.
    for (int i = 0; i < p.solicitudes.size() && i + 1 < fgSMS->Rows(); ++i)
        p.solicitudes[i].numero = fgSMS->TextMatrix(i + 1, 0);
    for (int i = 0; i < p.productos.size() && i + 1 < fgProductos->Rows(); ++i) {
        Contratos::FilaProducto& f = p.productos[i];
        f.unidad = fgProductos->TextMatrix(i + 1, Contratos::ColUnidad);
        f.marca = fgProductos->TextMatrix(i + 1, Contratos::ColMarca);
        f.dias = fgProductos->TextMatrix(i + 1, Contratos::ColDias);
        f.precio = fgProductos->TextMatrix(i + 1, Contratos::ColPrecio);
    }
    for (int i = 0; i < p.centros.size() && i + 1 < fgCentrosCostos->Rows(); ++i)
        p.centros[i].importe = fgCentrosCostos->TextMatrix(i + 1, 2);
}

void frmContratos::muestra()
{
    // Up while the window is being filled, so that the grid and box handlers that test it don't
    // take these writes for the user's.
    cargando_ = true;
    const Contratos::PantallaContrato& p = logica_.pantalla;
    ponCaja(txtFolio, p.folio);
    ponCaja(txtFecha, p.fecha);
    ponCaja(txtProveedor, p.proveedor);
    lblProveedor->setText(p.nombreProveedor);
    ponCaja(txtObservaciones, p.observaciones);
    ponCaja(txtFechaLib, p.fechaLib);
    chkProducto->setChecked(p.porProducto);
    chkMonto->setChecked(!p.porProducto);
    // The kind decides which detail grid is seen; the other keeps its rows, so changing the kind
    // back shows them again.
    fgProductos->setVisible(p.porProducto);
    fgCentrosCostos->setVisible(!p.porProducto);
    TabStrip1->setCurrentIndex(p.pestana);
    lblNuevo->setVisible(p.nuevo);
    btnGenerarDetalle->setEnabled(p.generarHabilitado);
    btnCancelar->setEnabled(p.cancelarHabilitado);
    btnNuevo->setEnabled(p.nuevoHabilitado);
    lblTotal->setText(p.total);

    // The heading plus one row for each request, so any blank row for typing has to come from the
    // logic's list or from Enter in the last row.
    fgSMS->setRows(int(p.solicitudes.size()) + 1);
    for (int i = 0; i < p.solicitudes.size(); ++i) {
        fgSMS->setTextMatrix(i + 1, 0, p.solicitudes[i].numero);
        fgSMS->setTextMatrix(i + 1, 1, p.solicitudes[i].fecha);
        fgSMS->setTextMatrix(i + 1, 2, p.solicitudes[i].observaciones);
    }
    fgProductos->setRows(int(p.productos.size()) + 1);
    for (int i = 0; i < p.productos.size(); ++i) {
        const Contratos::FilaProducto& f = p.productos[i];
        // Same order as the headings of fgProductos, hidden columns included; the loop below has
        // to match its length of 11.
        const QString celdas[] = {f.codigo, f.descripcion, f.cantidad, f.unidad, f.marca, f.dias,
                                  f.precio, f.importe,     f.impuesto, f.total,  f.iva};
        for (int c = 0; c < 11; ++c)
            fgProductos->setTextMatrix(i + 1, c, celdas[c]);
    }
    fgCentrosCostos->setRows(int(p.centros.size()) + 1);
    for (int i = 0; i < p.centros.size(); ++i) {
        fgCentrosCostos->setTextMatrix(i + 1, 0, p.centros[i].ccosto);
        fgCentrosCostos->setTextMatrix(i + 1, 1, p.centros[i].nombre);
        fgCentrosCostos->setTextMatrix(i + 1, 2, p.centros[i].importe);
    }
    // Lowered before enfoca, so a focus change or selection made there is handled as one of the
    // user's.
    cargando_ = false;
    enfoca();
}

void frmContratos::enfoca()
{
    Contratos::PantallaContrato& p = logica_.pantalla;
    FlexGrid* grid = findChild<FlexGrid*>(logica_.foco);
    // The row in pantalla counts from 0 and the grid's from 1, so filaSeleccionada 2 selects grid
    // row 3. A negative row means no selection, and one beyond the grid is ignored. When foco
    // names a box instead of a grid, there is nothing to select.
    if (grid && p.filaSeleccionada >= 0 && p.filaSeleccionada + 1 < grid->Rows())
        grid->Select(p.filaSeleccionada + 1, std::max(0, p.columnaSeleccionada));
    // Spent once: without the reset each later muestra would pull the cursor back to the same
    // cell.
    p.filaSeleccionada = p.columnaSeleccionada = -1;
    // An empty foco leaves the focus where it is.
    if (!logica_.foco.isEmpty())
        if (QWidget* w = findChild<QWidget*>(logica_.foco)) w->setFocus();
    logica_.foco.clear();
}

void frmContratos::abre()
{
    logica_.LimpiarDatos();
    // Set after LimpiarDatos, so the window starts in the folio box whatever that step leaves in
    // foco.
    logica_.foco = QStringLiteral("txtFolio");
}

// ---- The contract report ------------------------------------------------------------------------

frmContratosRep::frmContratosRep(QWidget* parent) : VentanaPaso(parent)
{
    // Unlike the two windows above, this one has no logic object: the widgets themselves hold the
    // filters, and Filtros collects them when the report is printed.
    setObjectName(QStringLiteral("frmContratosRep"));
    setWindowTitle(Contratos::kTituloReporte);
    // Read once so that both default dates come from the same day, even around midnight: on 17 May
    // the range is 01/05 to 17/05.
    const QDate hoy = QDate::currentDate();
    txtFechaIni =
        cajaContrato(this, QStringLiteral("sText1(1)"), 10, QStringLiteral("Indique la Fecha Inicial. DD/MM/AAAA"));
    txtFechaIni->setText(QDate(hoy.year(), hoy.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    txtFechaFin = cajaContrato(
        this, QStringLiteral("sText1(2)"), 10,
        QStringLiteral("Indique la Fecha Final. DD/MM/AAAA, hasta que fecha requiere imprimir los contratos"));
    txtFechaFin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    txtProv =
        cajaContrato(this, QStringLiteral("txtProv"), 6,
                     QStringLiteral("Clave del Proveedor, de 1 a 9999,  0/Nada y Enter = Todos los Proveedores."));
    txtProv->setEdit(1);
    lblNomProv = etiquetaContrato(this, QStringLiteral("lblNomProv"));
    // The text for an empty key, which the LostFocus handler below puts back when the key is
    // removed.
    lblNomProv->setText(QStringLiteral("TODOS LOS PROVEEDORES"));
    txtProv->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_CLAVE"), QStringLiteral("PRO_Nombre"), true, 6},
        lblNomProv, QStringLiteral("Proveedores"));
    txtContrato = cajaContrato(this, QStringLiteral("sText1(0)"), 6,
                               QStringLiteral("Número de Contrato 0/Nada y Enter = Todos los Contratos."));
    txtContrato->setEdit(1);
    for (sText* c : {txtFechaIni, txtFechaFin, txtProv, txtContrato})
        c->setFixedWidth(100);
    // The hint is kept as the check box's status tip, and the pressed handler below reads it from
    // there for the status bar.
    const auto casilla = [this](const char* nombre, const QString& texto, const QString& pista, bool marcada) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setChecked(marcada);
        c->setStatusTip(pista);
        return c;
    };
    chkProducto = casilla("chkProducto", QStringLiteral("&Producto"),
                          QStringLiteral("Marque para incluir los Contratos por Producto"), true);
    chkMonto = casilla("chkMonto", QStringLiteral("&Monto"),
                       QStringLiteral("Marque para incluir los Contratos por Monto"), true);
    chkResumen =
        casilla("chkResumen", QStringLiteral("&Resumen"), QStringLiteral("Marque para resumen de Contratos"), true);
    chkDetalle =
        casilla("chkDetalle", QStringLiteral("&Detallado"), QStringLiteral("Marque para detalle de Contratos"), false);
    // Resumen and Detallado exclude each other, so unticking one ticks the other. setChecked
    // doesn't raise clicked, which keeps the two handlers from calling each other. Producto and
    // Monto are independent and may both be ticked.
    connect(chkResumen, &QCheckBox::clicked, this, [this](bool m) { chkDetalle->setChecked(!m); });
    connect(chkDetalle, &QCheckBox::clicked, this, [this](bool m) { chkResumen->setChecked(!m); });
    for (QCheckBox* c : {chkProducto, chkMonto, chkResumen, chkDetalle})
        connect(c, &QCheckBox::pressed, this, [c] { StatusHint::instance().setText(c->statusTip()); });
    btnIMPRIMIR = botonContrato(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    btnSALIR = botonContrato(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));

    auto* opciones = new QGroupBox(QStringLiteral("Opciones de Impresión"), this);
    auto* g = new QGridLayout(opciones);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(txtFechaIni);
    fechas->addWidget(new QLabel(QStringLiteral("Al"), this));
    fechas->addWidget(txtFechaFin);
    fechas->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Fecha.    Del"), this), 0, 0);
    g->addLayout(fechas, 0, 1);
    auto* prov = new QHBoxLayout;
    prov->addWidget(txtProv);
    prov->addWidget(lblNomProv, 1);
    g->addWidget(new QLabel(QStringLiteral("Proveedor"), this), 1, 0);
    g->addLayout(prov, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Contrato"), this), 2, 0);
    g->addWidget(txtContrato, 2, 1, Qt::AlignLeft);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo Contrato"), this);
    auto* tipoCapa = new QHBoxLayout(tipo);
    tipoCapa->addWidget(chkProducto);
    tipoCapa->addWidget(chkMonto);
    auto* reporte = new QGroupBox(QStringLiteral("Tipo Reporte"), this);
    auto* reporteCapa = new QHBoxLayout(reporte);
    reporteCapa->addWidget(chkResumen);
    reporteCapa->addWidget(chkDetalle);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(tipo);
    grupos->addWidget(reporte);
    g->addLayout(grupos, 3, 0, 1, 2);
    auto* botones = FilaBotones({btnIMPRIMIR, btnSALIR});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(opciones);
    todo->addStretch();
    todo->addLayout(botones);

    for (sText* c : {txtFechaIni, txtFechaFin, txtProv, txtContrato})
        enterComoTab(this, c);
    connect(txtProv, &sText::LostFocus, this, [this] {
        // A blank key or 0 stands for all suppliers, and the label has to say so in place of the
        // name shown before.
        if (MenuModulo::ValLargo(txtProv->text().trimmed()) <= 0)
            lblNomProv->setText(QStringLiteral("TODOS LOS PROVEEDORES"));
    });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] {
        // The window may close while a hint is showing, and the status bar outlives it.
        StatusHint::instance().clear();
        GLOBALES::Descarga(this);
    });
}

Contratos::FiltrosReporte frmContratosRep::Filtros() const
{
    Contratos::FiltrosReporte f;
    // The dates go on as typed, without a check here; reading them is left to the report.
    f.desde = txtFechaIni->text();
    f.hasta = txtFechaFin->text();
    // A blank box becomes 0, which stands for all suppliers here and for all contracts in the next
    // filter.
    f.proveedor = MenuModulo::ValLargo(txtProv->text().trimmed());
    f.contrato = MenuModulo::ValLargo(txtContrato->text().trimmed());
    f.producto = chkProducto->isChecked();
    f.monto = chkMonto->isChecked();
    f.resumen = chkResumen->isChecked();
    return f;
}

Contratos::ResultadoReporte frmContratosRep::Imprime()
{
    // Keeps a second click from starting another report while this one is being made.
    btnIMPRIMIR->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto r = Contratos::ImprimeReporte(gCnn, Filtros(), sPrinter());
    // Override cursors are stacked, so each one set needs its own restore or the wait cursor would
    // stay on the whole program.
    QApplication::restoreOverrideCursor();
    btnIMPRIMIR->setEnabled(true);
    // The button's handler ignores the result; it serves code that calls Imprime directly.
    return r;
}

void frmContratosRep::abre()
{
    txtFechaIni->setFocus();
}

} // namespace talvero
