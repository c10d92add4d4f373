// EntradaXCompra: the window "Entrada Por Compra" (menu Inventario4).
#include "inventory/ui/entradaxcompra.h"

#include "catalogs/ui/frmproducto.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/platform/vbkeys.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/localizar.h"
#include "inventory/ui/rejillafacturas.h"
#include "inventory/ui/ventanainventario.h"
#include "mainwin/ui/administracion_ui.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

using namespace exc;

namespace {

// The object name is set just when one is given, so plain captions stay nameless.
QLabel* etiqueta(const QString& texto, QWidget* padre, const QString& nombre = {})
{
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

// A figure shown by the window: sunken, right-aligned.
QLabel* cifra(QWidget* padre, const QString& nombre, int ancho = 110)
{
    // The right alignment suits amounts; lblProveedor and lblNombreDirectorio, which hold names,
    // are turned to the left after creation. `ancho` is a minimum, so a layout may still widen the
    // label.
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(ancho);
    l->setStyleSheet(QStringLiteral("QLabel { background: #fdf9f3; padding: 1px 4px; }"));
    return l;
}

// The hints by box index: creaCajas gives kPistas[i] to rtxtbox1[i]. After folio, date, order and
// supplier come the expenses, amount and tax in turn, then the six discounts, the reference and
// two boxes without a hint. A text too many does not compile, but one too few leaves a null
// pointer at the end, which fromUtf8 turns into an empty hint with no warning.
const char* const kPistas[kCajas] = {
    "Indique el folio de la Entrada por Compra",
    "Indique la fecha de la Entrada por compra",
    "Indique el número de Orden de Compra que le corresponde a la entrada.",
    "Clave del Proveedor. 1-99999    <F2> Catálogo Alfabético, <F3> Catálogo Numérico",
    "Indique el importe del flete antes de impuesto.",
    "Indique el impuesto que le corresponda al gasto",
    "Indique el importe de las maniobras antes de impuesto",
    "Indique el impuesto que le corresponda al gasto",
    "Indique el importe de otros gastos antes de impuesto",
    "Indique el impuesto que le corresponda al gasto",
    "Indique el importe de los gastos de importación antes de impuesto",
    "Indique el impuesto que le corresponda al gasto",
    "Indique el importe de los gastos de la agencia aduanal antes de impuesto",
    "Indique el impuesto que le corresponda al gasto",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el Porcentaje de Descuento que otorga el proveedor. Ejemplo: 40",
    "Indique el número de freferencia. Ejemplo. el folio de la factura del proveedor",
    "",
    "",
};

// Title and starting width of a column of the lines. The title is UTF-8, so it has to go through
// fromUtf8 before it is shown.
struct ColumnaRejilla {
    const char* titulo;
    int ancho; // twips
};
// Goes by column number: construyeRenglones gives entry c to column c, so a column moved among the
// constants must move here too. The width of the description is only a start, because AlCargar
// makes that column stretch.
const ColumnaRejilla kRejilla[kColumnas] = {
    {"Alm", 600},
    {"Prod.", 1900},
    {"D e s c r i p c i ó n", 4200},
    {"Por Rec.", 1000},
    {"Recibido", 1000},
    {"Costo", 1300},
    {"Importe", 1400},
    {"% IVA", 700},
    {"unidad de medida", 900},
    {"Clave de IVa", 700},
    {"Importe de IVA", 1200},
    {"Estatus", 600},
    {"Acumulado Entrada", 1100},
    {"%D", 600},
    {"Importe Descuento", 1200},
    {"% de prorrateo", 1000},
    {"P.Venta", 1100},
    {"Cuenta Contable", 1900},
    {"Centro de Costo", 1500},
    {"Partida", 1000},
};

// The same for the invoices' grid, one entry for each of its kColumnasFactura columns. The two
// path columns are given a width of 0, unlike the rest.
const ColumnaFacturaRejilla kFacturas[kColumnasFactura] = {
    {"Factura", 1500},       {"Fecha", 1200}, {"Vencimiento", 1200},
    {"% IVA", 700},          {"Total", 1400}, {"Directorio", 1000},
    {"UUID", 4300},          {"XML", 500},    {"PDF", 500},
    {"Ruta XML", 0},         {"Ruta PDF", 0}, {"Moneda", 700},
    {"Tipo de cambio", 900}, {"RFC", 1500},   {"Total CFDI", 1200},
};

// A mark over the header: a frame holding its text in its colour.
QFrame* marcaEnMarco(const QString& texto, const QString& nombre, const char* color, QWidget* padre)
{
    // The frame carries the object name and is the widget to show or hide; its text goes with it.
    // The colour is set on the inner label, so the frame keeps its own look. The texts passed in
    // hold bold markup, which QLabel recognises as rich text by itself.
    auto* marco = new QFrame(padre);
    marco->setObjectName(nombre);
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(6, 0, 6, 0);
    QLabel* l = etiqueta(texto, marco);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(color)));
    fila->addWidget(l);
    return marco;
}

} // namespace

// Builds no controls of its own accord: the derived window calls construye, then creates the logic
// and passes it to conecta, as the constructor of EntradaXCompra does.
VentanaEntradaBase::VentanaEntradaBase(QWidget* parent) : VentanaDocumentoCon<VentanaEntrada>(parent) {}

VentanaEntradaBase::~VentanaEntradaBase() = default;

// Stacks the window in raiz_ from top to bottom: band, header, lines, invoice frame, totals and a
// row for buttons. creaCajas goes first because the later steps place its boxes, and ordenaTab
// last because it chains controls made by the steps between. FG must already exist when this is
// called.
void VentanaEntradaBase::construye(const QString& tituloBanda)
{
    raiz_ = new QVBoxLayout(this);
    raiz_->setContentsMargins(6, 6, 6, 6);
    raiz_->setSpacing(5);
    raiz_->addWidget(Inventario::BandaTitulo(tituloBanda, this));

    creaCajas();

    // The header (folio, date, order, supplier, discounts, expenses, reference) waits disabled
    // while the invoice frame shows.
    auto* encabezado = new QWidget(this);
    encabezado->setObjectName(QStringLiteral("fraEncabezado"));
    // Boxes and captions created as children of the window become children of this panel, or of a
    // group box in it, once their layouts are added to enc. That is how disabling the panel
    // reaches them.
    auto* enc = new QVBoxLayout(encabezado);
    enc->setContentsMargins(0, 0, 0, 0);
    enc->setSpacing(5);
    raiz_->addWidget(encabezado);

    construyeGenerales(enc);
    construyeDescuentosYGastos(enc);
    construyeRenglones();
    construyeFacturas(encabezado);
    construyeTotales();

    // Left empty here: the derived window adds its own buttons, and whatever it adds to raiz_
    // afterwards goes below this row.
    botones_ = new QHBoxLayout;
    raiz_->addLayout(botones_);
    // Stands in no layout and starts hidden. The pointer is not kept, so the object name is the
    // way to reach the label.
    auto* direccion = etiqueta(QString(), this, exc::lblDireccion);
    direccion->hide();

    ordenaTab();
}

// The header's boxes, in their array's order, with their lengths, kinds and widths.
void VentanaEntradaBase::creaCajas()
{
    // The position in rtxtbox1, the index given to the box and its object name share the same i.
    // The signals and the event filter hand that number to the logic, so the list must keep this
    // order.
    for (int i = 0; i < kCajas; ++i) {
        auto* c = new sText(this);
        c->setObjectName(exc::rtxtbox1(i));
        c->setIndex(i);
        c->setPista(QString::fromUtf8(kPistas[i]));
        rtxtbox1 << c;
    }
    // Folio, order and supplier share one kind of entry and the percentages below another; the
    // expenses and their taxes keep the kind an sText starts with.
    rtxtbox1[kFolio]->setEdit(1);
    rtxtbox1[kFolio]->setMaxLength(8);
    rtxtbox1[kOrden]->setEdit(1);
    rtxtbox1[kOrden]->setMaxLength(8);
    rtxtbox1[kProveedor]->setEdit(1);
    rtxtbox1[kProveedor]->setMaxLength(6);
    rtxtbox1[kFecha]->setMaxLength(10);
    rtxtbox1[kReferencia]->setMaxLength(50);
    rtxtbox1[kObservaciones]->setMaxLength(255);
    // Counts on kDescuento1 to kDescuento6 being consecutive, as construyeDescuentosYGastos and
    // ordenaTab do.
    for (int i = kDescuento1; i <= kDescuento6; ++i)
        rtxtbox1[i]->setEdit(2);
    rtxtbox1[kPorcentajeVenta]->setEdit(2);
    for (int i : {kFolio, kOrden, kProveedor})
        rtxtbox1[i]->setFixedWidth(90);
    rtxtbox1[kFecha]->setFixedWidth(95);
}

// Folio, date and the marks of the receipt's state; the order and its supplier.
void VentanaEntradaBase::construyeGenerales(QVBoxLayout* enc)
{
    // Folio, date and the marks of the receipt's state.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(etiqueta(QStringLiteral("Folio"), this));
    arriba->addWidget(rtxtbox1[kFolio]);
    arriba->addSpacing(10);
    arriba->addWidget(etiqueta(QStringLiteral("Fecha"), this));
    arriba->addWidget(rtxtbox1[kFecha]);
    arriba->addSpacing(16);
    // Empty until the derived window puts its marks in it. The place is kept here so that they
    // appear beside the date, inside the header panel.
    marcas_ = new QHBoxLayout;
    arriba->addLayout(marcas_);
    arriba->addStretch();
    enc->addLayout(arriba);

    auto* generales = new QGroupBox(QStringLiteral("Datos Generales de la Entrada"), this);
    auto* g = new QHBoxLayout(generales);
    g->addWidget(etiqueta(QStringLiteral("Orden Compra"), generales));
    g->addWidget(rtxtbox1[kOrden]);
    g->addSpacing(12);
    g->addWidget(etiqueta(QStringLiteral("Proveedor"), generales));
    g->addWidget(rtxtbox1[kProveedor]);
    // cifra aligns to the right, and a name reads better from the left. The label also takes the
    // rest of the row, from 320 pixels upwards.
    lblProveedor = cifra(generales, exc::lblProveedor, 320);
    lblProveedor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblProveedor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    g->addWidget(lblProveedor, 1);
    enc->addWidget(generales);
}

// The supplier's discounts, the delivery's expenses, the reference and the observations.
void VentanaEntradaBase::construyeDescuentosYGastos(QVBoxLayout* enc)
{
    // The supplier's discounts and the delivery's expenses.
    auto* medio = new QHBoxLayout;
    auto* descuentos = new QGroupBox(QStringLiteral("Descuentos del proveedor"), this);
    auto* d = new QGridLayout(descuentos);
    // Two discounts side by side, each caption over its box: i = 3 is % Descuento4, with the
    // caption in row 2 and the box in row 3, both in column 1.
    for (int i = 0; i < 6; ++i) {
        d->addWidget(etiqueta(QStringLiteral("% Descuento%1").arg(i + 1), descuentos), (i / 2) * 2, i % 2);
        rtxtbox1[kDescuento1 + i]->setFixedWidth(90);
        d->addWidget(rtxtbox1[kDescuento1 + i], (i / 2) * 2 + 1, i % 2);
    }
    medio->addWidget(descuentos);
    Frame2 = new QGroupBox(QStringLiteral("Gastos"), this);
    Frame2->setObjectName(exc::Frame2);
    auto* gs = new QGridLayout(Frame2);
    gs->setVerticalSpacing(3);
    // The two options exclude each other because both have Frame2 as their parent; no button group
    // is needed.
    Option1[0] = new QRadioButton(QStringLiteral("Flete Facturado"), Frame2);
    Option1[0]->setObjectName(exc::Option1(0));
    Option1[0]->setToolTip(QStringLiteral("Habilite esta opción si el importe a pagar por concepto de fletes esta "
                                          "incluido en la factura del proveedor"));
    Option1[1] = new QRadioButton(QStringLiteral("Flete Por Pagar"), Frame2);
    Option1[1]->setObjectName(exc::Option1(1));
    Option1[1]->setToolTip(QStringLiteral("Habilite esta opción si el importe  por concepto de fletes se va a pagar en "
                                          "una factura por separado de la de los productos. Ejemplo. flete a pagar a "
                                          "compañias fleteras."));
    gs->addWidget(Option1[0], 0, 0, 1, 2);
    gs->addWidget(Option1[1], 0, 2, 1, 2);
    gs->addWidget(etiqueta(QStringLiteral("Subtotal"), Frame2), 1, 1);
    gs->addWidget(etiqueta(QStringLiteral("Impuesto"), Frame2), 1, 2);
    gs->addWidget(etiqueta(QStringLiteral("Total"), Frame2), 1, 3);
    const char* nombres[] = {"Flete", "Maniobras", "Otros Gastos", "Importación", "Agencia Aduanal"};
    // Amounts and taxes alternate among the boxes, so each expense lies two places after the one
    // before. For Otros Gastos, i = 2, the boxes are kFlete + 4 and kIvaFlete + 4, in row 4, below
    // the options and the headings.
    for (int i = 0; i < 5; ++i) {
        gs->addWidget(etiqueta(QString::fromUtf8(nombres[i]), Frame2), i + 2, 0);
        rtxtbox1[kFlete + 2 * i]->setFixedWidth(100);
        rtxtbox1[kIvaFlete + 2 * i]->setFixedWidth(90);
        gs->addWidget(rtxtbox1[kFlete + 2 * i], i + 2, 1);
        gs->addWidget(rtxtbox1[kIvaFlete + 2 * i], i + 2, 2);
        // Label3 is filled by appending, so these five must be in it before construyeTotales adds
        // numbers 5 and 6.
        auto* total = cifra(Frame2, exc::Label3(i), 100);
        Label3 << total;
        gs->addWidget(total, i + 2, 3);
    }
    medio->addWidget(Frame2);

    auto* otros = new QGridLayout;
    auto* lblRef = etiqueta(QStringLiteral("Referencia"), this, exc::lblReferencia);
    otros->addWidget(lblRef, 0, 0);
    otros->addWidget(rtxtbox1[kReferencia], 0, 1);
    cmdFacturas = Administracion::Boton(QStringLiteral("Relación &de Facturas"), "cmdFacturas", QString(), this);
    otros->addWidget(cmdFacturas, 1, 0, 1, 2);
    otros->addWidget(etiqueta(QStringLiteral("% P/pre. Venta"), this), 2, 0);
    rtxtbox1[kPorcentajeVenta]->setFixedWidth(90);
    otros->addWidget(rtxtbox1[kPorcentajeVenta], 2, 1);
    otros->addWidget(etiqueta(QStringLiteral("Observaciones:"), this), 3, 0);
    otros->addWidget(rtxtbox1[kObservaciones], 3, 1);
    // Row 4 is empty and takes the spare height, which keeps the fields together at the top.
    otros->setRowStretch(4, 1);
    medio->addLayout(otros, 1);
    enc->addLayout(medio);
}

// The lines.
void VentanaEntradaBase::construyeRenglones()
{
    // The columns are created before their titles and widths, which go by column number. The fixed
    // row holds the titles, and the + 1 in setRows below counts it on top of the kRenglonesEntrada
    // lines.
    FG->setFixedRows(1);
    FG->setCols(kColumnas);
    for (int c = 0; c < kColumnas; ++c) {
        FG->setTextMatrix(0, c, QString::fromUtf8(kRejilla[c].titulo));
        FG->setColWidth(c, kRejilla[c].ancho);
    }
    // Quantities, amounts and percentages go to the right; the columns not listed, such as codes,
    // names and accounts, keep the grid's alignment.
    for (int c : {cPorRec, cRecibido, cCosto, cImporte, cPorIva, cImporteIva, cAcumulado, cPorDesc, cImporteDesc,
                  cProrrateo, cPrecioVenta})
        FG->setColAlignment(c, flexAlignRightCenter);
    FG->setRows(Inventario::kRenglonesEntrada + 1);
    FG->setMinimumHeight(140);
    // The same stretch as the invoice frame gets, so whichever of the two is showing takes the
    // spare height.
    raiz_->addWidget(FG, 1);
}

// The invoices, shown in the place of the lines when asked for, the header waiting.
void VentanaEntradaBase::construyeFacturas(QWidget* encabezado)
{
    fraFacturas = new QGroupBox(QStringLiteral("Facturas:"), this);
    fraFacturas->setObjectName(exc::fraFacturas);
    auto* f = new QVBoxLayout(fraFacturas);
    fgFacturas = new FlexGrid(fraFacturas);
    PreparaRejillaFacturas(fgFacturas, Inventario::DiferenciasMarcoFacturas::Entrada().col, kFacturas,
                           {20, 10, 10, 6, 12, 5});
    fgFacturas->setMinimumHeight(110);
    // The logic reaches the invoices through this adapter, by way of Facturas(), so it has to
    // exist before the logic asks for it.
    facturas_ = AdaptaRejilla(fgFacturas);
    f->addWidget(fgFacturas);
    auto* pieFacturas = new QHBoxLayout;
    lblNombreDirectorio = cifra(fraFacturas, exc::lblNombreDirectorio, 300);
    lblNombreDirectorio->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pieFacturas->addWidget(lblNombreDirectorio, 1);
    // Their keys are free while the frame shows: "Relación de Facturas" lends its D to PDF.
    cmdXML = Administracion::Boton(QStringLiteral("&XML"), "cmdXML", QString(), fraFacturas);
    cmdPDF = Administracion::Boton(QStringLiteral("P&DF"), "cmdPDF", QString(), fraFacturas);
    cmdVisualizar = Administracion::Boton(QStringLiteral("&Ver"), "cmdVisualizar", QString(), fraFacturas);
    cmdAceptarFac = Administracion::Boton(QStringLiteral("Ac&eptar"), "cmdAceptarFac", QString(), fraFacturas);
    for (chameleonButton* b : {cmdXML, cmdPDF, cmdVisualizar, cmdAceptarFac})
        pieFacturas->addWidget(b);
    pieFacturas->addWidget(etiqueta(QStringLiteral("Total"), fraFacturas));
    lblTotalFac = cifra(fraFacturas, exc::lblTotalFac);
    pieFacturas->addWidget(lblTotalFac);
    f->addLayout(pieFacturas);
    // Without an explicit hide Qt would show the frame together with the window.
    fraFacturas->hide();
    raiz_->addWidget(fraFacturas, 1);
    PanelSobre(fraFacturas, FG, encabezado);
}

// The totals.
void VentanaEntradaBase::construyeTotales()
{
    auto* totales = new QHBoxLayout;
    lblTCant[0] = cifra(this, exc::lblTCant(0), 80);
    lblTCant[1] = cifra(this, exc::lblTCant(1), 80);
    totales->addWidget(etiqueta(QStringLiteral("Unidades"), this));
    totales->addWidget(lblTCant[0]);
    totales->addWidget(lblTCant[1]);
    totales->addStretch();
    totales->addWidget(etiqueta(QStringLiteral("Descuento"), this, exc::lblDescuento));
    // The order of appending is not the order on screen: Label3[6] goes beside Descuento here, and
    // Label3[5] beside TOTAL ENTRADA $ at the end of the row. Index and object name agree in both,
    // so the pair must not be swapped to match the screen.
    Label3 << cifra(this, exc::Label3(5)) << cifra(this, exc::Label3(6));
    totales->addWidget(Label3[6]);
    SubTotal = cifra(this, exc::SubTotal);
    Impuestos = cifra(this, exc::Impuestos);
    TOTAL = cifra(this, exc::TOTAL);
    totales->addWidget(etiqueta(QStringLiteral(" SubTOTAL"), this));
    totales->addWidget(SubTotal);
    totales->addWidget(etiqueta(QStringLiteral(" Impuestos"), this));
    totales->addWidget(Impuestos);
    totales->addWidget(etiqueta(QStringLiteral(" T O T A L"), this));
    totales->addWidget(TOTAL);
    totales->addSpacing(12);
    totales->addWidget(etiqueta(QStringLiteral("TOTAL ENTRADA $"), this, exc::lblTotalEntrada));
    totales->addWidget(Label3[5]);
    raiz_->addLayout(totales);
}

// Tab in the order on screen: the boxes were made in their array's order and then placed in
// their frames, which leaves the focus chain in neither.
void VentanaEntradaBase::ordenaTab()
{
    // The discounts come before the expenses, the reverse of their order among the hints. The
    // loops rely on consecutive constants, with kFlete to kIvaAgencia covering amounts and taxes
    // in turn.
    QList<QWidget*> orden{rtxtbox1[kFolio], rtxtbox1[kFecha], rtxtbox1[kOrden], rtxtbox1[kProveedor]};
    for (int i = kDescuento1; i <= kDescuento6; ++i)
        orden << rtxtbox1[i];
    orden << Option1[0] << Option1[1];
    for (int i = kFlete; i <= kIvaAgencia; ++i)
        orden << rtxtbox1[i];
    orden << rtxtbox1[kReferencia] << cmdFacturas << rtxtbox1[kPorcentajeVenta] << rtxtbox1[kObservaciones] << FG;
    // setTabOrder links two widgets at a time, so the pairs have to be called from first to last:
    // A to B and then B to C gives the chain A, B, C.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden.at(i - 1), orden.at(i));
}

// Runs the handler of a box that is being left with saliendo_ raised, so a focus request the logic
// makes in the meantime takes the other branch of Foco.
void VentanaEntradaBase::alSalir(const std::function<void()>& manejador)
{
    saliendo_ = true;
    manejador();
    saliendo_ = false;
}

// Moves the focus at the logic's request. While a box is being left the focus is already on its
// way to another widget, so the request goes to FocoTrasSalida; at other times the base class
// serves it directly.
void VentanaEntradaBase::Foco(const QString& control)
{
    if (!saliendo_) {
        VentanaDocumento::Foco(control);
        return;
    }
    FocoTrasSalida(control);
}

// Ties the controls to the logic. `l` is kept as a pointer and captured by reference in the
// handlers, so it must not be replaced or destroyed while the window is in use. With `conCajas`
// false the boxes' own signals and the rule for the tax boxes are left out; buttons, grids and the
// key filter are wired either way.
void VentanaEntradaBase::conecta(EntradaCompra& l, bool conCajas)
{
    logica_ = &l;
    for (int i = 0; i < kCajas && conCajas; ++i) {
        sText* c = rtxtbox1[i];
        connect(c, &sText::GotFocus, this, [&l, i] { l.EntraCaja(i); });
        connect(c, &sText::Modificado, this, [&l, i] { l.CambiaCaja(i); });
        // Goes through alSalir because the logic may ask for the focus while the box is being
        // left. The signal's bool is left as it came.
        connect(c, &sText::Validar, this, [this, &l, i](int, bool&) { alSalir([&l, i] { l.CargarOrdenCompra(i); }); });
    }
    // The tax of an expense of 0 is not typed (leaving the expense empties it): Tab and Enter pass
    // its box by until the expense holds an amount. A click still reaches it.
    for (int gasto = kFlete; gasto <= kAgencia && conCajas; gasto += 2) {
        // The tax stands one place after its amount, hence the step of 2 in the loop. textChanged
        // also comes when the program fills the box, so loading a receipt updates the tax box as
        // typing does; the direct call below sets the state it starts with.
        sText* impuesto = rtxtbox1[gasto + 1];
        const auto sigueAlGasto = [&l, gasto, impuesto] {
            impuesto->setFocusPolicy(l.ValorCaja(gasto).isZero() ? Qt::ClickFocus : Qt::StrongFocus);
        };
        connect(rtxtbox1[gasto], &QLineEdit::textChanged, this, sigueAlGasto);
        sigueAlGasto();
    }
    // clicked comes from the user and not from setChecked, so setting an option by program does
    // not run Option1_Click.
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [&l, i] { l.Option1_Click(i); });
    connect(cmdFacturas, &chameleonButton::Click, this, [&l] { l.cmdFacturas_Click(); });
    connect(cmdAceptarFac, &chameleonButton::Click, this, [&l] { l.cmdAceptarFac_Click(); });
    connect(cmdXML, &chameleonButton::Click, this, [&l] { l.cmdXML_Click(); });
    connect(cmdPDF, &chameleonButton::Click, this, [&l] { l.cmdPDF_Click(); });
    connect(cmdVisualizar, &chameleonButton::Click, this, [&l] { l.cmdVisualizar_Click(); });
    // Codes below 32, such as Backspace (8) and Enter (13), pass without a question. From 32 on
    // the logic decides by the column and the text typed so far, and a refused character becomes 0
    // through the reference.
    connect(FG, &FlexGrid::KeyPressEdit, this, [this, &l](int, int col, int& ascii) {
        if (ascii >= 32 && !l.AceptaCaracter(col, QChar(ascii), FG->EditText())) ascii = 0;
    });
    connect(fgFacturas, &FlexGrid::AfterRowColChange, this, [&l](int, int, int, int) { l.FacturasCambioDeCelda(); });
    connect(fgFacturas, &FlexGrid::KeyDown, this, [&l](int& tecla, int) { l.FacturasTecla(tecla); });
    connect(fgFacturas, &FlexGrid::KeyDownEdit, this,
            [&l](int, int, int& tecla, int) { l.FacturasTeclaEnEdicion(tecla); });
    connect(fgFacturas, &FlexGrid::AfterEdit, this, [&l](int r, int c) { l.FacturasDespuesDeEditar(r, c); });
    // The same rule as for the lines, with the invoices' own test of characters.
    connect(fgFacturas, &FlexGrid::KeyPressEdit, this, [this, &l](int, int col, int& ascii) {
        if (ascii >= 32 && !l.FacturasAceptaCaracter(col, QChar(ascii), fgFacturas->EditText())) ascii = 0;
    });
    // Qt calls the event filter installed last before the earlier ones, so this call has to stay
    // ahead of the loop below.
    rGenerales::InstalaTeclaComoTab(this);
    // Esc, F2 and F3 in the boxes reach the logic before Enter and Esc move between the fields.
    for (sText* c : rtxtbox1)
        c->installEventFilter(this);
}

// Takes an interest in key presses in the header's boxes. Another object casts to null or is not
// in the list, so indexOf gives -1 and the event goes on to the base class. Until conecta has run
// there is no logic to ask, hence the test of logica_.
bool VentanaEntradaBase::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && logica_) {
        const int i = int(rtxtbox1.indexOf(qobject_cast<sText*>(objeto)));
        if (i >= 0) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            int codigo = VbKeyCodeOf(tecla->key(), tecla->modifiers());
            if (codigo == vbKeyEscape || codigo == vbKeyF2 || codigo == vbKeyF3) {
                // The answer comes back in `codigo`: 0 means the logic has used the key, and
                // returning true ends it here. With the code left as it was the key goes on, so
                // Esc can still move between the fields.
                logica_->TeclaEnCaja(i, codigo);
                if (codigo == 0) return true;
            }
        }
    }
    return VentanaDocumento::eventFilter(objeto, evento);
}

// ---- What the logic asks of the window ---------------------------------------------------------------

QString VentanaEntradaBase::Localiza(const LocalizarCampos& campos, const QString& busqueda)
{
    // The lookup has this window as its parent, and its answer goes back to the logic unchanged.
    return talvero::Localizar::Elige(this, campos, busqueda);
}

void VentanaEntradaBase::CambiaFechaProceso()
{
    // exec returns when the dialog closes, so the logic waits for the user. Whether the dialog was
    // accepted is not reported back.
    frmCambiaFechaProceso dialogo(this);
    dialogo.exec();
}

void VentanaEntradaBase::AbreProducto(const QString& codigo)
{
    // The window goes behind its siblings first, so that it does not cover the product's window;
    // AlActivar brings it to the front again.
    lower();
    AbreProductoConCodigo(codigo);
}

// Usable once construye has run, since construyeFacturas makes the adapter returned here.
RejillaDocumento& VentanaEntradaBase::Facturas()
{
    return *facturas_;
}

void VentanaEntradaBase::FocoAFacturas()
{
    // isVisibleTo(this) asks whether the grid would show if the window did: it can be true before
    // the window is on screen and is false while the invoice frame is hidden. In that case the
    // focus stays where it is.
    if (fgFacturas->isVisibleTo(this)) fgFacturas->setFocus(Qt::OtherFocusReason);
}

// ---- The receipt window -------------------------------------------------------------------------------

EntradaXCompra::EntradaXCompra(QWidget* parent) : VentanaEntradaBase(parent)
{
    setObjectName(QStringLiteral("EntradaXCompra"));
    setWindowTitle(kTitulo);
    setProperty("HelpContextID", 8100);
    // Has to come before the rest, because it creates marcas_, botones_ and raiz_, which are
    // filled below.
    construye(QStringLiteral("Entradas por COMPRA"));

    MensajeALTA = marcaEnMarco(QStringLiteral("<b>ALTA</b>  Entrada Nueva"), exc::MensajeALTA, "#B00000", this);
    Frame5 = marcaEnMarco(QStringLiteral("<b>A C T U A L I Z A D A</b>"), exc::Frame5, "#006000", this);
    MensajeBAJA = new QLabel(QStringLiteral("<b>DADO DE BAJA</b>"), this);
    MensajeBAJA->setObjectName(exc::MensajeBAJA);
    MensajeBAJA->setStyleSheet(QStringLiteral("QLabel { color: #B00000; }"));
    // The casts give the list a single element type, since two marks are frames and the third a
    // label. They start hidden, so a window just opened claims no state for the receipt.
    for (QWidget* w :
         {static_cast<QWidget*>(MensajeALTA), static_cast<QWidget*>(Frame5), static_cast<QWidget*>(MensajeBAJA)}) {
        marcas_->addWidget(w);
        w->hide();
    }

    Command5 = Administracion::Boton(QStringLiteral("Procesar"), "Command5", QString(), this);
    btnIMPRIMIR = Administracion::Boton(QStringLiteral("Impimir"), "btnIMPRIMIR", QString(), this);
    for (chameleonButton* b : {Command5, btnIMPRIMIR}) {
        b->setMinimumWidth(110);
        botones_->addWidget(b);
    }
    botones_->addStretch();
    // Added after everything else in raiz_, so the toolbar stands at the bottom.
    raiz_->addWidget(BtnBarra1);

    // The logic receives this window and its grid, so it is created once the controls are
    // complete. conecta follows because it asks the logic at once for the value of the expenses,
    // to set the tax boxes.
    logica_entrada_ = std::make_unique<EntradaCompra>(*this, rejilla(), *this);
    conecta(*logica_entrada_);
    // Wired here and not in conecta, because Procesar and the print button belong to this window
    // and not to the base class.
    connect(Command5, &chameleonButton::Click, this, [this] { logica_entrada_->ActualizarEntrada(); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { logica_entrada_->btnIMPRIMIR_Click(); });
    // Comes last, as sizeHint measures what the layouts hold by then.
    resize(sizeHint());
}

EntradaXCompra::~EntradaXCompra() = default;

// Stretch takes the description out of the fixed widths: the column fills what the others leave
// and follows the window's size. The result is that of the logic's Carga, handed on unchanged.
bool EntradaXCompra::AlCargar()
{
    FG->horizontalHeader()->setSectionResizeMode(cDesc, QHeaderView::Stretch);
    return logica_entrada_->Carga();
}

// Brings the window back to the front, for instance after AbreProducto has sent it behind the
// others.
void EntradaXCompra::AlActivar()
{
    raise();
}

} // namespace talvero
