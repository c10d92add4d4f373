// frmGenAutoSMS: the window "Generación Automática de Solicitudes" (menu InventarioReorden0).
#include "requests/ui/frmgenautosms.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/reorden.h"
#include "requests/solicitudmaterial.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/entregasolicitud.h"
#include "requests/ui/solmaterial.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The frame that holds a window inside the main window (the window itself outside it).
QWidget* marcoDe(QWidget* w)
{
    // Inside an MDI area Qt wraps the window in a QMdiSubWindow. Hiding or raising the inner
    // widget alone would leave that frame behind, so callers act on what this returns.
    QWidget* padre = w->parentWidget();
    return padre && padre->inherits("QMdiSubWindow") ? padre : w;
}

void cabecera(FlexGrid* fg, const QStringList& titulos, const QList<int>& alineaciones, const QList<int>& anchos)
{
    // The lists run in parallel by column: alineaciones needs an entry for each title, since at(c)
    // does not allow an index past the end. An alignment of 0 leaves the column as the grid has
    // it, as with Generar, the fourth column of the pre-request list.
    EncabezaRejilla(fg, titulos, anchos);
    for (int c = 0; c < titulos.size(); ++c)
        if (alineaciones.at(c) > 0) fg->setColAlignment(c, alineaciones.at(c));
}

// The generation window open now (the request save reports to it).
QPointer<frmGenAutoSMS> gGeneracion;

} // namespace

// ---- frmGenAutoSMS -----------------------------------------------------------------------------

frmGenAutoSMS::frmGenAutoSMS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGenAutoSMS"));
    setWindowTitle(QStringLiteral("Generación Automática de Solicitudes"));
    auto* almacenes = new QGroupBox(QStringLiteral("Almacén"), this);
    // The name label is created before the key box because CajaAlmacen takes it as an argument.
    lblAlmacen = new QLabel(almacenes);
    txtAlmacen = CajaAlmacen(almacenes, lblAlmacen);
    btnGenerar = BotonCompras(almacenes, QStringLiteral("btnGenerar"), QStringLiteral("&Generar"));
    auto* filaAlmacen = new QHBoxLayout(almacenes);
    filaAlmacen->addWidget(txtAlmacen);
    filaAlmacen->addWidget(lblAlmacen, 1);
    filaAlmacen->addWidget(btnGenerar);

    Frame2 = new QGroupBox(QStringLiteral("Solicitudes Generadas"), this);
    FG = RejillaEnMarco(Frame2, 560, 260);
    PintaCursor(FG, ColoresReorden());

    btnMostrar = BotonCompras(this, QStringLiteral("btnMostrar"), QStringLiteral("&Mostrar Registros"));
    btnProcesar = BotonCompras(this, QStringLiteral("btnProcesar"), QStringLiteral("&Procesar Solicitud"));
    btnSalir = BotonCompras(this, QStringLiteral("btnSalir"), QStringLiteral("&Salir"));
    auto* botones = FilaBotones({btnMostrar, btnProcesar, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(almacenes);
    todo->addWidget(Frame2, 1);
    todo->addLayout(botones);
    resize(640, 460);
    // Has to follow the creation of the grid and the buttons, as it sets the headings of the one
    // and disables two of the others.
    initGrid();

    connect(btnGenerar, &chameleonButton::Click, this, [this] { btnGenerar_Click(); });
    connect(btnMostrar, &chameleonButton::Click, this, [this] { btnMostrar_Click(); });
    connect(btnProcesar, &chameleonButton::Click, this, [this] { btnProcesar_Click(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(FG, &FlexGrid::DblClick, this, [this] { btnMostrar_Click(); });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        // tecla is a reference, so setting it to 0 takes Enter away from the grid and the key does
        // nothing more than show the products.
        tecla = 0;
        btnMostrar_Click();
    });
    // Only the Generar box can be changed; Procesar follows the current row's box.
    connect(FG, &FlexGrid::BeforeEdit, this,
            [](int, int columna, bool& cancelar) { cancelar = columna != ColGenerar; });
    // Two signals are needed: a tick can change without leaving the row, and the row can change
    // without touching a tick.
    connect(FG, &FlexGrid::AfterEdit, this, [this](int, int) { habilitaProcesar(); });
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int) { habilitaProcesar(); });
    EncabezadoEnNegrita(this, FG);
    // The save callback is a single shared slot, so the window created last receives the reports.
    // It goes through the QPointer instead of capturing this; once the window is destroyed the
    // pointer is null and a late report is dropped.
    gGeneracion = this;
    SolicitudMaterial::RegistroGenerado = [](int preSolicitud, qint32 folio) {
        if (gGeneracion) gGeneracion->RegistroGenerado(preSolicitud, folio);
    };
}

frmGenAutoSMS::~frmGenAutoSMS()
{
    // A newer window may have taken the callback over, and then it must stay in place. It is
    // removed when this window is still the registered one or when none is left.
    if (gGeneracion == this || !gGeneracion) SolicitudMaterial::RegistroGenerado = nullptr;
}

void frmGenAutoSMS::initGrid()
{
    // Runs at construction and again before each new list, so both buttons stay disabled until
    // there are rows to act on.
    cabecera(FG,
             {QStringLiteral("Sol. Auto."), QStringLiteral("Para Uso En"), QStringLiteral("Linea"),
              QStringLiteral("Generar")},
             {flexAlignRightCenter, flexAlignCenterCenter, flexAlignCenterCenter, 0}, {1000, 2600, 2600, 800});
    FG->setColDataType(ColGenerar, flexDTBoolean);
    // Opens the whole grid to editing; the BeforeEdit handler then cancels it for columns other
    // than Generar.
    FG->setEditable(true);
    btnMostrar->setEnabled(false);
    btnProcesar->setEnabled(false);
}

qint32 frmGenAutoSMS::almacen() const
{
    // Read from the box at each call, so generating, registering a saved request and closing the
    // process all use the key it holds at that moment.
    return MenuModulo::ValLargo(txtAlmacen->text());
}

int frmGenAutoSMS::PreSolicitudesListadas() const
{
    // Row 0 holds the headings: a grid of 4 rows lists 3 pre-requests.
    return FG->Rows() - 1;
}

void frmGenAutoSMS::habilitaProcesar()
{
    // The row is checked before its cell is read, because the current row can be the heading or
    // lie outside the list. A ticked box reads as the text "1".
    const int r = FG->Row();
    btnProcesar->setEnabled(r >= 1 && r < FG->Rows() && FG->TextMatrix(r, ColGenerar) == QStringLiteral("1"));
}

bool frmGenAutoSMS::btnGenerar_Click()
{
    // Returns true just when a list is on screen. A missing warehouse, a declined question, an
    // error or an empty result gives false.
    const qint32 clave = almacen();
    if (clave == 0) {
        MsgBox(QStringLiteral("Debe especificar el almacén"), vbInformation);
        return false;
    }
    // huboGeneradas_ is set once a request from the present list has been saved, so a first run
    // does not ask. An answer other than Yes leaves list and flags untouched.
    if (huboGeneradas_ &&
        MsgBox(
            QStringLiteral("¿Desea volver a generar la lista de solicitudes por Reorden? Al hacer esto se generará un "
                           "reporde de los productos que no se incluyeron en el actual proceso de solicitud "
                           "automática por reorden."),
            vbYesNo + vbQuestion) != vbYes)
        return false;
    QList<Reorden::PreSolicitud> lista;
    try {
        // Both flags go in with the state of the previous run, so they may be changed only after
        // this call. If it throws, they and the list on screen stay as they were.
        lista = Reorden::IniciaProceso(gCnn, clave, procesoIniciado_, huboGeneradas_);
    } catch (const std::exception& e) {
        Reorden::ReportaErrores(gCnn, e);
        return false;
    }
    // A new run has begun with nothing generated yet. This is set before the test for an empty
    // list, so a run that found no products is also ended by closeEvent.
    huboGeneradas_ = false;
    procesoIniciado_ = true;
    initGrid();
    if (lista.isEmpty()) {
        MsgBox(QStringLiteral("No se encontraron productos con existencia menor o igual al punto de Reorden.\r\nNo se "
                              "generaron solicitudes."),
               vbInformation);
        return false;
    }
    // One extra row for the headings: 3 pre-requests give 4 rows, and lista.at(0) goes to row 1.
    FG->setRows(int(lista.size()) + 1);
    for (int i = 0; i < lista.size(); ++i) {
        const Reorden::PreSolicitud& p = lista.at(i);
        FG->setTextMatrix(i + 1, ColNumero, QString::number(p.numero));
        FG->setTextMatrix(i + 1, ColParaUsoEn, p.paraUsoEn);
        FG->setTextMatrix(i + 1, ColLinea, p.linea);
        // The same "1" and "0" that habilitaProcesar compares.
        FG->setTextMatrix(i + 1, ColGenerar, p.generar ? QStringLiteral("1") : QStringLiteral("0"));
    }
    AjustaColumnas(FG);
    FG->Select(1, ColNumero);
    btnMostrar->setEnabled(true);
    btnProcesar->setEnabled(true);
    return true;
}

bool frmGenAutoSMS::btnMostrar_Click()
{
    const int r = FG->Row();
    // Also reached by double click and Enter, which do not depend on the button being enabled, so
    // the heading row and an empty list are turned away here.
    if (r < 1 || r >= FG->Rows()) return false;
    const qint32 numero = MenuModulo::ValLargo(FG->TextMatrix(r, ColNumero));
    if (!Despachador::AbreVentana(QStringLiteral("frmGenAutoSMS_Prod"), {}, Despachador::Modo::AlFrente)) return false;
    // The dispatcher opens windows by name, so the instance is looked up afterwards. qobject_cast
    // gives nullptr when none is open or it is of another class.
    auto* productos =
        qobject_cast<frmGenAutoSMS_Prod*>(Despachador::VentanaAbierta(QStringLiteral("frmGenAutoSMS_Prod")));
    if (!productos) return false;
    if (!productos->Solicitud(numero)) {
        MsgBox(
            QStringLiteral("Ocurrió un Error al intentar mostrar los productos de esta solicitud. Reinicie el proceso "
                           "de Generación Autmática"),
            vbInformation, windowTitle());
        return false;
    }
    // Set after the products have loaded, so a failed load does not put this line's name over
    // them.
    productos->Frame1->setTitle(QStringLiteral("Productos: ") + FG->TextMatrix(r, ColLinea));
    return true;
}

bool frmGenAutoSMS::btnProcesar_Click()
{
    const int r = FG->Row();
    if (PreSolicitudesListadas() < 1 || r < 1 || r >= FG->Rows()) return false;
    const qint32 numero = MenuModulo::ValLargo(FG->TextMatrix(r, ColNumero));
    QList<RenglonPreSolicitud> renglones;
    try {
        // The products are all read before the request window is touched; a database error halfway
        // leaves that window as it was.
        for (db::Recordset rs = Reorden::ProductosParaSolicitud(gCnn, numero); !rs.eof(); rs.moveNext()) {
            // A Decimal is taken as it comes, with no conversion. Other types pass through their
            // text, and text that cannot be parsed counts as 0.
            const QVariant cantidad = rs.value(QStringLiteral("PRD_Cantidad"));
            renglones << RenglonPreSolicitud{int(MenuModulo::NzLargo(rs.value(QStringLiteral("ALM_Clave")))),
                                             MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Codigo"))),
                                             cantidad.metaType() == QMetaType::fromType<Decimal>()
                                                 ? cantidad.value<Decimal>()
                                                 : Decimal::parse(cantidad.toString()).value_or(Decimal(0))};
        }
    } catch (const std::exception& e) {
        Reorden::ReportaErrores(gCnn, e);
        return false;
    }
    Solmaterial* solicitud = EntregaSolicitud::VentanaSolicitud();
    // Without a request window this one stays visible and the pre-request remains in the list.
    if (!solicitud) return false;
    // The products go into a new request: the request window may already hold another one, so
    // it is begun as the toolbar's Alta begins it (which asks first about unsaved changes of the
    // request on screen).
    solicitud->Logica().btnALTAClick();
    // The pre-request number goes along with the products. RegistroGenerado later receives such a
    // number to find the row it belongs to.
    solicitud->Logica().GeneraSolicitud(renglones, numero);
    // Hidden, not closed: closing would run closeEvent and end the reorder process, while the list
    // is still needed when the save reports its folio.
    marcoDe(this)->hide();
    marcoDe(solicitud)->show();
    marcoDe(solicitud)->raise();
    solicitud->activateWindow();
    return true;
}

void frmGenAutoSMS::RegistroGenerado(int preSolicitud, qint32 folio)
{
    // Reached through the callback set in the constructor. With no pre-requests listed there is
    // nothing to register.
    if (PreSolicitudesListadas() < 1) return;
    try {
        const bool terminada = Reorden::RegistraGenerada(gCnn, preSolicitud, folio, almacen());
        if (terminada) {
            // The row is sought by number, since the current row may have moved since the products
            // were handed over. The loop stops at the removal because the rows below move up: with
            // 10, 11 and 12 in rows 1 to 3, removing 11 puts 12 in row 2.
            for (int r = 1; r < FG->Rows(); ++r) {
                if (MenuModulo::ValLargo(FG->TextMatrix(r, ColNumero)) != preSolicitud) continue;
                FG->RemoveItem(r);
                break;
            }
        }
        // Set whether or not the pre-request was finished, so the next Generar asks first and
        // CierraProceso is told that requests came out of this run. An exception skips it.
        huboGeneradas_ = true;
    } catch (const std::exception& e) {
        // The request stays saved; its pre-request stays in the list.
        Reorden::ReportaErrores(gCnn, e);
    }
}

void frmGenAutoSMS::closeEvent(QCloseEvent* event)
{
    // Ends a process that btnGenerar_Click began; a window that never generated has none to end.
    // The flag drops even after an error, so the failure is reported without keeping the window
    // open and a second close does not repeat the call.
    if (procesoIniciado_) {
        try {
            Reorden::CierraProceso(gCnn, almacen(), huboGeneradas_);
        } catch (const std::exception& e) {
            Reorden::ReportaErrores(gCnn, e);
        }
        procesoIniciado_ = false;
    }
    // The products window shows pre-requests of this list, so it is closed too. Its own closeEvent
    // may first ask about marks not yet processed.
    if (QWidget* productos = Despachador::VentanaAbierta(QStringLiteral("frmGenAutoSMS_Prod")))
        CierraVentana(productos);
    QWidget::closeEvent(event);
}

// ---- frmGenAutoSMS_Prod --------------------------------------------------------------------------

frmGenAutoSMS_Prod::frmGenAutoSMS_Prod(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGenAutoSMS_Prod"));
    setWindowTitle(QStringLiteral("Lista de productos para generar automáticamente - LINEA:"));
    Frame1 = new QGroupBox(QStringLiteral("Productos"), this);
    FG = RejillaEnMarco(Frame1, 820, 280);
    PintaCursor(FG, ColoresReorden());
    btnProcesar = BotonCompras(this, QStringLiteral("btnProcesar"), QStringLiteral("&Procesar"));
    btnSalir = BotonCompras(this, QStringLiteral("btnSalir"), QStringLiteral("&Salir"));
    auto* botones = FilaBotones({btnProcesar, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Frame1, 1);
    todo->addLayout(botones);
    resize(880, 440);
    initGrid();
    connect(btnProcesar, &chameleonButton::Click, this, [this] { btnProcesar_Click(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(FG, &FlexGrid::BeforeEdit, this,
            [](int, int columna, bool& cancelar) { cancelar = columna != ColGenerar; });
    // Any finished edit counts as pending, even one that puts a tick back as it was; closing then
    // asks.
    connect(FG, &FlexGrid::AfterEdit, this, [this](int, int) { pendientes_ = true; });
    EncabezadoEnNegrita(this, FG);
}

void frmGenAutoSMS_Prod::initGrid()
{
    // The three lists cover nine columns, the last without a title. Solicitud fills the cells by
    // position, so the order here must follow the fields of its query.
    cabecera(FG,
             {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"), QStringLiteral("SubLinea"),
              QStringLiteral("CANTIDAD"), QStringLiteral("Reorden"), QStringLiteral("Minimo"), QStringLiteral("Máximo"),
              QStringLiteral("Generar"), QString()},
             {flexAlignLeftCenter, flexAlignLeftCenter, 0, flexAlignRightCenter, flexAlignRightCenter,
              flexAlignRightCenter, flexAlignRightCenter, 0, 0},
             {1500, 3600, 1500, 1000, 900, 900, 900, 800, 900});
    FG->setColDataType(ColGenerar, flexDTBoolean);
    FG->setEditable(true);
    // Each list starts with nothing pending, because its ticks come from the database.
    pendientes_ = false;
}

bool frmGenAutoSMS_Prod::Solicitud(qint32 numero)
{
    initGrid();
    try {
        db::Recordset rs = Reorden::ProductosDePreSolicitud(gCnn, numero);
        int r = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // Grows the grid by one row per product: the first record makes r 1 and the row count
            // 2, with row 0 left to the headings.
            FG->setRows(++r + 1);
            // Field c goes to column c, up to the smaller of the two counts, so a query with more
            // or fewer fields does not reach outside the grid or the record. Field 3, for example,
            // lands under CANTIDAD.
            for (int c = 0; c < FG->Cols() && c < rs.fieldCount(); ++c)
                FG->setTextMatrix(r, c, Reorden::TextoCelda(rs.value(c)));
        }
    } catch (const std::exception& e) {
        Reorden::ReportaErrores(gCnn, e);
        // On false btnMostrar_Click shows its own message and leaves the frame title alone; the
        // window title is not changed either.
        return false;
    }
    AjustaColumnas(FG);
    setWindowTitle(QStringLiteral("Productos Generados para la Solicitud Automática #") + QString::number(numero));
    return true;
}

bool frmGenAutoSMS_Prod::btnProcesar_Click()
{
    // Sends the ticked and the unticked rows alike, as code and mark, so a product the user has
    // unticked is reported as well.
    QList<std::pair<QString, bool>> marcas;
    for (int r = 1; r < FG->Rows(); ++r)
        marcas.append({FG->TextMatrix(r, ColCodigo).trimmed(), FG->TextMatrix(r, ColGenerar) == QStringLiteral("1")});
    try {
        Reorden::EnviaMarcas(gCnn, marcas);
    } catch (const std::exception& e) {
        Reorden::ReportaErrores(gCnn, e, windowTitle());
        return false;
    }
    // Lowered after the marks have been sent. If EnviaMarcas throws, they stay pending and closing
    // still asks.
    pendientes_ = false;
    return true;
}

void frmGenAutoSMS_Prod::closeEvent(QCloseEvent* event)
{
    // The question appears just when marks are pending. No and Cancel both keep the window open,
    // as anything but Yes ignores the event.
    if (pendientes_ &&
        MsgBox(QStringLiteral("No se han procesado los productos a solicitar.\r\nEsta seguro de que desea cerrar esta "
                              "pantalla?"),
               vbYesNoCancel + vbQuestion) != vbYes) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace talvero
