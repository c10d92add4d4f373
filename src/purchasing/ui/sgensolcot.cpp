/*
 * Turns a materials request into quotation requests for up to six suppliers. CargaSolicitud reads
 * the request into solicitud_ and CargaRenglones copies its lines to the grid; the supplier boxes
 * then open one after another, and the grid takes the marks and quantities. Generacion reads the
 * grid back through the same column table that filled it, and GeneraSolicitudes hands the result
 * to the service. The flags cerrando_, saliendo_, mensajePropio_ and cargando_ make the focus and
 * grid handlers stand aside while the window itself causes the events. Focus is mostly moved by
 * zero timers, after the current event has ended.
 */
#include "purchasing/ui/sgensolcot.h"

#include "controls/statushint.h"
#include "controls/stext.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "purchasing/ui/cotizacion_controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace talvero {

using namespace ControlesCotizacion;
namespace SC = SolicitudesCotizacion;

namespace {

// Typed quantities and the one put in place of an excessive quantity both pass through here, so
// they look alike in the grid.
QString textoCantidad(const Decimal& cantidad)
{
    return printmask::formatoNumero(cantidad, u"##,###.##");
}

// The grid's columns that show a request line, each with the line's field it shows; the
// others stay empty.
const std::pair<int, QString SC::Renglon::*> kCeldasRenglon[] = {
    {SGenSolCOT::ColCodigo, &SC::Renglon::codigo},
    {SGenSolCOT::ColDescripcion, &SC::Renglon::descripcion},
    {SGenSolCOT::ColMarca, &SC::Renglon::cotizar},
    {SGenSolCOT::ColCantidad, &SC::Renglon::cantidad},
    {SGenSolCOT::ColUnidad, &SC::Renglon::unidad},
    {SGenSolCOT::ColMarcaProducto, &SC::Renglon::marca},
    {SGenSolCOT::ColSubcuentas, &SC::Renglon::subcuentas},
    {SGenSolCOT::ColTiempo, &SC::Renglon::tiempoEntrega},
    {SGenSolCOT::ColSolicitada, &SC::Renglon::cantidadSolicitada},
    {SGenSolCOT::ColCuenta, &SC::Renglon::cuenta},
    {SGenSolCOT::ColCentroCostos, &SC::Renglon::centroCostos},
    {SGenSolCOT::ColPartida, &SC::Renglon::partida}};

// A tick may be stored as 1 or as -1, and both count, with or without spaces around them; an empty
// cell, 0 or any other text is unmarked.
bool marcado(const QString& celda)
{
    const QString t = celda.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1");
}

} // namespace

SGenSolCOT::SGenSolCOT(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SGenSolCOT"));
    setWindowTitle(QStringLiteral("Generación de SOLICITUDES de COTIZACION"));

    txtConsecutivo = Caja(this, "txtConsecutivo", 6,
                          QStringLiteral("Número del consecutivo de la SOLICITUD DE MATERIALES Y SERVICIOS"), 1);
    lblConsecCOMPRAS = Valor(this, "lblConsecCOMPRAS", 6);
    lblConsecCOMPRAS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGRUPO = Caja(this, "txtGRUPO", 6, QString(), 1);
    // The group is shown, not typed: it comes from the loaded request and, after a save, from the
    // result.
    txtGRUPO->setEnabled(false);
    auto* lblGrupo = Etiqueta(this, QStringLiteral("Grupo Cotización"));
    lblGrupo->setToolTip(
        QStringLiteral("Número de grupo de cotización, puede generar grupos de cotizacion para varios proveedores"));
    OpcionesUrgencia(this, Option1, false);

    auto* encabezado = new QGridLayout;
    encabezado->addWidget(Etiqueta(this, QStringLiteral("Consecutivo SMS")), 0, 0);
    encabezado->addWidget(txtConsecutivo, 1, 0);
    encabezado->addWidget(Etiqueta(this, QStringLiteral("Consec.Compras")), 0, 1);
    encabezado->addWidget(lblConsecCOMPRAS, 1, 1);
    encabezado->addWidget(lblGrupo, 0, 2);
    encabezado->addWidget(txtGRUPO, 1, 2);
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(Option1[0]);
    tipos->addWidget(Option1[1]);
    encabezado->addLayout(tipos, 1, 3);
    encabezado->setColumnStretch(4, 1);

    auto* marcoProveedores = new QGroupBox(this);
    auto* proveedores = new QGridLayout(marcoProveedores);
    proveedores->addWidget(
        Etiqueta(marcoProveedores,
                 QStringLiteral("Especifique los proveedores a los que se les generará SOLICITUD DE COTIZACION....")),
        0, 0, 1, 6);
    const stext::CatalogoCaja catalogo{QStringLiteral("Gen_Proveedor"), QStringLiteral("PRO_Clave"),
                                       QStringLiteral("PRO_Nombre"), true, 5};
    for (int i = 0; i < 6; ++i) {
        txtProveedor[i] =
            Caja(marcoProveedores, "txtProveedor", 5, QStringLiteral("Indique la clave del Proveedor 1-99999."), 1);
        // Names and indexes count from 1 while the arrays and handlers count from 0:
        // txtProveedor[2] is txtProveedor_3 with index 3.
        txtProveedor[i]->setObjectName(QStringLiteral("txtProveedor_%1").arg(i + 1));
        txtProveedor[i]->setIndex(i + 1);
        lblNombreProveedor[i] = Valor(marcoProveedores, "lblNombreProveedor", 36);
        lblNombreProveedor[i]->setObjectName(QStringLiteral("lblNombreProveedor_%1").arg(i + 1));
        txtProveedor[i]->setCatalogo(catalogo, lblNombreProveedor[i], QStringLiteral("Proveedores"));
        txtProveedor[i]->setFiltro(QStringLiteral("PRO_CLAVE <> 0"));
        // The boxes start closed. CargaRenglones opens the first, and proveedorPerdioFoco opens
        // each following one when the supplier before it is found.
        txtProveedor[i]->setEnabled(false);
        // Two to a row, in their numbers' order, so Tab goes through them from 1 to 6.
        const int renglon = 1 + i / 2, columna = (i % 2) * 3;
        // Each supplier takes three grid columns. For i = 3 the row is 1 + 3 / 2 = 2 and the
        // column (3 % 2) * 3 = 3, so the label goes in column 3, the key in 4 and the name in 5.
        proveedores->addWidget(Etiqueta(marcoProveedores, QStringLiteral("Proveedor %1").arg(i + 1)), renglon, columna);
        proveedores->addWidget(txtProveedor[i], renglon, columna + 1);
        proveedores->addWidget(lblNombreProveedor[i], renglon, columna + 2);
    }
    // Columns 2 and 5 hold the names, which share the spare width.
    proveedores->setColumnStretch(2, 1);
    proveedores->setColumnStretch(5, 1);
    chkExcel = new QCheckBox(QStringLiteral("Generar archivos de Excel"), this);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));

    // Creates FG, so it must run before FG is added to the layout and before conectaRejilla
    // connects its signals.
    construyeRejilla();

    btnEsCONTRATO = Boton(this, "btnEsCONTRATO", QStringLiteral("Es Contrato"));
    btnASIGNAR = Boton(this, "btnASIGNAR", QStringLiteral("Asignar"));
    btnVerSMS = Boton(this, "btnVerSMS", QStringLiteral("Ver Solicitud MS"));
    btnGENERAR = Boton(this, "btnGENERAR", QStringLiteral("Generar Solicitud de Cotización"));
    btnMODIFICAR = Boton(this, "btnMODIFICAR", QStringLiteral("Modificar"));
    btnSALIR = Boton(this, "btnSALIR", QStringLiteral("Salir"));
    auto* botones = new QHBoxLayout;
    for (chameleonButton* b : {btnEsCONTRATO, btnASIGNAR, btnVerSMS})
        botones->addWidget(b);
    botones->addStretch(1);
    for (chameleonButton* b : {btnGENERAR, btnMODIFICAR, btnSALIR})
        botones->addWidget(b);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(encabezado);
    principal->addWidget(marcoProveedores);
    principal->addWidget(chkExcel);
    principal->addWidget(FG, 1);
    principal->addLayout(botones);

    connect(txtConsecutivo, &sText::GotFocus, this, &SGenSolCOT::txtConsecutivo_GotFocus);
    connect(txtConsecutivo, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cerrando_ || saliendo_ || txtConsecutivo->UltimaTecla() == vbKeyEscape) return;
        // Without a folio of at least 1 the focus stays in the box, unless the user is leaving the
        // window or pressed Esc.
        if (folio() < 1) {
            ui().beep();
            cancelar = true;
        }
    });
    connect(txtConsecutivo, &sText::LostFocus, this, &SGenSolCOT::txtConsecutivo_LostFocus);
    conectaProveedores();
    conectaRejilla();

    // A press on a button that leaves the window: the boxes no longer check what they hold.
    for (chameleonButton* b : {btnEsCONTRATO, btnASIGNAR, btnVerSMS, btnSALIR})
        connect(b, &chameleonButton::MouseDown, this, [this, b](int, int, float, float) {
            saliendo_ = true;
            // Form_Activate clears both flags when the window becomes active again, so the checks
            // come back if it was not closed after all.
            if (b == btnSALIR) cerrando_ = true;
        });
    connect(btnSALIR, &chameleonButton::Click, this, [this] {
        cerrando_ = true;
        close();
    });
    connect(btnGENERAR, &chameleonButton::Click, this, &SGenSolCOT::btnGENERAR_Click);
    connect(btnMODIFICAR, &chameleonButton::Click, this, &SGenSolCOT::btnMODIFICAR_Click);
    connect(btnEsCONTRATO, &chameleonButton::Click, this, [this] { abreSolicitud(true, false); });
    connect(btnASIGNAR, &chameleonButton::Click, this, [this] { abreSolicitud(false, false); });
    connect(btnVerSMS, &chameleonButton::Click, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failure while opening the request
        // becomes a message with its number and description.
        try {
            abreSolicitud(false, true);
        } catch (const std::exception& e) {
            const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
            mensaje(QStringLiteral("Proc: btnVerSMS_Click: %1 %2").arg(error.numero).arg(error.descripcion), vbCritical,
                    QStringLiteral("ERROR"));
        }
    });

    resize(980, 640);
    GLOBALES::CentraForma(this);
}

void SGenSolCOT::construyeRejilla()
{
    FG = RejillaCotizacion(this, kColumnas,
                           {QStringLiteral("Código Producto"), QStringLiteral("D e s c r i p c i ó n"),
                            QStringLiteral("C"), QStringLiteral("Cantidad"), QStringLiteral("Unidad"),
                            QStringLiteral("Marca")},
                           {1900, 5600, 360, 1300, 1100, 1500}, 5);
    // ColMarca is the tick column headed "C"; the product's brand is in ColMarcaProducto.
    FG->setColDataType(ColMarca, flexDTBoolean);
    FG->setColAlignment(ColCantidad, flexAlignRightCenter);
    FG->setColMaxLength(ColCantidad, 12);
    FG->setColMaxLength(ColUnidad, 8);
    FG->setColMaxLength(ColMarcaProducto, 10);
}

// Text that gives a number under 1 counts as no folio for the callers of this method.
int SGenSolCOT::folio() const
{
    return MenuModulo::NzLargo(txtConsecutivo->text());
}

// Lets another window hand over a request. A folio of 0 or less empties the box, and the load
// itself is left to Form_Activate.
void SGenSolCOT::setFolio(int folio)
{
    txtConsecutivo->setText(folio > 0 ? QString::number(folio) : QString());
    txtConsecutivo->setEnabled(true);
    // The folio box gets the focus as the window shows: that focus must not clear the folio.
    omiteFocoFolio_ = folio > 0;
    // A hidden window needs no timer here, because showEvent starts one when it appears.
    if (isVisible()) QTimer::singleShot(0, this, &SGenSolCOT::Form_Activate);
}

void SGenSolCOT::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &SGenSolCOT::Form_Activate);
}

void SGenSolCOT::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only gaining the activation matters; losing it also raises this event and must not start a
    // load.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &SGenSolCOT::Form_Activate);
}

// CargaSolicitud disables the folio box once a request is loaded, so an enabled box with a folio
// means there is still something to load. That makes it harmless to run this on every show and
// activation.
void SGenSolCOT::Form_Activate()
{
    cerrando_ = false;
    saliendo_ = false;
    // A request already on the window (a return from a message or from the supplier window)
    // is not loaded again.
    if (folio() > 0 && txtConsecutivo->isEnabled()) CargaSolicitud();
}

// Messages of this window go through here so that mensajePropio_ covers them: the focus handlers
// return early while it is set, and a message taking the focus is not mistaken for the user
// leaving a box.
int SGenSolCOT::mensaje(const QString& texto, int estilo, const QString& titulo)
{
    return ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return MsgBox(texto, estilo, titulo); });
}

void SGenSolCOT::txtConsecutivo_GotFocus()
{
    // The skip set by setFolio serves one focus only; the next time the box is entered the window
    // is emptied as usual.
    if (omiteFocoFolio_ || mensajePropio_) {
        omiteFocoFolio_ = false;
        return;
    }
    // Must be read before LimpiaPantalla, which clears the folio.
    btnEsCONTRATO->setEnabled(folio() > 0);
    txtGRUPO->setEnabled(false);
    LimpiaPantalla();
}

void SGenSolCOT::txtConsecutivo_LostFocus()
{
    StatusHint::instance().clear();
    if (cerrando_ || saliendo_ || mensajePropio_) return;
    // Esc in the folio box closes the window instead of loading the request.
    if (txtConsecutivo->UltimaTecla() == vbKeyEscape) {
        close();
        return;
    }
    CargaSolicitud();
}

void SGenSolCOT::LimpiaPantalla()
{
    // Setting and emptying cells must not be handled as the user's edits, which the grid handlers
    // check through this flag.
    cargando_ = true;
    txtConsecutivo->clear();
    txtGRUPO->clear();
    lblConsecCOMPRAS->clear();
    btnMODIFICAR->setEnabled(false);
    btnGENERAR->setEnabled(false);
    for (QRadioButton* o : Option1)
        PintaOpcion(o, false);
    vaciaProveedores(0);
    // Going down to the heading row discards the old rows with their contents; the second call
    // then adds one blank row.
    FG->setRows(1);
    FG->setRows(2);
    renglonesCargados_ = 0;
    solicitud_ = SC::Solicitud();
    cargando_ = false;
}

// Clears and closes the boxes from position `desde`, counted from 0, to the last: 0 empties all
// six, 3 empties suppliers 4 to 6, and 6 leaves every box as it is.
void SGenSolCOT::vaciaProveedores(int desde)
{
    for (int i = desde; i < 6; ++i) {
        txtProveedor[i]->clear();
        lblNombreProveedor[i]->clear();
        txtProveedor[i]->setEnabled(false);
    }
}

void SGenSolCOT::CargaSolicitud()
{
    const int numero = folio();
    if (numero < 1) return;
    // The load runs under mensajePropio_ as well, so focus changes during it do not start another
    // load or a check.
    const SC::Carga carga = ControlesCotizacion::ConMensajePropio(
        this, mensajePropio_, [&] { return SC::CargaSolicitud(numero, solicitud_); });
    // Only a request that does not exist closes this button; one that exists but could not be
    // loaded for quoting can still be opened as a contract.
    btnEsCONTRATO->setEnabled(carga != SC::Carga::NoExiste);
    if (carga != SC::Carga::Cargada) {
        txtConsecutivo->setEnabled(true);
        txtConsecutivo->clear();
        // This can run inside the box's own LostFocus, so the focus is returned only once that
        // change has finished.
        QTimer::singleShot(0, txtConsecutivo, [this] { txtConsecutivo->setFocus(Qt::OtherFocusReason); });
        return;
    }
    lblConsecCOMPRAS->setText(QString::number(solicitud_.consecutivoCompras));
    // The disabled box is also the sign that Form_Activate uses to avoid loading the request again
    // over the user's edits.
    txtConsecutivo->setEnabled(false);
    PintaOpcion(Option1[0], !solicitud_.urgente());
    PintaOpcion(Option1[1], solicitud_.urgente());
    txtGRUPO->setText(QString::number(solicitud_.grupo));
    txtGRUPO->setEnabled(false);
    CargaRenglones();
}

void SGenSolCOT::CargaRenglones()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cargando_ = true;
    // Only the first supplier opens; the others wait for the one before them.
    txtProveedor[0]->setEnabled(true);
    renglonesCargados_ = int(solicitud_.renglones.size());
    // One row for the heading plus the lines, and never fewer than 2: three lines give 4 rows, and
    // none gives the heading and one blank row.
    FG->setRows(std::max(renglonesCargados_ + 1, 2));
    for (int i = 0; i < renglonesCargados_; ++i) {
        const SC::Renglon& r = solicitud_.renglones.at(i);
        const int fila = i + 1;
        // Columns that kCeldasRenglon does not name keep an empty text, so writing every column
        // also wipes whatever the cell held.
        QString celdas[kColumnas];
        for (const auto& [columna, campo] : kCeldasRenglon)
            celdas[columna] = r.*campo;
        for (int c = 0; c < kColumnas; ++c) {
            FG->setTextMatrix(fila, c, celdas[c]);
            MarcaCelda(FG, fila, c, false);
        }
    }
    // A request under contract comes with its supplier already in the first box, where it can
    // still be changed.
    if (solicitud_.proveedorContrato > 0) {
        txtProveedor[0]->setText(QString::number(solicitud_.proveedorContrato));
        lblNombreProveedor[0]->setText(solicitud_.nombreProveedorContrato);
    }
    cargando_ = false;
    QApplication::restoreOverrideCursor();
    FG->Select(std::max(renglonesCargados_, 1), ColCodigo);
    QTimer::singleShot(0, txtProveedor[0], [this] { txtProveedor[0]->setFocus(Qt::OtherFocusReason); });
}

// ---- Suppliers ------------------------------------------------------------------------------------

void SGenSolCOT::conectaProveedores()
{
    for (int i = 0; i < 6; ++i) {
        // Validar decides whether a box may be left; LostFocus then looks the key up and opens the
        // next box.
        connect(txtProveedor[i], &sText::Validar, this,
                [this, i](int, bool& cancelar) { validaProveedor(i, cancelar); });
        connect(txtProveedor[i], &sText::LostFocus, this, [this, i] { proveedorPerdioFoco(i); });
        connect(txtProveedor[i], &sText::KeyDown, this, [this, i](int& tecla, int) {
            // Remembers the box where F2 was pressed, for the test on cajaMarcada_ in
            // proveedorPerdioFoco.
            if (tecla == vbKeyF2) cajaMarcada_ = i; // F2
        });
    }
}

void SGenSolCOT::validaProveedor(int caja, bool& cancelar)
{
    if (saliendo_ || cerrando_ || mensajePropio_ || SWDandoAltaProv) return;
    // A key of 1 or more passes without a lookup; whether the supplier exists is settled in
    // proveedorPerdioFoco.
    if (MenuModulo::NzLargo(txtProveedor[caja]->text()) >= 1) return;
    // The first supplier is compulsory, while any later box may be left empty to end the list:
    // leaving supplier 3 empty clears and closes 4 to 6.
    if (caja == 0) {
        mensaje(QStringLiteral("Debe de especificar el proveedor para generar la SOLICITUD DE COTIZACION..."),
                vbExclamation, QStringLiteral("PROVEEDOR"));
        cancelar = true;
        return;
    }
    // An empty box ends the suppliers: the ones after it go. The rows to quote wait with their
    // cursor on the first one; Tab goes on to "Generar archivos de Excel" first.
    vaciaProveedores(caja + 1);
    FG->setEnabled(true);
    cursorA(1, ColMarca);
}

void SGenSolCOT::proveedorPerdioFoco(int caja)
{
    if (saliendo_ || cerrando_ || mensajePropio_) return;
    // The first loss of focus after the supplier window was opened is caused by that opening, so
    // it only uses up the flag.
    if (SWDandoAltaProv) {
        SWDandoAltaProv = false;
        return;
    }
    // When F2 was pressed in another box, this loss of focus is skipped once and the mark is
    // dropped.
    if (cajaMarcada_ >= 0 && cajaMarcada_ != caja) {
        cajaMarcada_ = -1;
        return;
    }
    cajaMarcada_ = -1;
    if (txtProveedor[caja]->UltimaTecla() == vbKeyEscape) return;
    const qint32 clave = MenuModulo::NzLargo(txtProveedor[caja]->text());
    // An empty box has already been dealt with by validaProveedor.
    if (clave < 1) return;
    if (const std::optional<QString> nombre = SC::NombreProveedor(clave)) {
        lblNombreProveedor[caja]->setText(*nombre);
        FG->setEnabled(true);
        // Positions 0 to 4 open the next box and move to it; position 5 is the sixth supplier, so
        // the cursor goes to the rows to quote.
        if (caja < 5) {
            txtProveedor[caja + 1]->setEnabled(true);
            QTimer::singleShot(0, txtProveedor[caja + 1],
                               [this, caja] { txtProveedor[caja + 1]->setFocus(Qt::OtherFocusReason); });
        } else {
            cursorA(1, ColMarca);
        }
        return;
    }
    // No is the default, so a mistyped key does not open the supplier window by a plain Enter.
    const int respuesta =
        mensaje(QStringLiteral("El Proveedor %1 no está dado de alta, desea darlo de ALTA ? ").arg(clave),
                vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("PROVEEDOR"));
    if (respuesta == vbYes) {
        // Set before the other window opens, since the focus moving there already triggers this
        // box's handlers.
        SWDandoAltaProv = true;
        Despachador::AbreVentana(QStringLiteral("MantProveedores"),
                                 {{QStringLiteral("rtxtbox1"), clave}, {QStringLiteral("SWDandoAltaProv"), true}});
    }
    // Whatever the answer, the focus returns to the same box with its key still typed, to be
    // corrected or looked up again.
    QTimer::singleShot(0, txtProveedor[caja], [this, caja] { txtProveedor[caja]->setFocus(Qt::OtherFocusReason); });
}

// ---- Grid -------------------------------------------------------------------------------------

void SGenSolCOT::conectaRejilla()
{
    connect(FG, &FlexGrid::BeforeEdit, this, &SGenSolCOT::rejillaAntesDeEditar);
    connect(FG, &FlexGrid::ValidateEdit, this, &SGenSolCOT::rejillaValidaEdicion);
    connect(FG, &FlexGrid::AfterEdit, this, &SGenSolCOT::rejillaDespuesDeEditar);
    connect(FG, &FlexGrid::KeyDown, this, &SGenSolCOT::rejillaTecla);
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int) { rejillaEntraCelda(); });
    connect(FG, &FlexGrid::GotFocus, this, [this] {
        // Modificar leads back to the grid, so it has no use once the focus is there.
        btnMODIFICAR->setEnabled(false);
        rejillaEntraCelda();
    });
    connect(FG, &FlexGrid::LostFocus, this, [] { StatusHint::instance().clear(); });
}

// Rows under 1 become 1, which keeps the cursor off the heading. A row past the end makes the grid
// grow just enough: with 4 rows, numbered 0 to 3, asking for row 4 sets 5.
void SGenSolCOT::cursorA(int renglon, int columna)
{
    if (renglon < 1) renglon = 1;
    if (renglon >= FG->Rows()) FG->setRows(renglon + 1);
    FG->Select(renglon, columna);
}

// Does what cursorA does and also gives the grid the focus, deferred because this is called from
// the grid's own edit and key handlers. The last call refreshes the status hint even when the
// cursor ends on the same cell.
void SGenSolCOT::vaA(int renglon, int columna)
{
    cursorA(renglon, columna);
    if (FG->isEnabled()) QTimer::singleShot(0, FG, [this] { FG->setFocus(Qt::OtherFocusReason); });
    rejillaEntraCelda();
}

void SGenSolCOT::rejillaEntraCelda()
{
    // Code and description are only shown, so the cursor is pushed on to the mark.
    if (FG->Col() < ColMarca) FG->Select(FG->Row(), ColMarca);
    const QString pistas[] = {
        {},
        {},
        QStringLiteral("Indique si el producto se va a cotizar, oprima la barra espaciadora o haga click con el mouse "
                       "para marcar/desmarcar"),
        QStringLiteral("Cantidad a cotizar"),
        QStringLiteral("Unidad de medida del producto, ejemplo: PIEZA, METROS, SACOS, ETC."),
        QStringLiteral("Nombre de la marca del producto")};
    const int c = FG->Col();
    // The hints are indexed by column number, with two blanks for code and description; the range
    // test keeps columns after the brand from reading past the array.
    if (c >= ColMarca && c <= ColMarcaProducto) StatusHint::instance().setText(pistas[c]);
}

void SGenSolCOT::rejillaAntesDeEditar(int renglon, int columna, bool& cancelar)
{
    if (cargando_) return;
    // A row without a code is not a line of the request, such as the blank one cursorA may add, so
    // the cursor returns to the last loaded row.
    if (FG->TextMatrix(renglon, ColCodigo).trimmed().isEmpty()) {
        cancelar = true;
        vaA(renglonesCargados_, ColMarca);
        return;
    }
    // Only the columns from the mark to the brand can be edited.
    if (columna < ColMarca || columna > ColMarcaProducto) {
        cancelar = true;
        return;
    }
    if (columna >= ColCantidad && !marcado(FG->TextMatrix(renglon, ColMarca))) {
        // An unmarked row is not edited: the cursor moves on.
        cancelar = true;
        // From the quantity of an unmarked row the cursor goes to the unit, and from the unit to
        // the brand. In the brand it stays where it is, except on the last loaded row, where it
        // returns to the mark so that the row can still be ticked.
        if (renglon == renglonesCargados_ && columna == ColMarcaProducto)
            vaA(renglon, ColMarca);
        else
            vaA(renglon, std::min(columna + 1, int(ColMarcaProducto)));
    }
}

void SGenSolCOT::rejillaValidaEdicion(int renglon, int columna, bool& cancelar)
{
    // Only the quantity has limits: above zero and no more than ColSolicitada holds for that row.
    if (cargando_ || columna != ColCantidad) return;
    const Decimal cantidad = Cotizaciones::ValorCelda(FG->EditText());
    const Decimal solicitada = Cotizaciones::ValorCelda(FG->TextMatrix(renglon, ColSolicitada));
    if (cantidad <= Decimal()) {
        mensaje(QStringLiteral("Debe de especificar la cantidad a solicitar..."), vbExclamation,
                QStringLiteral("ERROR"));
        cancelar = true;
    } else if (cantidad > solicitada) {
        mensaje(QStringLiteral("La cantidad no debe ser mayor a la solicitada..."), vbExclamation,
                QStringLiteral("ERROR"));
        // With 10 requested and 12 typed, the editor is left open showing 10, ready to be
        // accepted; a quantity of zero or less is left as typed.
        FG->setEditText(textoCantidad(solicitada));
        cancelar = true;
    }
}

void SGenSolCOT::rejillaDespuesDeEditar(int renglon, int columna)
{
    if (cargando_) return;
    if (columna == ColCantidad)
        FG->setTextMatrix(renglon, columna, textoCantidad(Cotizaciones::ValorCelda(FG->TextMatrix(renglon, columna))));
    // The last argument tells an edited cell from a freshly loaded one, for which CargaRenglones
    // passes false.
    MarcaCelda(FG, renglon, columna, true);
    // The marks are reviewed when the last loaded row is edited, as the end of the pass through
    // the rows; editing an earlier row leaves btnGENERAR as it was.
    if (renglon == renglonesCargados_) RevisaMarcados();
}

// Goes through the loaded rows and enables btnGENERAR when at least one is marked and every marked
// one has a quantity.
void SGenSolCOT::RevisaMarcados()
{
    bool alguno = false;
    const Decimal minimo = *Decimal::parse(u"0.001");
    for (int r = 1; r <= renglonesCargados_; ++r) {
        // The quantity of an unmarked row is not looked at, since it will not be quoted.
        if (!marcado(FG->TextMatrix(r, ColMarca))) continue;
        if (Cotizaciones::ValorCelda(FG->TextMatrix(r, ColCantidad)) < minimo) {
            // The cursor stops at the first marked row under 0.001, one row at a time.
            vaA(r, ColCantidad);
            return;
        }
        alguno = true;
    }
    if (alguno) {
        btnGENERAR->setEnabled(true);
        return;
    }
    mensaje(QStringLiteral("Debe de seleccionar al menos un producto para cotizar...."), vbExclamation,
            QStringLiteral("SELECCIONAR"));
    btnGENERAR->setEnabled(false);
    vaA(std::max(FG->Row(), 1), ColMarca);
}

void SGenSolCOT::rejillaTecla(int& tecla, int shift)
{
    Q_UNUSED(shift);
    // The tests use this copy because `tecla` is set to 0 to tell the grid that the key has been
    // used; otherwise the grid would move the cursor a second time.
    const int r = FG->Row(), c = FG->Col(), original = tecla;
    if (original == vbKeyReturn || original == vbKeyRight) { // Enter, Right
        // Both keys leave the brand for the mark of the next row. In the other columns only Enter
        // is handled here, and Right is left to the grid.
        if (c == ColMarcaProducto) {
            tecla = 0;
            vaA(r + 1, ColMarca);
            // Past the last loaded row the pass is over, so the focus goes on to btnGENERAR if
            // something can be generated. This timer is queued after the one in vaA, so the button
            // keeps the focus.
            if (r + 1 > renglonesCargados_ && btnGENERAR->isEnabled()) {
                btnMODIFICAR->setEnabled(true);
                QTimer::singleShot(0, btnGENERAR, [this] { btnGENERAR->setFocus(Qt::OtherFocusReason); });
            }
        } else if (original == vbKeyReturn && c >= ColMarca) {
            tecla = 0;
            vaA(r, c + 1);
        }
    } else if (original == vbKeyEscape || original == 37) { // Esc, Left
        // On the mark, both keys go back to the brand of the row above. On row 1 Esc returns to
        // the first supplier, while Left is used up without moving.
        if (c == ColMarca) {
            tecla = 0;
            if (r > 1)
                vaA(r - 1, ColMarcaProducto);
            else if (original == vbKeyEscape)
                QTimer::singleShot(0, txtProveedor[0], [this] { txtProveedor[0]->setFocus(Qt::OtherFocusReason); });
        } else if (original == vbKeyEscape && c > ColMarca) {
            tecla = 0;
            vaA(r, c - 1);
        }
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

void SGenSolCOT::btnGENERAR_Click()
{
    const int respuesta =
        mensaje(QStringLiteral("Verifique que todos los datos estén correctos para generar e imprimir la SOLICITUD DE "
                               "COTIZACION, todo está correcto ?"),
                vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("VERIFIQUE"));
    // Generating needs an explicit Yes, because No is the default button.
    if (respuesta == vbYes) {
        GeneraSolicitudes();
        return;
    }
    // The button is enabled first because a disabled one cannot take the focus.
    btnMODIFICAR->setEnabled(true);
    btnMODIFICAR->setFocus(Qt::OtherFocusReason);
}

bool SGenSolCOT::GeneraSolicitudes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both buttons stay off afterwards, whether or not it was saved; the RevisaMarcados check is
    // what enables btnGENERAR again.
    btnGENERAR->setEnabled(false);
    btnMODIFICAR->setEnabled(false);
    mensajePropio();
    SC::Generacion g = Generacion();
    // The specifications are asked for before anything is saved, and the same text serves the save
    // and the Excel files.
    const QString especificaciones = SC::PideEspecificaciones(g.solicitud);
    const SC::Resultado r = SC::GeneraSolicitudes(g, especificaciones);
    // The group number is shown and the files are made only after a successful save, so neither
    // can refer to a group that was not stored.
    if (r.guardado) {
        txtGRUPO->setText(QString::number(r.grupo));
        if (chkExcel->isChecked()) SC::GenerarArchivos(g, especificaciones);
    }
    // Dropped from the event loop instead of here, so focus changes still pending are handled
    // before the flag goes.
    QTimer::singleShot(0, this, [this] { mensajePropio_ = false; });
    QApplication::restoreOverrideCursor();
    return r.guardado;
}

// Takes a snapshot of the window without altering solicitud_: the heading comes from the loaded
// request, and the lines, suppliers and type from what the controls show now.
SC::Generacion SGenSolCOT::Generacion() const
{
    SC::Generacion g;
    g.solicitud = solicitud_;
    g.solicitud.grupo = MenuModulo::NzLargo(txtGRUPO->text());
    // The second option is the urgent one, as CargaSolicitud paints it, so urgent gives 2 and
    // normal 1.
    g.solicitud.tipo = Option1[1]->isChecked() ? 2 : 1;
    // The lines copied with solicitud_ are dropped first; otherwise the edited ones would be added
    // after them.
    g.solicitud.renglones.clear();
    // Stops at the loaded rows, leaving out any blank row cursorA added. Unmarked rows are
    // included, with their mark as it stands.
    for (int fila = 1; fila <= renglonesCargados_; ++fila) {
        SC::Renglon r;
        // Only fields listed in kCeldasRenglon survive the trip through the grid; a new field of
        // the line needs a column there or it arrives empty.
        for (const auto& [columna, campo] : kCeldasRenglon)
            r.*campo = FG->TextMatrix(fila, columna);
        g.solicitud.renglones << r;
    }
    // Each box keeps its own position, so supplier 3 is at index 2 even when others are empty.
    for (int i = 0; i < 6; ++i)
        g.proveedores[i] = MenuModulo::NzLargo(txtProveedor[i]->text());
    // The time is taken once, so the whole generation shares it.
    g.ahora = QDateTime::currentDateTime();
    return g;
}

void SGenSolCOT::btnMODIFICAR_Click()
{
    // Returns to the mark of the last loaded row, or to row 1 when none was loaded.
    FG->Select(std::max(renglonesCargados_, 1), ColMarca);
    if (FG->isEnabled()) FG->setFocus(Qt::OtherFocusReason);
}

// Closes this window and opens the materials request with the same folio, in contract mode or in
// purchasing mode. `alFrente` is true only for btnVerSMS.
void SGenSolCOT::abreSolicitud(bool contrato, bool alFrente)
{
    // Read before closing, while the box still holds the folio.
    const qint32 numero = folio();
    if (contrato) gModoContrato = true;
    gFolioAbrir = numero;
    // Set before close(), so the boxes losing the focus do not check or load anything on the way
    // out.
    cerrando_ = true;
    close();
    if (!contrato) gModoCompras = true;
    Despachador::AbreVentana(QStringLiteral("Solmaterial"), {},
                             alFrente ? Despachador::Modo::AlFrente : Despachador::Modo::Normal);
}

} // namespace talvero
