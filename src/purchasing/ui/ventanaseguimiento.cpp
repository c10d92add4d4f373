/*
 * Builds and runs one window shape that looks up a purchase order by its folio and shows its
 * request, supplier, lines and totals, with captions and grid layout chosen by vista_.ventana and
 * perfil_. The constructor lays out the controls, wires the folio box and ends by emptying the
 * form. Leaving the folio box runs validaFolio, which fills vista_ and calls muestraOrden; that
 * copies the order into the controls and ends in alMostrar or, when the order is refused, in
 * alRechazar. LimpiaForma is the common way back to an empty window, and it must leave
 * vista_.ventana as it was, since nearly every step branches on it.
 */
#include "purchasing/ui/ventanaseguimiento.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/printmask.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/al_abrir.h"
#include "core/ui/ventanas.h"
#include "purchasing/ui/piezasorden.h"
#include "requests/textos_solicitud.h"
#include "requests/ui/controles_compras.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using SeguimientoOrden::Ventana;

namespace {

// The fewest line rows the grid has outside the line cancellation, so a short order still shows a
// full grid; the header row is counted apart.
constexpr int kRenglonesSeguimiento = 10;
// Five entries, matching the loops from 1 to 5 over Option1 that compare the index with the
// order's tipo1. Adding or removing one means changing those loops too.
const char* const kTiposSolicitudSeg[] = {"Ordinaria", "Urgente", "Contrato", "Asignada Ordinaria", "Asignada Urgente"};
const QString kAmarilloSeguimiento = QStringLiteral("background: #ffff00;");

// A read-only value of the window, framed like a box.
QLabel* datoSeg(QWidget* padre, const char* nombre, int ancho)
{
    return PiezasOrden::Dato(padre, nombre, ancho);
}

sText* llaveSeg(QWidget* padre, const char* nombre)
{
    return PiezasOrden::Llave(padre, nombre, 60);
}

QString importeSeguimiento(const Decimal& d)
{
    return printmask::formatoNumero(d, u"#,##0.00");
}

// A null or invalid date gives an empty text, so a missing date leaves its label blank.
QString diaCorto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// The order of the steps matters. vista_.ventana is set before any part is built because
// preparaRejilla and LimpiaForma read it, and LimpiaForma comes last because it touches the grid,
// the labels and the option buttons, which must all exist by then. The window deletes itself on
// closing, so a pointer kept elsewhere must not outlive that.
VentanaSeguimiento::VentanaSeguimiento(Ventana ventana, QWidget* parent)
    : QWidget(parent), perfil_(SeguimientoOrden::PerfilDe(ventana))
{
    AbreCentrada(this, [this] {
        rGenerales::InstalaTeclaComoTab(this);
        habilitaAcciones(false);
        MenuModulo::PonFoco(txtOrdenCompra, true);
    });
    vista_.ventana = ventana;
    const bool productos = ventana == Ventana::CancelacionProductos;
    setObjectName(QString::fromLatin1(perfil_.nombre));
    setWindowTitle(QString::fromUtf8(perfil_.titulo));
    setAttribute(Qt::WA_DeleteOnClose);

    Encabezado = PiezasOrden::Encabezado(this, windowTitle(), 32);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Encabezado);

    construyeOrden(todo, productos);
    construyeSolicitud(todo);
    construyeDatos(todo);
    // Left empty here: a place above the grid for the controls a particular window adds, as
    // bajoRejilla_ is the place below it.
    propios_ = new QVBoxLayout;
    todo->addLayout(propios_);

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    preparaRejilla();
    todo->addWidget(FG, 1);
    bajoRejilla_ = new QVBoxLayout;
    todo->addLayout(bajoRejilla_);

    construyePie(todo);
    conectaFolio();

    LimpiaForma();
    resize(1000, 640);
}

// The order asked for, its date and its quotation.
void VentanaSeguimiento::construyeOrden(QVBoxLayout* todo, bool productos)
{
    auto* orden = new QGroupBox(this);
    auto* o = new QGridLayout(orden);
    // The member is the same in both cases but the object name is not, so a lookup by name must
    // use the one that belongs to the window shown.
    txtOrdenCompra = NuevaCaja(
        orden, productos ? QStringLiteral("txtFolioORDEN") : QStringLiteral("txtOrdenCompra"),
        {.largo = 7, .ancho = 90, .pista = QStringLiteral("Folio de la ORDEN DE COMPRA, Esc = Salir."), .edicion = 1});
    lblFechaOrdenCompra = datoSeg(orden, productos ? "lblFechaELAB" : "lblFechaOrdenCompra", 100);
    txtConsecutivo = llaveSeg(orden, "txtConsecutivo");
    txtGRUPO = llaveSeg(orden, "txtGRUPO");
    txtNUMERO = llaveSeg(orden, "txtNUMERO");
    lblCotizacion = datoSeg(orden, "lblCotizacion", 110);
    auto* etiquetaFolio =
        new QLabel(productos ? QStringLiteral("&Folio Orden") : QStringLiteral("&Orden Compra"), orden);
    // With the buddy set, the letter marked by & in the caption (F or O) takes the focus to the
    // folio box.
    etiquetaFolio->setBuddy(txtOrdenCompra);
    o->addWidget(etiquetaFolio, 0, 0);
    o->addWidget(txtOrdenCompra, 0, 1);
    o->addWidget(new QLabel(productos ? QStringLiteral("Generada") : QStringLiteral("F e c h a"), orden), 0, 2);
    o->addWidget(lblFechaOrdenCompra, 0, 3);
    o->addWidget(new QLabel(QStringLiteral("Cotización"), orden), 0, 4);
    o->addWidget(txtConsecutivo, 0, 5);
    o->addWidget(txtGRUPO, 0, 6);
    o->addWidget(txtNUMERO, 0, 7);
    o->addWidget(lblCotizacion, 0, 8);
    o->setColumnStretch(9, 1);
    todo->addWidget(orden);
}

// The request, its kind shown, not chosen.
void VentanaSeguimiento::construyeSolicitud(QVBoxLayout* todo)
{
    QStringList tiposSolicitud;
    for (const char* t : kTiposSolicitudSeg)
        tiposSolicitud << QString::fromUtf8(t);
    todo->addWidget(PiezasOrden::CreaMarcoSolicitud(
        this,
        {QStringLiteral("Solicitud de materiales y servicios"),
         QStringLiteral("Para uso"),
         "lblDIRECCION",
         {80, 90, 200, 260, 260},
         0,
         tiposSolicitud,
         false},
        {lblFolioSol, lblFechaSol, lblUsoEn, lblPersonaSol, lblDIRECCION, lblProveedor, Option1}));
}

// The order's kind, delivery place and supplier.
void VentanaSeguimiento::construyeDatos(QVBoxLayout* todo)
{
    auto* datos = new QHBoxLayout;
    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* clase = new QHBoxLayout(Frame1);
    auto* grupoOrden = new QButtonGroup(this);
    // Filled from index 1 so that the index is the order's tipoOrden: 1 Compra, 2 Trabajo.
    for (int i = 1; i <= 2; ++i) {
        Option2[i] = new QRadioButton(i == 1 ? QStringLiteral("Compra") : QStringLiteral("Trabajo"), Frame1);
        Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // The buttons only display the kind: mouse and keyboard are kept out without disabling
        // them, so they are not greyed, and setChecked from the code still works.
        Option2[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Option2[i]->setFocusPolicy(Qt::NoFocus);
        grupoOrden->addButton(Option2[i]);
        clase->addWidget(Option2[i]);
    }
    datos->addWidget(Frame1);
    datos->addWidget(new QLabel(QStringLiteral("Entregar a:"), this));
    txtAlmacen = llaveSeg(this, "txtAlmacen");
    lblAlmacen = datoSeg(this, "lblAlmacen", 200);
    datos->addWidget(txtAlmacen);
    datos->addWidget(lblAlmacen);
    lblProveedor = datoSeg(this, "lblProveedor", 320);
    datos->addWidget(lblProveedor, 1);
    todo->addLayout(datos);
}

// The buttons' row, the totals and Salir.
void VentanaSeguimiento::construyePie(QVBoxLayout* todo)
{
    auto* pie = new QHBoxLayout;
    botones_ = new QHBoxLayout;
    pie->addLayout(botones_, 1);
    pie->addLayout(PiezasOrden::CreaTotales(this, "lblTOTAL", 0, lblSubTOTAL, lblImpuesto, lblTOTAL));
    todo->addLayout(pie);
    btnSALIR = PiezasOrden::BotonPie(this, QStringLiteral("&Salir"), "btnSALIR", 110);
    // The stretch goes first and Salir last; agregaBoton relies on Salir being the last item of
    // this row.
    botones_->addStretch();
    botones_->addWidget(btnSALIR);
    connect(btnSALIR, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

// The order's folio box: entered, left, Esc and its check.
void VentanaSeguimiento::conectaFolio()
{
    connect(txtOrdenCompra, &sText::GotFocus, this, [this] {
        // Entering the folio box turns the actions off in every window, even in the two that keep
        // their order on the screen.
        habilitaAcciones(false);
        // The first entry finds the window empty; the line cancellation and the paid mark clear
        // only when they are done with an order.
        if (!primeraEntrada_ && vista_.ventana != Ventana::CancelacionProductos && vista_.ventana != Ventana::Pagada)
            LimpiaForma();
    });
    // Lowered on leaving, not on entering, so a second focus event is what first finds it false
    // and may clear the form.
    connect(txtOrdenCompra, &sText::LostFocus, this, [this] { primeraEntrada_ = false; });
    connect(txtOrdenCompra, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        GLOBALES::Descarga(this);
    });
    connect(txtOrdenCompra, &sText::Validar, this, [this](int, bool& cancelar) { validaFolio(cancelar); });
}

void VentanaSeguimiento::preparaRejilla()
{
    const bool productos = vista_.ventana == Ventana::CancelacionProductos;
    // The line cancellation shows what is pending and a check column where the key goes.
    QStringList titulos =
        PiezasOrden::TitulosRenglones(productos ? QStringLiteral("Pendiente") : QStringLiteral("Cantidad"));
    QList<int> anchos{1320, 4305, 1005, 705, 795, 600, 915, 1110};
    if (productos) {
        // The check column takes position 8 and pushes the key to 9 and the two after it to 10 and
        // 11. Moving 9 to 11 puts those two back at 9 and 10, where muestraRenglon writes tax and
        // total for every window, and leaves the key at 11.
        titulos.insert(8, QStringLiteral("C"));
        titulos.move(9, 11);
        // The ninth width, for the check column at index 8; the eight above cover columns 0 to 7.
        anchos << 555;
    }
    PiezasOrden::PreparaRejilla(FG, int(titulos.size()), kRenglonesSeguimiento, titulos, anchos, true);
    if (productos) {
        FG->setColDataType(8, flexDTBoolean);
        FG->setColAlignment(8, flexAlignCenterCenter);
    }
    FG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (productos) {
        FG->setEnabled(false);
    } else {
        // Only shown: readable, but neither the keyboard nor the mouse goes into it.
        FG->setFocusPolicy(Qt::NoFocus);
        FG->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void VentanaSeguimiento::enfoca(QWidget* control)
{
    // Called while the order-number box is being left: the focus move that left it ends first.
    QPointer<QWidget> destino(control);
    // A zero timer runs once control is back in the event loop. The window as context drops the
    // call if the window is gone by then, and the QPointer covers a control destroyed in between.
    QTimer::singleShot(0, this, [destino] {
        if (destino) MenuModulo::PonFoco(destino, true);
    });
}

// Chains the folio box, the given controls in list order and Salir. With A and B the order is
// folio, A, B, Salir; with an empty list Tab goes from the folio straight to Salir.
void VentanaSeguimiento::ordenTab(const QList<QWidget*>& propios)
{
    QWidget* anterior = txtOrdenCompra;
    for (QWidget* w : propios) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    setTabOrder(anterior, btnSALIR);
}

chameleonButton* VentanaSeguimiento::agregaBoton(const QString& texto, const char* nombre)
{
    chameleonButton* b = PiezasOrden::BotonPie(this, texto, nombre, 130);
    // Inserts just before Salir. With only the stretch and Salir in the row the count is 2 and the
    // button goes in at 1; later ones follow it, so buttons appear in the order they were added.
    botones_->insertWidget(botones_->count() - 1, b);
    return b;
}

// Three outcomes: nothing to do, refused (cancelar set and the form emptied), or found and shown.
// ValidaFolio works on vista_ itself, so muestraOrden needs no argument.
void VentanaSeguimiento::validaFolio(bool& cancelar)
{
    const qint32 folio = MenuModulo::ValLargo(txtOrdenCompra->text());
    // An empty box left for Salir asks for nothing; a folio typed is shown even so, since Salir
    // is where Tab goes while the window's own boxes wait for an order.
    if (folio < 1 && QApplication::focusWidget() == btnSALIR) return;
    // The order on the screen is not looked for again.
    if (folio > 0 && folio == vista_.orden.folio) return;
    if (!SeguimientoOrden::ValidaFolio(vista_, folio)) {
        // Nothing of an order shown before stays for the buttons to act on.
        cancelar = true;
        // The line cancellation also empties the folio box; the other windows keep the number
        // typed so that it can be corrected.
        LimpiaForma(vista_.ventana == Ventana::CancelacionProductos);
        return;
    }
    muestraOrden();
}

void VentanaSeguimiento::muestraOrden()
{
    // Stays true while the controls are filled and drops before AceptaOrden. It is a plain flag,
    // not a counter: LimpiaForma lowers it at its end, so calling that in the middle of the
    // filling would end the loading state early.
    cargando_ = true;
    SeguimientoOrden::MuestraOrden(vista_);
    const OrdenCompra::Orden& o = vista_.orden;
    const bool productos = vista_.ventana == Ventana::CancelacionProductos;
    lblFechaOrdenCompra->setText(productos ? o.fechaElaboracion
                                           : TextosSolicitud::FechaMes(TextosSolicitud::LeeFecha(o.fechaElaboracion)));
    txtConsecutivo->setText(QString::number(o.consecCOM));
    txtGRUPO->setText(QString::number(o.grupo));
    txtNUMERO->setText(QString::number(o.numero));
    // Joins the three keys just written: 12, 3 and 45 read "12 - 3 - 45".
    lblCotizacion->setText(txtConsecutivo->text() + QStringLiteral(" - ") + txtGRUPO->text() + QStringLiteral(" - ") +
                           txtNUMERO->text());
    // An order without a request has solicitud at 0; folio and person are left blank instead of
    // showing a zero.
    lblFolioSol->setText(o.solicitud > 0 ? QString::number(o.solicitud) : QString());
    lblFechaSol->setText(diaCorto(o.fechaSolicitud));
    lblPersonaSol->setText(o.solicitud > 0 ? o.personaSol : QString());
    lblDIRECCION->setText(o.direccion);
    lblUsoEn->setText(o.usoEn);
    for (int i = 1; i <= 5; ++i) {
        Option1.at(i)->setChecked(i == o.tipo1);
        Option1.at(i)->setStyleSheet(i == o.tipo1 ? kAmarilloSeguimiento : QString());
    }
    // The check keeps the index on the two existing buttons; any other value leaves the choice as
    // it was. The yellow below follows the button that is checked, not tipoOrden.
    if (o.tipoOrden >= 1 && o.tipoOrden <= 2) Option2[o.tipoOrden]->setChecked(true);
    for (int i = 1; i <= 2; ++i)
        Option2[i]->setStyleSheet(Option2[i]->isChecked() ? kAmarilloSeguimiento : QString());
    txtAlmacen->setText(o.almacen);
    lblAlmacen->setText(vista_.nombreAlmacen);
    lblProveedor->setText(QStringLiteral("Proveedor : ") + QString::number(o.proveedor.clave) + QStringLiteral(" - ") +
                          o.proveedor.nombre);
    muestraRenglones();
    muestraTotales();
    // Makes the last line the current row: three lines give row 3, since row 0 is the header.
    FG->setRow(std::max(1, int(o.renglones.size())));
    cargando_ = false;
    // Asked only once the order is on the screen. A refusal empties it again through alRechazar,
    // and alMostrar is not reached.
    if (!SeguimientoOrden::AceptaOrden(vista_)) {
        alRechazar();
        return;
    }
    alMostrar();
}

void VentanaSeguimiento::muestraRenglones()
{
    const int lineas = int(vista_.orden.renglones.size());
    // The line cancellation has a mark in every row: only the order's lines are rows.
    FG->setRows((vista_.ventana == Ventana::CancelacionProductos ? lineas : std::max(kRenglonesSeguimiento, lineas)) +
                1);
    for (int i = 0; i < lineas; ++i)
        muestraRenglon(i);
    AjustaColumnas(FG);
}

// Writes one line into the row below its index, row 0 being the header. The column numbers must
// agree with the titles set in preparaRejilla: up to 7, and 9 and 10, are common to all windows,
// while 8, 11, 12 and 13 depend on the window. The index must be within the order's lines, and the
// grid must already have the row.
void VentanaSeguimiento::muestraRenglon(int indice)
{
    const OrdenCompra::Renglon& r = vista_.orden.renglones.at(indice);
    const int fila = indice + 1;
    const bool productos = vista_.ventana == Ventana::CancelacionProductos;
    FG->setTextMatrix(fila, 0, r.codigo.trimmed());
    FG->setTextMatrix(fila, 1, r.descripcion.trimmed());
    FG->setTextMatrix(fila, 2, r.cantidad.toString());
    FG->setTextMatrix(fila, 3, r.unidad);
    FG->setTextMatrix(fila, 4, r.marca);
    FG->setTextMatrix(fila, 5, r.tiempoEntrega.toString());
    // With the profile's format, 12.5 shows as 12.50 when the rounding parameter is 2 and as
    // 12.5000 for any other value; without it the number is shown as it is held.
    FG->setTextMatrix(
        fila, 6,
        perfil_.precioConFormato
            ? printmask::formatoNumero(r.precio, Parametros.PAR_DecimalesRedondeo == 2 ? u"#,##0.00" : u"#,##0.0000")
            : r.precio.toString());
    FG->setTextMatrix(fila, 7, importeSeguimiento(r.importe));
    FG->setTextMatrix(fila, 9, r.impuesto.toString());
    FG->setTextMatrix(fila, 10, r.total.toString());
    if (productos) {
        // The column is of boolean type, so the mark is written as "1" or "0" and not as a word.
        FG->setTextMatrix(fila, 8, r.marcado ? QStringLiteral("1") : QStringLiteral("0"));
        FG->setTextMatrix(fila, 11, r.cuenta);
        FG->setTextMatrix(fila, 12, r.ccosto);
    } else {
        FG->setTextMatrix(fila, 12, r.tasa ? r.tasa->toString() : QString());
        FG->setTextMatrix(fila, 13, r.cantidadCotizada.toString());
    }
}

void VentanaSeguimiento::muestraTotales()
{
    lblSubTOTAL->setText(OrdenCompra::TextoTotal(vista_.orden.totales.subtotal));
    lblImpuesto->setText(OrdenCompra::TextoTotal(vista_.orden.totales.impuesto));
    lblTOTAL->setText(OrdenCompra::TextoTotal(vista_.orden.totales.total));
}

// The folio check has already let the focus leave by the time the order is refused, so the focus
// is sent back through enfoca and not set directly.
void VentanaSeguimiento::alRechazar()
{
    LimpiaForma(true);
    enfoca(txtOrdenCompra);
}

// A box that already has the focus gets no new GotFocus, so the form is cleared here; otherwise
// the GotFocus handler decides, and it leaves the line cancellation and the paid mark as they are.
void VentanaSeguimiento::otraOrden(bool vaciaFolio)
{
    if (vaciaFolio) txtOrdenCompra->clear();
    if (txtOrdenCompra->hasFocus()) LimpiaForma();
    MenuModulo::PonFoco(txtOrdenCompra, true);
}

void VentanaSeguimiento::LimpiaForma(bool conFolio)
{
    cargando_ = true;
    // Replacing vista_ whole drops the order, its lines and its totals at once, but would lose the
    // window's kind too, so that is saved and put back.
    const Ventana ventana = vista_.ventana;
    vista_ = SeguimientoOrden::Vista{};
    vista_.ventana = ventana;
    if (conFolio) txtOrdenCompra->clear();
    for (sText* t : {txtConsecutivo, txtGRUPO, txtNUMERO, txtAlmacen})
        t->clear();
    for (QLabel* l : {lblCotizacion, lblFolioSol, lblFechaSol, lblUsoEn, lblPersonaSol, lblDIRECCION, lblSubTOTAL,
                      lblImpuesto, lblTOTAL, lblProveedor, lblAlmacen})
        l->clear();
    lblFechaOrdenCompra->setText(ventana == Ventana::CancelacionProductos ? diaCorto(QDate::currentDate()) : QString());
    Option1.at(2)->setChecked(true);
    // One button of an exclusive group has to stay checked, so the first is chosen as a neutral
    // state and the yellow is removed below, leaving none highlighted.
    Option2[1]->setChecked(true);
    for (int i = 1; i <= 5; ++i)
        Option1.at(i)->setStyleSheet({});
    for (int i = 1; i <= 2; ++i)
        Option2[i]->setStyleSheet({});
    FG->setTopRow(1);
    // The cells are blanked before the row count changes: the rows that remain would otherwise
    // keep the text of the previous order. The check column gets "0", its unmarked value.
    for (int r = 1; r < FG->Rows(); ++r)
        for (int c = 0; c < FG->Cols(); ++c)
            FG->setTextMatrix(r, c,
                              c == 8 && ventana == Ventana::CancelacionProductos ? QStringLiteral("0") : QString());
    // The line cancellation keeps just the header, because each of its rows carries a mark and
    // must stand for a real line; the others go back to ten blank rows.
    FG->setRows(ventana == Ventana::CancelacionProductos ? 1 : kRenglonesSeguimiento + 1);
    if (ventana == Ventana::CancelacionProductos) FG->setEnabled(false);
    alLimpiar();
    cargando_ = false;
}

} // namespace talvero
