/*
 * Builds and drives the common part of the purchase order windows: the request's data, the order's
 * data, the lines, the signatures and the totals. orden_ is the single source: derived windows
 * load it and call muestraOrden to draw it, and leeVentana copies back the few fields edited on
 * screen before Emite receives it. Derived classes adapt the window through virtual methods that
 * give the first account column, the request type to mark and the work done on opening. The
 * constructor builds the sections in screen order and connects them last, since the connections
 * need every widget in place.
 */
#include "purchasing/ui/ventanaordencompra.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/printmask.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/al_abrir.h"
#include "core/ui/ventanas.h"
#include "purchasing/ui/piezasorden.h"
#include "purchasing/ui/sordencompra1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvero {

using OrdenCompra::Renglon;

namespace {

// Must cover columnaCuenta() plus the two columns after it. With the account in column 15 the last
// one used is 17, so 18 is just enough; a later account column needs a larger count here.
constexpr int kColumnas = 18;
// Fewest rows the grid shows under its heading, so a short order still fills the area with blank
// rows.
constexpr int kRenglonesDiseno = 12;

constexpr int kAltoDato = 22;

QLabel* etiquetaDato(QWidget* padre, const char* nombre, int ancho = 0)
{
    return PiezasOrden::Dato(padre, nombre, ancho, kAltoDato);
}

QString cantidad(const Decimal& d)
{
    return d.toString();
}
QString importe(const Decimal& d)
{
    return printmask::formatoNumero(d, u"#,##0.00");
}
QString precio(const Decimal& d)
{
    // Prices follow the rounding parameter: with 2 decimals 12.5 shows as 12.50, with any other
    // setting as 12.5000. Amounts always show two.
    return printmask::formatoNumero(d, Parametros.PAR_DecimalesRedondeo == 2 ? u"#,##0.00" : u"#,##0.0000");
}

} // namespace

VentanaOrdenCompra::VentanaOrdenCompra(OrdenCompra::Tipo tipo, const QStringList& tiposSolicitud, QWidget* parent)
    : QWidget(parent)
{
    // alCargar is virtual, and a call made directly in this constructor would reach the base
    // version, as the derived window is not built yet. It therefore waits in the opening callback,
    // where its widgets exist.
    AbreCentrada(this, [this] {
        rGenerales::InstalaTeclaComoTab(this);
        // Each opening starts without the folio that an earlier order window may have left in this
        // global.
        gFolioOrdenCompra = 0;
        alCargar();
    });
    // Stored before titulo() is read, because the window title and the heading both come from the
    // order.
    orden_.tipo = tipo;
    setWindowTitle(orden_.titulo());

    Encabezado = PiezasOrden::Encabezado(this, orden_.titulo(), 34);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Encabezado);
    // An empty slot between the heading and the request. The derived constructor runs after this
    // one and puts its own frame here through arriba().
    arriba_ = new QVBoxLayout;
    todo->addLayout(arriba_);

    // The request.
    todo->addWidget(PiezasOrden::CreaMarcoSolicitud(
        this,
        {QStringLiteral("Datos de la solicitud"),
         QStringLiteral("Para uso en"),
         "lblDireccion",
         {90, 90, 220, 220, 220},
         kAltoDato,
         tiposSolicitud,
         true},
        {lblFolioSol, lblFechaSol, lblUsoEn, lblPersonaSol, lblDireccion, lblProveedor, Option1}));
    construyeOrden(todo);
    construyeRenglones(todo);
    construyePie(todo);
    construyeBotones(todo);
    conecta();
    resize(1000, 680);
}

// The order: date, type, delivery place.
void VentanaOrdenCompra::construyeOrden(QVBoxLayout* todo)
{
    auto* orden = new QGroupBox(QStringLiteral("Datos de la orden"), this);
    datosOrden_ = new QGridLayout(orden);
    lblFolioORDEN = etiquetaDato(orden, "lblFolioORDEN", 110);
    lblFolioORDEN->setStyleSheet(QStringLiteral("QLabel { background: #fdf9f3; color: #800000; font-weight: bold; "
                                                "font-size: 11pt; padding: 1px 4px; }"));
    lblFechaELAB = etiquetaDato(orden, "lblFechaELAB", 90);
    auto* tipoOrden = new QHBoxLayout;
    auto* grupoOrden = new QButtonGroup(this);
    // The options are numbered from 1 so that the index equals orden_.tipoOrden: 1 is Compra, 2 is
    // Trabajo.
    for (int i = 1; i <= 2; ++i) {
        Option2[i] = new QRadioButton(i == 1 ? QStringLiteral("Compra") : QStringLiteral("Trabajo"), orden);
        Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        grupoOrden->addButton(Option2[i]);
        tipoOrden->addWidget(Option2[i]);
    }
    Option2[1]->setChecked(true);
    txtAlmacen =
        NuevaCaja(orden, QStringLiteral("txtAlmacen"),
                  {.largo = 4, .ancho = 60, .pista = QStringLiteral("Almacén en el que se entregará, F3 para buscar")});
    txtAlmacen->setCatalogo(stext::CatalogoCaja{QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"),
                                                QStringLiteral("ALM_Nombre"), true, 4},
                            nullptr, QStringLiteral("Almacenes"));
    // Limits the search to the warehouses of the session's company.
    txtAlmacen->setFiltro(QStringLiteral("EMP_Clave = ?"), {gEmpClave});
    lblAlmacen = etiquetaDato(orden, "lblAlmacen", 200);
    chkCargoDirecto = new QCheckBox(QStringLiteral("Cargo directo"), orden);
    chkCargoDirecto->setObjectName(QStringLiteral("chkCargoDirecto"));
    FilaRotulada(datosOrden_, orden, 0, {"Folio O.C.", lblFolioORDEN, "Fecha de elaboración", lblFechaELAB});
    datosOrden_->addLayout(tipoOrden, 0, 4);
    datosOrden_->addWidget(new QLabel(QStringLiteral("Entregar en almacén"), orden), 1, 0);
    auto* entrega = new QHBoxLayout;
    entrega->addWidget(txtAlmacen);
    entrega->addWidget(lblAlmacen, 1);
    datosOrden_->addLayout(entrega, 1, 1, 1, 3);
    datosOrden_->addWidget(chkCargoDirecto, 1, 4);
    datosOrden_->setColumnStretch(5, 1);
    todo->addWidget(orden);
}

// The lines.
void VentanaOrdenCompra::construyeRenglones(QVBoxLayout* todo)
{
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    // Only the first eight columns get a width. The ones after them carry values of the line such
    // as tax, total, status, rate and account.
    PiezasOrden::PreparaRejilla(FG, kColumnas, kRenglonesDiseno, PiezasOrden::TitulosRenglones(),
                                {1800, 4305, 1005, 705, 1300, 600, 1150, 1300}, false);
    // The description takes the width the other columns leave.
    FG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Stays off until a derived window decides that the loaded lines may be edited.
    FG->setEnabled(false);
    FG->setMinimumHeight(150);
    todo->addWidget(FG, 1);
}

// The signatures and the totals.
void VentanaOrdenCompra::construyePie(QVBoxLayout* todo)
{
    auto* pie = new QHBoxLayout;
    auto* firmas = new QGridLayout;
    lblAutorizo = etiquetaDato(this, "lblAutorizo", 200);
    lblDependencia = etiquetaDato(this, "lblDependencia", 200);
    lblFirma1 = etiquetaDato(this, "lblFirma1", 200);
    lblFirma2 = etiquetaDato(this, "lblFirma2", 200);
    // The name typed in the additional-data dialog's "Autoriza" box, printed as "Autorizó".
    FilaRotulada(firmas, this, 0, {"Autorizó", lblAutorizo, "Formuló", lblFirma1});
    FilaRotulada(firmas, this, 1, {"Dependencia", lblDependencia, "Control presupuestal", lblFirma2});
    pie->addLayout(firmas, 1);
    pie->addLayout(construyeTotales());
    todo->addLayout(pie);
}

// Imprimir and Salir.
void VentanaOrdenCompra::construyeBotones(QVBoxLayout* todo)
{
    botones_ = new QHBoxLayout;
    botones_->addStretch();
    btnIMPRIMIR = PiezasOrden::BotonPie(this, QStringLiteral("&Imprimir"), "btnIMPRIMIR", 120);
    btnSALIR = PiezasOrden::BotonPie(this, QStringLiteral("&Salir"), "btnSALIR", 120);
    // There is nothing to print until an order is loaded; the derived window turns it on.
    btnIMPRIMIR->setEnabled(false);
    botones_->addWidget(btnIMPRIMIR);
    botones_->addWidget(btnSALIR);
    todo->addLayout(botones_);
}

// The buttons, the warehouse and its direct charge, the order's type.
void VentanaOrdenCompra::conecta()
{
    // The call is virtual, so the button runs the derived window's version of the print.
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { close(); });
    // A warehouse unticks the direct charge; ticking it empties the warehouse.
    connect(txtAlmacen, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // Clearing the box gives 0 and leaves the tick alone; without this test, the clear done by
        // ticking the direct charge would untick it again.
        if (MenuModulo::ValLargo(texto) > 0) chkCargoDirecto->setChecked(false);
    });
    connect(chkCargoDirecto, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado) return;
        txtAlmacen->clear();
        lblAlmacen->clear();
    });
    connect(txtAlmacen, &sText::LostFocus, this, [this] {
        // The lookup has to come first, as Descripcion gives the name that belongs to the key just
        // searched.
        txtAlmacen->BuscaClave();
        lblAlmacen->setText(txtAlmacen->Descripcion());
    });
    for (int i = 1; i <= 2; ++i)
        connect(Option2[i], &QRadioButton::toggled, this, [this] {
            // Both buttons are repainted on each change, so the ticked one is green and the other
            // returns to grey whichever signal comes first.
            for (int k = 1; k <= 2; ++k)
                Option2[k]->setStyleSheet(Option2[k]->isChecked() ? QStringLiteral("background: #00ff00;")
                                                                  : QStringLiteral("background: #f5f5f5;"));
        });
}

// The subtotal and the tax, each with the arrows that move it a cent, and the total.
QGridLayout* VentanaOrdenCompra::construyeTotales()
{
    // Builds one pair of arrows and hands the buttons back through the reference parameters. The
    // click handlers copy the subtotal flag, so they remain valid after this helper has ended.
    const auto flechas = [this](QToolButton*& arriba, QToolButton*& abajo, const char* nombre, bool subtotal) {
        auto* par = new QVBoxLayout;
        par->setSpacing(0);
        arriba = new QToolButton(this);
        abajo = new QToolButton(this);
        arriba->setArrowType(Qt::UpArrow);
        abajo->setArrowType(Qt::DownArrow);
        arriba->setObjectName(QStringLiteral("%1Arriba").arg(QLatin1String(nombre)));
        abajo->setObjectName(QStringLiteral("%1Abajo").arg(QLatin1String(nombre)));
        for (QToolButton* b : {arriba, abajo}) {
            b->setFixedSize(18, 11);
            // Without focus, a click on an arrow does not pull the user out of the box being
            // edited, which would set off its LostFocus work.
            b->setFocusPolicy(Qt::NoFocus);
            par->addWidget(b);
        }
        connect(arriba, &QToolButton::clicked, this, [this, subtotal] { ajustaTotal(subtotal, 1); });
        connect(abajo, &QToolButton::clicked, this, [this, subtotal] { ajustaTotal(subtotal, -1); });
        return par;
    };
    // CreaTotales fills the three label pointers, so lblTotal can be styled only after it.
    QGridLayout* totales = PiezasOrden::CreaTotales(this, "lblTotal", kAltoDato, lblSubTOTAL, lblImpuesto, lblTotal);
    lblTotal->setStyleSheet(QStringLiteral("QLabel { background: #fdf9f3; font-weight: bold; padding: 1px 4px; }"));
    // The sub-total and the tax move by a cent with their arrows.
    totales->addLayout(flechas(udSubTotalArriba, udSubTotalAbajo, "udSubTotal", true), 0, 2);
    totales->addLayout(flechas(udIVAArriba, udIVAAbajo, "udIVA", false), 1, 2);
    return totales;
}

// Inserts before the last item, which keeps Salir at the right end: with the stretch, Imprimir and
// Salir in place the count is 3 and the new button goes to position 2, between the two.
void VentanaOrdenCompra::agregaBoton(chameleonButton* boton)
{
    boton->setButtonType(3);
    boton->setFixedSize(150, 32);
    botones_->insertWidget(botones_->count() - 1, boton);
}

// Clears only what is on screen; orden_ is the caller's to reset. The elaboration date is not in
// the list, and the request type options lose their colour but not their tick.
void VentanaOrdenCompra::limpiaEtiquetas()
{
    for (QLabel* l :
         {lblFolioORDEN, lblFolioSol, lblFechaSol, lblUsoEn, lblPersonaSol, lblDireccion, lblProveedor, lblAutorizo,
          lblDependencia, lblFirma1, lblFirma2, lblAlmacen, lblSubTOTAL, lblImpuesto, lblTotal})
        l->clear();
    txtAlmacen->clear();
    chkCargoDirecto->setChecked(false);
    for (QRadioButton* o : Option1)
        if (o) o->setStyleSheet({});
}

// Empties the grid and returns it to 12 blank rows plus the heading. It lowers cargando_ at the
// end, so a caller still loading must raise it again.
void VentanaOrdenCompra::LimpiaRenglones()
{
    cargando_ = true;
    for (int r = 1; r < FG->Rows(); ++r)
        for (int c = 0; c < kColumnas; ++c)
            FG->setTextMatrix(r, c, QString());
    FG->setRows(kRenglonesDiseno + 1);
    // With no lines counted, the direct order's grid refuses to edit any row below the heading.
    lineasCargadas_ = 0;
    cargando_ = false;
}

// Redraws the whole grid from orden_.renglones, in the same order, so that row n always shows
// renglones[n - 1]. Editing handlers depend on that match.
void VentanaOrdenCompra::muestraRenglones()
{
    cargando_ = true;
    LimpiaRenglones();
    // Raised a second time because LimpiaRenglones has just lowered it and the cells are still to
    // be written.
    cargando_ = true;
    // Heading, lines and at least one blank row, never under 13 rows: 3 lines give max(12, 4) + 1
    // = 13, and 12 lines give max(12, 13) + 1 = 14.
    FG->setRows(std::max<int>(kRenglonesDiseno, orden_.renglones.size() + 1) + 1);
    const int cuenta = columnaCuenta();
    int fila = 0;
    for (const Renglon& r : orden_.renglones) {
        ++fila;
        FG->setTextMatrix(fila, 0, r.codigo);
        FG->setTextMatrix(fila, 1, r.descripcion);
        FG->setTextMatrix(fila, 2, cantidad(r.cantidad));
        FG->setTextMatrix(fila, 3, r.unidad);
        FG->setTextMatrix(fila, 4, r.marca);
        FG->setTextMatrix(fila, 5, r.tiempoEntrega.toString());
        FG->setTextMatrix(fila, 6, precio(r.precio));
        FG->setTextMatrix(fila, 7, importe(r.importe));
        FG->setTextMatrix(fila, 9, r.impuesto.toString());
        FG->setTextMatrix(fila, 10, r.total.toString());
        FG->setTextMatrix(fila, 11, r.estatus);
        // A line without a rate leaves the cell empty, which keeps it apart from a rate of zero.
        FG->setTextMatrix(fila, 12, r.tasa ? r.tasa->toString() : QString());
        // Column 13 is free for the quoted quantity only when the account starts further right, as
        // in the reprint (15). In the direct order the account itself sits in 13.
        if (cuenta > 13) FG->setTextMatrix(fila, 13, cantidad(r.cantidadCotizada));
        FG->setTextMatrix(fila, cuenta, r.cuenta);
        FG->setTextMatrix(fila, cuenta + 1, r.ccosto);
        FG->setTextMatrix(fila, cuenta + 2, r.partida);
    }
    lineasCargadas_ = fila;
    cargando_ = false;
}

void VentanaOrdenCompra::muestraTotales()
{
    lblSubTOTAL->setText(OrdenCompra::TextoTotal(orden_.totales.subtotal));
    lblImpuesto->setText(OrdenCompra::TextoTotal(orden_.totales.impuesto));
    lblTotal->setText(OrdenCompra::TextoTotal(orden_.totales.total));
}

// Works the totals out again from the lines and replaces the old ones, so any cents moved with the
// arrows are lost.
void VentanaOrdenCompra::CalculaTotales()
{
    orden_.totales = OrdenCompra::CalculaTotales(orden_.renglones, OrdenCompra::Reglas::Sesion());
    muestraRenglones();
    muestraTotales();
}

// Moves the subtotal or the tax one step up (1) or down (-1) in orden_.totales, then redraws only
// the totals, because the lines do not change.
void VentanaOrdenCompra::ajustaTotal(bool subtotal, int sentido)
{
    if (subtotal)
        OrdenCompra::AjustaSubtotal(orden_.totales, sentido);
    else
        OrdenCompra::AjustaImpuesto(orden_.totales, sentido);
    muestraTotales();
}

// Draws all of orden_ on the screen. The order must be fully loaded, totals included, since
// nothing is calculated here.
void VentanaOrdenCompra::muestraOrden()
{
    const OrdenCompra::Orden& o = orden_;
    // A number of 0 means there is none yet, and the label stays blank instead of showing a zero.
    lblFolioSol->setText(o.solicitud > 0 ? QString::number(o.solicitud) : QString());
    lblFechaSol->setText(o.fechaSolicitud.isValid() ? o.fechaSolicitud.toString(QStringLiteral("dd/MM/yyyy"))
                                                    : QString());
    lblUsoEn->setText(o.usoEn);
    lblPersonaSol->setText(o.personaSol);
    lblDireccion->setText(o.direccion);
    lblProveedor->setText(QStringLiteral("Proveedor : ") + QString::number(o.proveedor.clave) + QStringLiteral(" - ") +
                          o.proveedor.nombre);
    lblFechaELAB->setText(o.fechaElaboracion);
    lblAutorizo->setText(o.adicionales.solicito);
    lblDependencia->setText(o.adicionales.dependencia);
    lblFirma1->setText(o.formulo);
    lblFirma2->setText(o.controlPresupuestal);
    lblFolioORDEN->setText(o.folio > 0 ? QString::number(o.folio) : QString());
    chkCargoDirecto->setChecked(o.cargoDirecto);
    // Written after the direct charge, so if the order carried both, the warehouse number would
    // untick it through textChanged.
    txtAlmacen->setText(o.almacen);
    if (MenuModulo::ValLargo(o.almacen) > 0) {
        txtAlmacen->BuscaClave();
        lblAlmacen->setText(txtAlmacen->Descripcion());
    }
    txtAlmacen->setEnabled(!o.almacenFijo);
    const int tipo = indiceTipoSolicitud();
    // Starts at 1, so an indiceTipoSolicitud() of 0 matches nothing and no option turns yellow. In
    // the direct order a tipo1 of 4 gives 2 and marks its second option.
    for (int i = 1; i < Option1.size(); ++i) {
        Option1.at(i)->setChecked(i == tipo);
        Option1.at(i)->setStyleSheet(i == tipo ? QStringLiteral("background: #ffff00;") : QString());
    }
    // An order without a valid type keeps the option that the window had ticked.
    if (o.tipoOrden >= 1 && o.tipoOrden <= 2) Option2[o.tipoOrden]->setChecked(true);
    muestraRenglones();
    muestraTotales();
}

// Copies back only the warehouse, the direct charge and the order type. Changes to the lines and
// the totals are already in orden_, written by their own handlers.
void VentanaOrdenCompra::leeVentana()
{
    orden_.almacen = txtAlmacen->text().trimmed();
    orden_.cargoDirecto = chkCargoDirecto->isChecked();
    // Gives 0 when neither option is ticked.
    orden_.tipoOrden = Option2[1]->isChecked() ? 1 : Option2[2]->isChecked() ? 2 : 0;
}

// Packs the questions that issuing an order may ask the user, so the order code can ask them
// without knowing these dialogs. The callbacks hold this window's pointer and must not be used
// after it is destroyed.
OrdenCompra::Interaccion VentanaOrdenCompra::interaccion()
{
    OrdenCompra::Interaccion i;
    i.datosAdicionales = [this](OrdenCompra::Dialogo& datos) {
        SOrdenCOMPRA1 dialogo(this);
        dialogo.Prepara(datos);
        dialogo.exec();
        // Leaving the dialog in any way other than accepting it returns false with datos
        // untouched, so half-typed data never reaches the order.
        if (dialogo.SWCancelar || dialogo.result() != QDialog::Accepted) return false;
        datos = dialogo.Resultado();
        return true;
    };
    i.eligeFormato = [this] { EligeFormatoOrden(this); };
    return i;
}

void EligeFormatoOrden(QWidget* padre)
{
    // Removes any hint left in the status bar before the modal dialog takes over.
    StatusHint::instance().clear();
    FrmFormatoImpresion chooser(padre);
    chooser.ExtensionConPunto = QStringLiteral(".ORD");
    chooser.Encabezado->setText(QStringLiteral("Impresión de ordenes de compra"));
    chooser.exec();
}

OrdenCompra::Emision VentanaOrdenCompra::btnIMPRIMIR_Click()
{
    // Must come before Emite, which works on orden_ and not on the controls.
    leeVentana();
    // Off while the order is being issued: the dialogs opened on the way keep events running, and
    // a second click must not issue it twice.
    btnIMPRIMIR->setEnabled(false);
    const OrdenCompra::Emision r = OrdenCompra::Emite(orden_, interaccion());
    // Issuing can fill in the folio, the date and the signatures, so they are shown again whatever
    // the outcome.
    lblFolioORDEN->setText(orden_.folio > 0 ? QString::number(orden_.folio) : QString());
    lblFechaELAB->setText(orden_.fechaElaboracion);
    lblFirma1->setText(orden_.formulo);
    lblFirma2->setText(orden_.controlPresupuestal);
    lblAutorizo->setText(orden_.adicionales.solicito);
    lblDependencia->setText(orden_.adicionales.dependencia);
    using E = OrdenCompra::Emision;
    // Issued, reprinted, or refused so that the window is cleared: the lines take no more
    // editing. Any other outcome leaves Imprimir for another try, the focus on the warehouse it
    // lacked or, after a cancelled print, on Salir.
    if (r.estado == E::Limpiar || r.estado == E::Emitida || r.estado == E::Reimpresa) {
        FG->setEnabled(false);
        return r;
    }
    btnIMPRIMIR->setEnabled(true);
    if (r.estado == E::FaltaAlmacen) MenuModulo::PonFoco(txtAlmacen, true);
    if (r.estado == E::Cancelada) MenuModulo::PonFoco(btnSALIR, true);
    return r;
}

} // namespace talvero
