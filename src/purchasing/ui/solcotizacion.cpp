// SolCotizacion: the window "Solicitud de COTIZACION" (menu Compras2).
#include "purchasing/ui/solcotizacion.h"

#include "controls/statushint.h"
#include "controls/stext.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/stext.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "purchasing/ui/cotizacion_controles.h"

#include <QApplication>
#include <QCheckBox>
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
using namespace RespuestaCotizacion;
using Cotizaciones::LlaveCotizacion;
using Cotizaciones::ValorCelda;

namespace {

const QString kTituloError = QStringLiteral("ERROR");

// Used for the three totals labels only. The amounts inside the grid are formatted apart, with the
// mask ###,###.##, so a change here does not reach the grid.
QString importe(const Decimal& valor)
{
    return printmask::formatoNumero(valor, u"###,###.#0");
}

// Unit prices show two decimals when PAR_DecimalesRedondeo is 2 and four for every other value, so
// 1.5 appears as 1.50 or as 1.5000. The same parameter is handed to CalculaTotales after a grid
// edit, which keeps display and arithmetic on one setting.
QString precio(const Decimal& valor)
{
    return printmask::formatoNumero(valor, Parametros.PAR_DecimalesRedondeo == 2 ? u"#,##0.00" : u"#,##0.0000");
}

} // namespace

// The widgets are created first, then laid out, then connected, and only then cleared. The two
// cleaning routines at the end touch boxes, labels, grid, toolbar and document, so they cannot run
// before all of these exist.
SolCotizacion::SolCotizacion(QWidget* parent) : QWidget(parent), Documento(std::make_unique<cCuerpoDetalle>())
{
    setObjectName(QStringLiteral("SolCotizacion"));
    setWindowTitle(RespuestaCotizacion::kTitulo);
    setProperty("HelpContextID", 7050);

    QWidget* encabezado = construyeEncabezado();
    // The payment terms frame is a child of the window but enters no layout. It starts hidden and
    // colocaFormaPago places it by hand over the grid.
    fraFormaPago = construyeFormaPago();
    fraFormaPago->hide();
    construyeRejilla();

    chkGenCuadro = new QCheckBox(QStringLiteral("Considerar para generar cuadro de cotizaciones."), this);
    chkGenCuadro->setObjectName(QStringLiteral("chkGenCuadro"));
    lblSubTOTAL = Valor(this, "lblSubTOTAL", 12);
    lblImpuesto = Valor(this, "lblImpuesto", 12);
    lblTOTAL = Valor(this, "lblTOTAL", 12);
    for (QLabel* l : {lblSubTOTAL, lblImpuesto, lblTOTAL})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnIMPRIMIR = Boton(this, "btnIMPRIMIR", QStringLiteral("Imprimir"));
    btnContrato = Boton(this, "btnContrato", QStringLiteral("Contrato"));
    auto* totales = new QHBoxLayout;
    totales->addWidget(chkGenCuadro);
    totales->addStretch(1);
    totales->addWidget(btnContrato);
    totales->addWidget(btnIMPRIMIR);
    totales->addSpacing(16);
    totales->addWidget(Etiqueta(this, QStringLiteral("SubTotal")));
    totales->addWidget(lblSubTOTAL);
    totales->addWidget(Etiqueta(this, QStringLiteral("Impuesto")));
    totales->addWidget(lblImpuesto);
    totales->addWidget(Etiqueta(this, QStringLiteral("TOTAL")));
    totales->addWidget(lblTOTAL);

    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(encabezado);
    principal->addWidget(FG, 1);
    principal->addLayout(totales);
    principal->addWidget(BtnBarra1, 0, Qt::AlignHCenter);

    PrepararDocumento(*Documento);
    // Loading is driven by this signal: the code that looks up a quotation only gives the key to
    // the document, and Documento_DatosNuevos fills the window from what the document reports.
    connect(Documento.get(), &cCuerpoDetalle::DatosNuevos, this, &SolCotizacion::Documento_DatosNuevos);
    conectaLlaves();
    conectaEncabezado();
    conectaFormaPago();
    conectaRejilla();
    conectaBarra();
    connect(btnIMPRIMIR, &chameleonButton::Click, this, &SolCotizacion::Imprimir);
    connect(btnContrato, &chameleonButton::Click, this, &SolCotizacion::Contrato);

    // The handlers are already connected here, so every text that gets cleared passes through
    // them. pintandoMarco_ and cargando_, raised inside these routines, keep that from counting as
    // an edit by the user.
    LimpiaFormaPago();
    LimpiaPantalla();
    resize(1000, 660);
    GLOBALES::CentraForma(this);
}

// Defined here, where cCuerpoDetalle is a complete type, because destroying the unique_ptr that
// holds the document needs the full definition.
SolCotizacion::~SolCotizacion() = default;

// No layout moves the payment terms frame, so it has to follow the grid by hand at each resize,
// even while hidden.
void SolCotizacion::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    colocaFormaPago();
}

// The frame takes the grid's position and width. Its height is its own size hint, cut to the
// grid's height, which is counted as at least 120. With a hint of 220, a grid 400 high gives 220,
// one 150 high gives 150, and one 80 high gives 120, running past the grid's lower edge.
void SolCotizacion::colocaFormaPago()
{
    const QRect rejilla = FG->geometry();
    const int alto = std::min(fraFormaPago->sizeHint().height(), std::max(rejilla.height(), 120));
    fraFormaPago->setGeometry(rejilla.x(), rejilla.y(), rejilla.width(), alto);
}

// The geometry is refreshed before showing, and raise is needed because the grid is a sibling
// widget that could otherwise be painted over the frame.
void SolCotizacion::muestraFormaPago()
{
    colocaFormaPago();
    fraFormaPago->show();
    fraFormaPago->raise();
}

// Returns the header as one widget owned by the window. The index of each txtDatos box is a
// contract: muestraRespuesta, leeEncabezado, validaEncabezado and enfocaFallo all address the
// boxes by these numbers, so reordering them means changing all four.
QWidget* SolCotizacion::construyeEncabezado()
{
    auto* marco = new QWidget(this);
    txtConsecutivo = ControlesCotizacion::Caja(marco, "txtConsecutivo", 6,
                                               QStringLiteral("Número del consecutivo asignado por COMPRAS"), 1);
    txtGRUPO =
        ControlesCotizacion::Caja(marco, "txtGRUPO", 6, QStringLiteral("Grupo de la solicitud de cotización"), 1);
    txtNUMERO =
        ControlesCotizacion::Caja(marco, "txtNUMERO", 3, QStringLiteral("Número de la solicitud de cotización"), 1);
    lblFechaELAB = Valor(marco, "lblFechaELAB", 16);
    lblSolicitud = Valor(marco, "lblSolicitud", 7);
    lblClaveProveedor = Valor(marco, "lblClaveProveedor", 5);
    lblNombreProveedor = Valor(marco, "lblNombreProveedor", 40);
    OpcionesUrgencia(marco, Option1, true);
    txtDatos[0] = ControlesCotizacion::Caja(marco, "txtDatos_0", 40, QStringLiteral("Nombre de la persona que cotizó"));
    txtDatos[1] = ControlesCotizacion::Caja(marco, "txtDatos_1", 2,
                                            QStringLiteral("Indique la clave del tipo de moneda  1-99"), 1);
    lblNombreTipoMoneda = Valor(marco, "lblNombreTipoMoneda", 16);
    // The label that shows the currency's name is passed by pointer, so it has to be created
    // before this call.
    txtDatos[1]->setCatalogo(
        {QStringLiteral("GEN_TipoMONEDA"), QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"), true, 2},
        lblNombreTipoMoneda, QStringLiteral("Tipos de moneda"));
    // Key 0 is kept out of the catalogue, in line with validaEncabezado, which refuses a currency
    // below 1.
    txtDatos[1]->setFiltro(QStringLiteral("TIM_CLAVE <> 0"));
    txtDatos[2] = ControlesCotizacion::Caja(marco, "txtDatos_2", 10, QStringLiteral("Forma de pago que se cotizó"));
    txtDatos[3] = ControlesCotizacion::Caja(marco, "txtDatos_3", 250, QStringLiteral("Observaciones de la cotización"));
    txtDatos[4] = ControlesCotizacion::Caja(marco, "txtDatos_4", 10,
                                            QStringLiteral("Fecha en que se recibió la cotización (DD/MM/AAAA)"));
    txtDatos[5] =
        ControlesCotizacion::Caja(marco, "txtDatos_5", 5, QStringLiteral("Hora en que se recibió la cotización"));
    btnFormaPago = Boton(marco, "btnFormaPago", QStringLiteral("Ver/Editar"));

    auto* g = new QGridLayout(marco);
    g->setContentsMargins(0, 0, 0, 0);
    FilaRotulada(g, marco, 0,
                 {"Cons.Compras", txtConsecutivo, "G r u p o", txtGRUPO, "Cotización No.", txtNUMERO, "F e c h a",
                  lblFechaELAB});
    // This caption spans columns 0 to 2, so the rest of the row is started at column 3. Row 4 is
    // likewise built in two calls, the second one starting at column 4, after the payment box and
    // its button.
    g->addWidget(Etiqueta(marco, QStringLiteral("Solicitud de Materiales y Servicios No.")), 1, 0, 1, 3);
    FilaRotulada(g, marco, 1, {lblSolicitud, Option1[0], Option1[1]}, 3);
    FilaRotulada(g, marco, 2, {"Proveedor", lblClaveProveedor, {lblNombreProveedor, 6}});
    FilaRotulada(g, marco, 3, {"Cotizó", {txtDatos[0], 3}, "Tipo de moneda", txtDatos[1], {lblNombreTipoMoneda, 2}});
    FilaRotulada(g, marco, 4, {"Forma de pago", txtDatos[2], btnFormaPago});
    FilaRotulada(g, marco, 4, {"Cotización: Fecha", txtDatos[4], "Hora", txtDatos[5]}, 4);
    FilaRotulada(g, marco, 5, {"Observaciones", {txtDatos[3], 7}});
    g->setColumnStretch(7, 1);
    return marco;
}

// Builds the frame and the nested group for the remaining balance. Index 0 of txtFormaPago,
// txtDias and txtPeriodos belongs to the main terms and index 1 to the remaining balance; marco_
// uses the same indexes.
QGroupBox* SolCotizacion::construyeFormaPago()
{
    auto* fra = new QGroupBox(QStringLiteral("Forma de Pago"), this);
    fra->setObjectName(QStringLiteral("fraFormaPago"));
    // The frame lies on top of the grid, so it needs an opaque background or the rows would show
    // through.
    fra->setAutoFillBackground(true);
    // The selectors carry the object name so that the border and title style stay off the nested
    // fraSaldoRestante group. Renaming the frame without changing this text would lose the style.
    fra->setStyleSheet(
        QStringLiteral("QGroupBox#fraFormaPago { background-color: palette(window); border: 2px solid rgb(0, 0, 128); "
                       "padding-top: 20px; } QGroupBox#fraFormaPago::title { subcontrol-origin: padding; "
                       "subcontrol-position: top "
                       "left; left: 8px; top: 3px; color: rgb(0, 0, 128); font-weight: bold; }"));
    const stext::CatalogoCaja formas{QStringLiteral("COM_FormaPago"), QStringLiteral("PAG_FormaPago"),
                                     QStringLiteral("PAG_Descripcion"), true, 1};
    lblFormaPago0 = Valor(fra, "lblFormaPago0", 18);
    lblFormaPago1 = Valor(fra, "lblFormaPago1", 18);
    for (int i = 0; i < 2; ++i) {
        txtFormaPago[i] = ControlesCotizacion::Caja(fra, "txtFormaPago", 1, QStringLiteral("Forma de pago"), 1);
        // Both boxes of a pair are created under one shared name, and the index is added here to
        // tell them apart, giving txtFormaPago_0 and txtFormaPago_1.
        txtFormaPago[i]->setObjectName(QStringLiteral("txtFormaPago_%1").arg(i));
        txtFormaPago[i]->setCatalogo(formas, i == 0 ? lblFormaPago0 : lblFormaPago1, QStringLiteral("Formas de pago"));
        txtDias[i] = ControlesCotizacion::Caja(fra, "txtDias", 2, QStringLiteral("Días de crédito"), 1);
        txtDias[i]->setObjectName(QStringLiteral("txtDias_%1").arg(i));
        txtPeriodos[i] = ControlesCotizacion::Caja(fra, "txtPeriodos", 2, QStringLiteral("Número de periodos"), 1);
        txtPeriodos[i]->setObjectName(QStringLiteral("txtPeriodos_%1").arg(i));
    }
    // Only the first box has a fixed filter. The second one's filter depends on the terms chosen
    // and is set again from marco_ each time muestraMarco runs.
    txtFormaPago[0]->setFiltro(QStringLiteral("PAG_FormaPago <> 0"));
    txtPorc = ControlesCotizacion::Caja(fra, "txtPorc", 8, QStringLiteral("Porcentaje del anticipo"), 2);
    txtImporte = ControlesCotizacion::Caja(fra, "txtImporte", 14, QStringLiteral("Importe del anticipo"), 2);
    txtDetalleFormaPago =
        ControlesCotizacion::Caja(fra, "txtDetalleFormaPago", 200, QStringLiteral("Detalle de la forma de pago"));
    txtMonedaFormaPago = ControlesCotizacion::Caja(fra, "txtMonedaFormaPago", 2,
                                                   QStringLiteral("Tipo de moneda de la forma de pago"), 1);
    lblMonedaFormaPago = Valor(fra, "lblMonedaFormaPago", 14);
    txtMonedaFormaPago->setCatalogo(
        {QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"), true, 2},
        lblMonedaFormaPago, QStringLiteral("Tipos de moneda"));
    btnFormaPagoOK = Boton(fra, "btnFormaPagoOK", QStringLiteral("Aceptar"));

    fraSaldoRestante = new QGroupBox(QStringLiteral("Saldo Restante"), fra);
    fraSaldoRestante->setObjectName(QStringLiteral("fraSaldoRestante"));
    auto* saldo = new QGridLayout(fraSaldoRestante);
    FilaRotulada(saldo, fraSaldoRestante, 0, {txtFormaPago[1], {lblFormaPago1, 3}});
    FilaRotulada(saldo, fraSaldoRestante, 1, {"Días de Crédito", txtDias[1], "Periodos", txtPeriodos[1]});

    auto* g = new QGridLayout(fra);
    FilaRotulada(g, fra, 0, {txtFormaPago[0], {lblFormaPago0, 3}});
    FilaRotulada(g, fra, 1, {"Porcentaje", txtPorc, "Importe", txtImporte});
    FilaRotulada(g, fra, 2, {"Días de Crédito", txtDias[0], "Periodos", txtPeriodos[0]});
    g->addWidget(fraSaldoRestante, 0, 4, 3, 1);
    FilaRotulada(g, fra, 3, {"Detalle", {txtDetalleFormaPago, 4}});
    FilaRotulada(g, fra, 4, {"Moneda", txtMonedaFormaPago, {lblMonedaFormaPago, 2}});
    g->addWidget(btnFormaPagoOK, 4, 4, Qt::AlignRight);
    g->setColumnStretch(4, 1);
    return fra;
}

// Column positions must agree with the Col constants used throughout the class. Unidad, Marca,
// T.Ent and P.Unitario have to stay adjacent and in this order, since the editing range, the key
// movement and the status hints all count from ColUnidad to ColPrecio.
void SolCotizacion::construyeRejilla()
{
    FG = RejillaCotizacion(
        this, kColumnas,
        {QStringLiteral("Código Prod."), QStringLiteral("D e s c r i p c i ó n"), QStringLiteral("Cantidad"),
         QStringLiteral("Unidad"), QStringLiteral("Marca"), QStringLiteral("T.Ent"), QStringLiteral("P.Unitario"),
         QStringLiteral("Importe"), QStringLiteral("SubCTA"), QStringLiteral("Impuesto"), QStringLiteral("Total"),
         QStringLiteral("Estatus"), QStringLiteral("%IVA"), QStringLiteral("SSubCTA"), QStringLiteral("SSSubCTA")},
        {1500, 4600, 1100, 1000, 1300, 700, 1400, 1500}, 7);
    for (int c : {ColCantidad, ColTiempo, ColPrecio, ColImporte})
        FG->setColAlignment(c, flexAlignRightCenter);
    // These lengths limit what can be typed in the four editable columns; the remaining columns
    // refuse editing in rejillaAntesDeEditar.
    FG->setColMaxLength(ColUnidad, 8);
    FG->setColMaxLength(ColMarca, 10);
    FG->setColMaxLength(ColTiempo, 3);
    FG->setColMaxLength(ColPrecio, 11);
}

// Messages go through here so that mensajePropio_ covers them. The focus changes a message box
// causes would otherwise look like the user's own: the GotFocus handler of txtConsecutivo, for
// one, would clear the window.
int SolCotizacion::mensaje(const QString& texto, int estilo, const QString& titulo)
{
    const int respuesta =
        ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return MsgBox(texto, estilo, titulo); });
    return respuesta;
}

// The focus is set once the current event has finished, because most callers are themselves inside
// a focus or validation handler, where a direct setFocus would compete with the change in
// progress. Being enabled is tested when the timer fires, so a box enabled or disabled later in
// the same handler is judged by its final state. With the control as context, nothing runs if it
// has been destroyed.
void SolCotizacion::enfoca(QWidget* control)
{
    QTimer::singleShot(0, control, [control] {
        if (control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
    });
}

// The key as typed. It may differ from respuesta_.llave, which is the key of the quotation that
// was loaded and is the one Navega starts from.
LlaveCotizacion SolCotizacion::llaveDeCajas() const
{
    return {MenuModulo::NzLargo(txtConsecutivo->text()), MenuModulo::NzLargo(txtGRUPO->text()),
            MenuModulo::NzLargo(txtNUMERO->text())};
}

// ---- Keys ---------------------------------------------------------------------------------------

void SolCotizacion::conectaLlaves()
{
    // Coming back to the first key box means starting over, so everything is cleared. Toolbar use
    // and the window's own messages also move the focus and are left out, or they would wipe a
    // loaded quotation.
    connect(txtConsecutivo, &sText::GotFocus, this, [this] {
        if (!barraEnUso_ && !mensajePropio_) LimpiaPantalla();
    });
    // The three key boxes are opened one after another: a valid consecutivo enables the group box,
    // and a valid group enables the number box. Setting cancelar keeps the focus in the box.
    connect(txtConsecutivo, &sText::Validar, this, [this](int, bool& cancelar) {
        // Escape must pass without validation, because the LostFocus handler below closes the
        // window on it and a cancelled validation would hold the focus here.
        if (barraEnUso_ || txtConsecutivo->UltimaTecla() == vbKeyEscape) return;
        const qint32 consecutivo = MenuModulo::NzLargo(txtConsecutivo->text());
        if (consecutivo < 1) {
            mensaje(QStringLiteral("Debe de especificar el número CONSECUTIVO ASIGNADO POR COMPRAS..."), vbCritical,
                    kTituloError);
            cancelar = true;
            return;
        }
        cancelar = !ControlesCotizacion::ConMensajePropio(this, mensajePropio_,
                                                          [&] { return ValidaConsecutivo(consecutivo); });
        if (!cancelar) txtGRUPO->setEnabled(true);
    });
    // Moves on only if validation has enabled the group box. Escape as the last key pressed in
    // this box closes the window instead.
    connect(txtConsecutivo, &sText::LostFocus, this, [this] {
        if (barraEnUso_) return;
        if (txtConsecutivo->UltimaTecla() == vbKeyEscape) {
            close();
            return;
        }
        if (txtGRUPO->isEnabled()) enfoca(txtGRUPO);
    });
    // The group is checked together with the consecutivo, as a group number alone does not
    // identify a quotation.
    connect(txtGRUPO, &sText::Validar, this, [this](int, bool& cancelar) {
        if (barraEnUso_ || txtGRUPO->UltimaTecla() == vbKeyEscape) return;
        cancelar = !ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] {
            return ValidaGrupo(MenuModulo::NzLargo(txtConsecutivo->text()), MenuModulo::NzLargo(txtGRUPO->text()));
        });
        if (!cancelar) txtNUMERO->setEnabled(true);
    });
    connect(txtGRUPO, &sText::LostFocus, this, [this] {
        if (!barraEnUso_ && txtNUMERO->isEnabled() && txtGRUPO->UltimaTecla() != vbKeyEscape) enfoca(txtNUMERO);
    });
    connect(txtNUMERO, &sText::Validar, this, [this](int, bool& cancelar) {
        if (barraEnUso_ || txtNUMERO->UltimaTecla() == vbKeyEscape) return;
        const Numero numero =
            ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return ValidaNumero(llaveDeCajas()); });
        // A cancelled quotation sends the user back to the first box with an empty window. Other
        // refusals keep the focus in the number box so that it can be corrected.
        if (numero == Numero::Cancelada) {
            LimpiaPantalla();
            enfoca(txtConsecutivo);
        } else if (numero != Numero::Valido) {
            cancelar = true;
        }
    });
    // The load happens on leaving the box, after validation has let the focus go. Toolbar use,
    // Escape and numbers below 1 load nothing.
    connect(txtNUMERO, &sText::LostFocus, this, [this] {
        if (barraEnUso_ || txtNUMERO->UltimaTecla() == vbKeyEscape || MenuModulo::NzLargo(txtNUMERO->text()) < 1)
            return;
        CargaLlave(llaveDeCajas());
    });
}

// Shared by the typed key and the toolbar navigation. The boxes are written first so that they
// show the requested key even before the document answers; the rest of the window is filled in
// Documento_DatosNuevos.
void SolCotizacion::CargaLlave(const LlaveCotizacion& llave)
{
    txtConsecutivo->setText(QString::number(llave.consecutivo));
    txtGRUPO->setText(QString::number(llave.grupo));
    txtNUMERO->setText(QString::number(llave.numero));
    Busca(*Documento, llave);
}

// The press on the toolbar button had raised barraEnUso_; it is lowered here so that the key boxes
// validate again. The neighbour is looked up from the loaded key, and when there is none the
// window stays as it is.
void SolCotizacion::Navega(Movimiento movimiento)
{
    barraEnUso_ = false;
    if (const std::optional<LlaveCotizacion> llave = Vecina(respuesta_.llave, movimiento)) CargaLlave(*llave);
}

// Message 1 loads the quotation held by the document, message 0 leaves the window locked, and
// others are ignored.
void SolCotizacion::Documento_DatosNuevos(int msg)
{
    if (msg == 0) {
        Documento->Restaura();
        marco_.definida = false;
        chkGenCuadro->setEnabled(false);
        HabilitaBarra(false);
        // HabilitaBarra(false) turns off the close button along with the rest, so it is enabled
        // again here to leave a way out.
        BtnBarra1->setUpCERRAR(true);
        FG->setEnabled(false);
        return;
    }
    if (msg != 1) return;
    // This has to come before cargando_ is raised, because LimpiaRenglones lowers that flag when
    // it ends and the painting below would then count as edits.
    LimpiaRenglones();
    FG->setEnabled(true);
    cargando_ = true;
    CargaCotizacion(*Documento, respuesta_, marco_);
    muestraRespuesta();
    muestraMarco();
    btnFormaPago->setEnabled(true);
    btnIMPRIMIR->setEnabled(true);
    btnContrato->setEnabled(true);
    // Lowered only after boxes, check box, grid and payment frame are painted. modificado_ is then
    // reset so that a freshly loaded quotation asks for no saving.
    cargando_ = false;
    modificado_ = false;
    // A quotation that already has a purchase order is not offered for editing: its number is
    // reported and the window is emptied. The return comes before the toolbar and the cursor are
    // set up for editing.
    if (respuesta_.folioOrden > 0) {
        mensaje(QStringLiteral("Ya se imprimió con la ORDEN DE COMPRA número.") +
                    QString::number(respuesta_.folioOrden),
                vbInformation, QStringLiteral("MENSAJE"));
        barraEnUso_ = false;
        LimpiaPantalla();
        enfoca(txtConsecutivo);
        return;
    }
    HabilitaBarra(true);
    if (renglonesCargados_ > 0) vaA(1, ColMarca);
}

// Paints respuesta_ into the window and enables the header boxes, which LimpiaPantalla had
// disabled. Callers must hold cargando_ up, since each setText and setChecked here would otherwise
// reach cambio.
void SolCotizacion::muestraRespuesta()
{
    const Respuesta& r = respuesta_;
    txtConsecutivo->setText(QString::number(r.llave.consecutivo));
    txtGRUPO->setText(QString::number(r.llave.grupo));
    txtNUMERO->setText(QString::number(r.llave.numero));
    lblFechaELAB->setText(r.elaboracion.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    lblClaveProveedor->setText(QString::number(r.proveedor));
    lblNombreProveedor->setText(r.nombreProveedor);
    lblSolicitud->setText(QString::number(r.solicitud));
    PintaOpcion(Option1[0], !r.urgente);
    PintaOpcion(Option1[1], r.urgente);
    // The order must match the indexes of txtDatos; leeEncabezado reads the same fields back by
    // the same numbers.
    const QString valores[6] = {r.cotizo, r.moneda, r.formaPago, r.observaciones, r.fechaCotizacion, r.horaCotizacion};
    for (int i = 0; i < 6; ++i) {
        txtDatos[i]->setEnabled(true);
        txtDatos[i]->setText(valores[i]);
    }
    lblNombreTipoMoneda->setText(r.nombreMoneda);
    chkGenCuadro->setEnabled(true);
    chkGenCuadro->setChecked(r.enCuadro);
    renglonesCargados_ = int(r.renglones.size());
    // Row 0 holds the headings, so three lines need four rows. The minimum of two leaves one blank
    // row when the quotation has no lines.
    FG->setRows(std::max(renglonesCargados_ + 1, 2));
    for (int i = 0; i < renglonesCargados_; ++i)
        muestraRenglon(i);
    muestraTotales();
}

// The index counts from 0 as in respuesta_.renglones, and the grid row is one more: index 0 goes
// to row 1. Also used by Contrato to repaint lines outside a load.
void SolCotizacion::muestraRenglon(int indice)
{
    const RespuestaCotizacion::Renglon& rg = respuesta_.renglones.at(indice);
    const int fila = indice + 1;
    // The earlier value is restored rather than set to false, because during a load the caller has
    // the flag raised and still has more to paint.
    const bool antes = cargando_;
    cargando_ = true;
    FG->setTextMatrix(fila, ColCodigo, rg.codigo);
    FG->setTextMatrix(fila, ColDescripcion, rg.descripcion);
    FG->setTextMatrix(fila, ColCantidad, printmask::formatoNumero(rg.cantidad, u"##,###.##"));
    FG->setTextMatrix(fila, ColUnidad, rg.unidad);
    FG->setTextMatrix(fila, ColMarca, rg.marca);
    FG->setTextMatrix(fila, ColTiempo, QString::number(rg.tiempoEntrega));
    FG->setTextMatrix(fila, ColPrecio, precio(rg.precio));
    FG->setTextMatrix(fila, ColImporte, printmask::formatoNumero(rg.importe, u"###,###.##"));
    FG->setTextMatrix(fila, ColSubCta, rg.subCta);
    // Tax and rate are optional values; a line without them shows an empty cell and not a zero.
    FG->setTextMatrix(fila, ColImpuesto, rg.impuesto ? rg.impuesto->toString() : QString());
    FG->setTextMatrix(fila, ColTotal, rg.total.toString());
    FG->setTextMatrix(fila, ColEstatus, rg.estatus);
    FG->setTextMatrix(fila, ColTasa, rg.tasa ? rg.tasa->toString() : QString());
    FG->setTextMatrix(fila, ColSSubCta, rg.sSubCta);
    FG->setTextMatrix(fila, ColSSSubCta, rg.ssSubCta);
    FG->setTextMatrix(fila, ColCuenta, rg.cuenta);
    FG->setTextMatrix(fila, ColCentroCostos, rg.centroCostos);
    FG->setTextMatrix(fila, ColPartida, rg.partida);
    cargando_ = antes;
}

// The grand total shown is added up here from subtotal and tax: 1000 and 160 give 1160.
void SolCotizacion::muestraTotales()
{
    lblSubTOTAL->setText(importe(respuesta_.totales.subtotal));
    lblImpuesto->setText(importe(respuesta_.totales.impuesto));
    lblTOTAL->setText(importe(respuesta_.totales.subtotal + respuesta_.totales.impuesto));
}

// The counterpart of muestraRespuesta for the header. Typed header texts reach respuesta_ only
// here, so it must run before validating, saving or printing. Grid edits need no such step, as
// rejillaDespuesDeEditar copies each one when it ends.
void SolCotizacion::leeEncabezado()
{
    respuesta_.cotizo = txtDatos[0]->text();
    respuesta_.moneda = txtDatos[1]->text();
    respuesta_.nombreMoneda = lblNombreTipoMoneda->text();
    respuesta_.formaPago = txtDatos[2]->text();
    respuesta_.observaciones = txtDatos[3]->text();
    respuesta_.fechaCotizacion = txtDatos[4]->text().trimmed();
    respuesta_.horaCotizacion = txtDatos[5]->text().trimmed();
    respuesta_.enCuadro = chkGenCuadro->isChecked();
}

// Brings the window to its starting state, with only the first key box open for typing. It does
// not move the focus; callers that want the cursor back in txtConsecutivo follow it with enfoca.
void SolCotizacion::LimpiaPantalla()
{
    cargando_ = true;
    modificado_ = false;
    // Replacing the whole object drops the loaded key, lines and totals together, so no later step
    // can work on remains of the previous quotation.
    respuesta_ = Respuesta();
    for (sText* c : {txtConsecutivo, txtGRUPO, txtNUMERO})
        c->clear();
    txtGRUPO->setEnabled(false);
    txtNUMERO->setEnabled(false);
    FG->setEnabled(false);
    btnIMPRIMIR->setEnabled(false);
    btnContrato->setEnabled(false);
    btnFormaPago->setEnabled(false);
    for (QLabel* l : {lblClaveProveedor, lblNombreProveedor, lblNombreTipoMoneda, lblFechaELAB, lblSolicitud,
                      lblSubTOTAL, lblImpuesto, lblTOTAL})
        l->clear();
    for (QRadioButton* o : Option1)
        PintaOpcion(o, false);
    for (sText* c : txtDatos) {
        c->clear();
        c->setEnabled(false);
    }
    Documento->Restaura();
    HabilitaBarra(true);
    // HabilitaBarra(true) has just enabled these buttons, so the order matters: they are turned
    // off again because they need a loaded quotation. First and last stay available, which lets
    // the user browse without typing a key.
    for (const auto apaga : {&BtnBarra::setUpBAJA, &BtnBarra::setUpCAMBIO, &BtnBarra::setUpOTRO,
                             &BtnBarra::setUpSIGUIENTE, &BtnBarra::setUpANTERIOR})
        (BtnBarra1->*apaga)(false);
    BtnBarra1->setViCANCELAR(false);
    chkGenCuadro->setChecked(false);
    chkGenCuadro->setEnabled(false);
    LimpiaFormaPago();
    // Kept after the other cleaning steps because it lowers cargando_; a box or check box cleared
    // after it would be taken for an edit.
    LimpiaRenglones();
    cargando_ = false;
}

// Lowers cargando_ and modificado_ unconditionally, whatever they were on entry, so a caller in
// the middle of painting must raise cargando_ again.
void SolCotizacion::LimpiaRenglones()
{
    cargando_ = true;
    // Shrinking to the heading row first discards the old lines; going straight to two rows would
    // keep the contents of the first one.
    FG->setRows(1);
    FG->setRows(2);
    renglonesCargados_ = 0;
    cargando_ = false;
    modificado_ = false;
}

// The cancel, add, delete and search buttons are off in either case. The other eight follow the
// argument, close and save included, so a caller that disables the bar must give back whatever
// should remain usable.
void SolCotizacion::HabilitaBarra(bool habilitar)
{
    BtnBarra1->setViCANCELAR(false);
    BtnBarra1->setUpALTA(false);
    BtnBarra1->setUpBAJA(false);
    BtnBarra1->setUpBUSCAR(false);
    for (const auto pon :
         {&BtnBarra::setUpCAMBIO, &BtnBarra::setUpINICIO, &BtnBarra::setUpANTERIOR, &BtnBarra::setUpSIGUIENTE,
          &BtnBarra::setUpFIN, &BtnBarra::setUpOTRO, &BtnBarra::setUpCERRAR, &BtnBarra::setUpGUARDAR})
        (BtnBarra1->*pon)(habilitar);
}

void SolCotizacion::cambio()
{
    // Texts set by the program raise the same signals as typing; this test is what separates a
    // load or a clearing from a change by the user.
    if (cargando_) return;
    modificado_ = true;
    HabilitaBarra(true);
}

// ---- Header boxes --------------------------------------------------------------------------------

bool SolCotizacion::validaEncabezado(int caja)
{
    // Returns true when the box may be left. Box 3, the observations, has no rule and always
    // passes. The text is trimmed first, so a name of two letters and a blank counts as two
    // characters and is refused.
    const QString texto = txtDatos[caja]->text().trimmed();
    QString falta;
    switch (caja) {
    case 0:
        if (texto.size() < 3) falta = QStringLiteral("Debe de especificar el nombre de la persona que cotizó...");
        break;
    case 1:
        if (MenuModulo::NzLargo(texto) < 1)
            falta = QStringLiteral("Debe de especificar el tipo de moneda que se cotizó...");
        break;
    case 2:
        if (texto.size() < 3) falta = QStringLiteral("Debe de especificar la forma de pago que se cotizó...");
        break;
    case 4: {
        // The text must match day, month and four-digit year exactly and be a real date:
        // 31/02/2024 is refused as invalid, 31/12/2001 as too early, and 01/01/2002 is the first
        // one accepted.
        const QDate fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!fecha.isValid() || fecha < QDate(2002, 1, 1))
            falta = QStringLiteral("Debe de especificar la fecha en que se cotizó...");
        break;
    }
    case 5:
        // The colon is removed and the rest read as a number, which must be above zero: 09:30
        // becomes 0930, that is 930, and passes, while 00:00 becomes 0 and is refused.
        if (MenuModulo::NzLargo(QString(texto).remove(u':')) <= 0)
            falta = QStringLiteral("Debe de especificar la HORA en que se cotizó...");
        break;
    default:
        break;
    }
    if (falta.isEmpty()) return true;
    mensaje(falta, vbCritical, kTituloError);
    return false;
}

void SolCotizacion::conectaEncabezado()
{
    for (int i = 0; i < 6; ++i) {
        connect(txtDatos[i], &sText::Modificado, this, &SolCotizacion::cambio);
        connect(txtDatos[i], &sText::Validar, this, [this, i](int, bool& cancelar) {
            // Without these tests an incomplete header box would hold the focus and keep the user
            // from reaching the toolbar's close or navigation buttons, and would be checked again
            // while a message is open.
            if (barraEnUso_ || mensajePropio_ || cargando_) return;
            cancelar = !validaEncabezado(i);
        });
    }
    connect(chkGenCuadro, &QCheckBox::toggled, this, [this] { cambio(); });
}

// ---- Payment terms frame ---------------------------------------------------------------------------

void SolCotizacion::LimpiaFormaPago()
{
    marco_.Limpia();
    muestraMarco();
}

// marco_ holds the state and the rules of the payment terms, and this routine copies it to the
// controls. Each handler of the frame therefore reads the boxes into marco_, lets it decide, and
// repaints from it.
void SolCotizacion::muestraMarco()
{
    // Setting a text raises textChanged, whose handler would read the half-painted frame and
    // repaint again; the flag stops that.
    pintandoMarco_ = true;
    const auto pon = [](sText* caja, const RespuestaCotizacion::Caja& c) {
        // An equal text is not written again, so the cursor stays where it is in the box the user
        // is typing in.
        if (caja->text() != c.texto) caja->setText(c.texto);
        caja->setEnabled(c.habilitada);
    };
    for (int i = 0; i < 2; ++i) {
        pon(txtFormaPago[i], marco_.forma[i]);
        pon(txtDias[i], marco_.dias[i]);
        pon(txtPeriodos[i], marco_.periodos[i]);
    }
    lblFormaPago0->setText(marco_.nombreForma[0]);
    lblFormaPago1->setText(marco_.nombreForma[1]);
    txtFormaPago[1]->setFiltro(marco_.restriccionSegunda);
    pon(txtPorc, marco_.porcentaje);
    pon(txtImporte, marco_.importe);
    pon(txtDetalleFormaPago, marco_.detalle);
    pon(txtMonedaFormaPago, marco_.moneda);
    lblMonedaFormaPago->setText(marco_.nombreMoneda);
    fraSaldoRestante->setEnabled(marco_.saldoRestante);
    pintandoMarco_ = false;
}

// Takes the texts only. Which boxes are enabled, the names of the payment forms and the filter of
// the second box remain as marco_ decided them.
void SolCotizacion::leeMarco()
{
    for (int i = 0; i < 2; ++i) {
        marco_.forma[i].texto = txtFormaPago[i]->text();
        marco_.dias[i].texto = txtDias[i]->text();
        marco_.periodos[i].texto = txtPeriodos[i]->text();
    }
    marco_.porcentaje.texto = txtPorc->text();
    marco_.importe.texto = txtImporte->text();
    marco_.detalle.texto = txtDetalleFormaPago->text();
    marco_.moneda.texto = txtMonedaFormaPago->text();
    marco_.nombreMoneda = lblMonedaFormaPago->text();
}

// A focus without an entry in the table, such as Ninguno, leaves the cursor where it is. Accepted
// terms lead out of the frame, to the observations box of the header.
void SolCotizacion::aplicaFoco(FocoFormaPago foco)
{
    // The box each focus of the payment terms names (Ninguno names none).
    const std::pair<FocoFormaPago, QWidget*> destinos[] = {{FocoFormaPago::Forma0, txtFormaPago[0]},
                                                           {FocoFormaPago::Porcentaje, txtPorc},
                                                           {FocoFormaPago::Importe, txtImporte},
                                                           {FocoFormaPago::Dias0, txtDias[0]},
                                                           {FocoFormaPago::Periodos0, txtPeriodos[0]},
                                                           {FocoFormaPago::Forma1, txtFormaPago[1]},
                                                           {FocoFormaPago::Dias1, txtDias[1]},
                                                           {FocoFormaPago::Periodos1, txtPeriodos[1]},
                                                           {FocoFormaPago::Detalle, txtDetalleFormaPago},
                                                           {FocoFormaPago::Moneda, txtMonedaFormaPago},
                                                           {FocoFormaPago::Observaciones, txtDatos[3]}};
    for (const auto& [nombrado, destino] : destinos)
        if (nombrado == foco) enfoca(destino);
}

void SolCotizacion::conectaFormaPago()
{
    connect(btnFormaPago, &chameleonButton::Click, this, [this] {
        muestraFormaPago();
        enfoca(txtFormaPago[0]);
    });
    for (int i = 0; i < 2; ++i) {
        // Runs at every change of the code, typed or picked, without waiting for the box to be
        // left. Boxes that do not apply to the new form are thereby enabled or disabled at once by
        // the repaint.
        connect(txtFormaPago[i], &QLineEdit::textChanged, this, [this, i] {
            if (pintandoMarco_) return;
            leeMarco();
            const MarcoFormaPago::CambioForma resultado = marco_.CambiaForma(i);
            muestraMarco();
            // A recognised payment form is enough to allow saving; modificado_ is raised only
            // later, when the frame is accepted.
            if (resultado.encontrada) BtnBarra1->setUpGUARDAR(true);
            aplicaFoco(resultado.foco);
        });
        for (sText* plazo : {txtDias[i], txtPeriodos[i]})
            connect(plazo, &QLineEdit::returnPressed, this, [this, i] {
                leeMarco();
                aplicaFoco(marco_.CambiaPlazo(i));
            });
    }
    // The advance's percentage and amount follow each other once one of them has been typed.
    const auto anticipo = [this](sText* caja, FocoFormaPago (MarcoFormaPago::*cambia)(const Decimal&)) {
        // editingFinished comes both on Enter and on losing the focus. The hasFocus test tells
        // them apart: after Enter the box still has the focus and the cursor moves on, otherwise
        // the control the user went to keeps it.
        connect(caja, &QLineEdit::editingFinished, this, [this, caja, cambia] {
            if (pintandoMarco_) return;
            leeMarco();
            // The member function passed in is the only difference between the two boxes; both
            // work against the total of the quotation as it stands after the latest grid edit.
            const FocoFormaPago foco = (marco_.*cambia)(respuesta_.totales.total);
            muestraMarco();
            if (caja->hasFocus()) aplicaFoco(foco);
        });
    };
    anticipo(txtPorc, &MarcoFormaPago::CambiaPorcentaje);
    anticipo(txtImporte, &MarcoFormaPago::CambiaImporte);
    connect(btnFormaPagoOK, &chameleonButton::Click, this, &SolCotizacion::AceptaFormaPago);
}

// Acepta answers with the control to go to. Observaciones means the terms were accepted, so the
// frame closes and the quotation counts as modified. Any other answer leaves the frame open with
// the cursor on the box to complete.
void SolCotizacion::AceptaFormaPago()
{
    leeMarco();
    const FocoFormaPago foco =
        ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return marco_.Acepta(); });
    if (foco == FocoFormaPago::Observaciones) {
        fraFormaPago->hide();
        BtnBarra1->setUpGUARDAR(true);
        modificado_ = true;
    }
    aplicaFoco(foco);
}

// ---- Grid -----------------------------------------------------------------------------------------

void SolCotizacion::conectaRejilla()
{
    // One edit passes through three handlers: the first decides whether the cell may be edited,
    // the second can refuse the typed text, and the third copies the accepted value to respuesta_
    // and recalculates.
    connect(FG, &FlexGrid::BeforeEdit, this, &SolCotizacion::rejillaAntesDeEditar);
    connect(FG, &FlexGrid::ValidateEdit, this, &SolCotizacion::rejillaValidaEdicion);
    connect(FG, &FlexGrid::AfterEdit, this, &SolCotizacion::rejillaDespuesDeEditar);
    connect(FG, &FlexGrid::KeyDown, this, &SolCotizacion::rejillaTecla);
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int) { rejillaEntraCelda(); });
    connect(FG, &FlexGrid::GotFocus, this, &SolCotizacion::rejillaEntraCelda);
    connect(FG, &FlexGrid::LostFocus, this, [] { StatusHint::instance().clear(); });
    // Setting the key to 0 discards it. The price takes digits and the point, the delivery days
    // take digits only, and the other columns are not filtered.
    connect(FG, &FlexGrid::KeyPressEdit, this, [this](int, int columna, int& tecla) {
        const bool digito = tecla >= '0' && tecla <= '9';
        // Backspace and Esc besides the digits; Enter and Tab still end the edit.
        const bool control = tecla == vbKeyBack || tecla == vbKeyEscape || tecla == vbKeyReturn || tecla == vbKeyTab;
        if (columna == ColPrecio && !(digito || control || tecla == '.')) tecla = 0;
        if (columna == ColTiempo && !(digito || control)) tecla = 0;
    });
}

// Row 0 is the headings, so a request for it, as with no lines loaded, goes to row 1. A row past
// the end makes the grid grow: row 5 in a grid of five rows gives six.
void SolCotizacion::vaA(int renglon, int columna)
{
    if (renglon < 1) renglon = 1;
    if (renglon >= FG->Rows()) FG->setRows(renglon + 1);
    FG->Select(renglon, columna);
    enfoca(FG);
    // Called directly so that the column correction, the proposed days and the hint also apply
    // when the cursor was already on that cell.
    rejillaEntraCelda();
}

// Keeps the cursor off columns that are not typed: anything up to the quantity is sent to the
// brand, and the amount to the price. Select may bring this handler in again, but then the column
// is already a permitted one and it is not moved a second time.
void SolCotizacion::rejillaEntraCelda()
{
    const int c = FG->Col();
    if (c <= ColCantidad) FG->Select(FG->Row(), ColMarca);
    if (c == ColImporte) FG->Select(FG->Row(), ColPrecio);
    const int r = FG->Row();
    // The days of the row above are proposed for a row without them.
    if (FG->Col() == ColTiempo && r >= 2 && r <= renglonesCargados_ &&
        MenuModulo::NzLargo(FG->TextMatrix(r, ColTiempo)) < 1) {
        // With 15 days on row 1 and none on row 2, entering the days cell of row 2 writes 15
        // there. Row 1 has no line above it, hence the condition that r is at least 2.
        FG->setTextMatrix(r, ColTiempo, FG->TextMatrix(r - 1, ColTiempo));
        // Text set by the program is no user edit, so the value is copied to the line here. Grid
        // row 2 is element 1 of renglones.
        respuesta_.renglones[r - 1].tiempoEntrega = MenuModulo::NzLargo(FG->TextMatrix(r, ColTiempo));
    }
    const QString pistas[] = {QStringLiteral("Unidad de medida del producto, ejemplo: PIEZA, METROS, SACOS, ETC."),
                              QStringLiteral("Nombre de la MARCA del producto"),
                              QStringLiteral("DIAS en que se surtirá el producto"),
                              QStringLiteral("PRECIO UNITARIO del producto")};
    // The hints are indexed by the distance from ColUnidad, so there must be one for each column
    // from unit to price, in grid order.
    if (FG->Col() >= ColUnidad && FG->Col() <= ColPrecio) StatusHint::instance().setText(pistas[FG->Col() - ColUnidad]);
}

// Blank rows and rows without a product code cannot be edited; the cursor is sent to the last
// loaded line. On a loaded line only the columns from unit to price accept an edit.
void SolCotizacion::rejillaAntesDeEditar(int renglon, int columna, bool& cancelar)
{
    if (cargando_) return;
    if (renglon > renglonesCargados_ || FG->TextMatrix(renglon, ColCodigo).trimmed().isEmpty()) {
        cancelar = true;
        vaA(renglonesCargados_, ColMarca);
        return;
    }
    if (columna < ColUnidad || columna > ColPrecio) cancelar = true;
}

void SolCotizacion::rejillaValidaEdicion(int, int columna, bool& cancelar)
{
    // Only the brand is checked here, and not even that when MarcaOpcional lifts the requirement.
    if (cargando_ || columna != ColMarca || MarcaOpcional()) return;
    // EditText is what is being typed and has not reached the cell yet, so cancelling keeps the
    // editor open with that text. Blanks do not count: a single letter followed by a space is
    // refused.
    if (FG->EditText().trimmed().size() < 2) {
        mensaje(QStringLiteral("Debe de especificar la MARCA del producto..."), vbCritical, kTituloError);
        cancelar = true;
    }
}

// Keeps respuesta_ in step with the grid, so that saving and printing can use it without reading
// the cells again. Rows outside the loaded lines are ignored, which also protects the index
// renglon - 1.
void SolCotizacion::rejillaDespuesDeEditar(int renglon, int columna)
{
    if (cargando_ || renglon < 1 || renglon > renglonesCargados_) return;
    RespuestaCotizacion::Renglon& rg = respuesta_.renglones[renglon - 1];
    const QString texto = FG->TextMatrix(renglon, columna);
    switch (columna) {
    case ColUnidad:
        rg.unidad = texto;
        break;
    case ColMarca:
        rg.marca = texto;
        break;
    case ColTiempo:
        rg.tiempoEntrega = MenuModulo::NzLargo(texto);
        break;
    case ColPrecio:
        rg.precio = ValorCelda(texto);
        break;
    default:
        return;
    }
    MarcaCelda(FG, renglon, columna, true);
    // The lines are recalculated together with the totals, which is why the loop below rewrites
    // amount, tax and total of every line and not just of the edited one.
    respuesta_.totales = CalculaTotales(respuesta_.renglones, Parametros.PAR_DecimalesRedondeo);
    // The amount follows from the price, so both cells are marked as changed.
    if (columna == ColPrecio) MarcaCelda(FG, renglon, ColImporte, true);
    for (int i = 0; i < renglonesCargados_; ++i) {
        FG->setTextMatrix(i + 1, ColImporte, printmask::formatoNumero(respuesta_.renglones[i].importe, u"###,###.##"));
        FG->setTextMatrix(i + 1, ColImpuesto,
                          respuesta_.renglones[i].impuesto ? respuesta_.renglones[i].impuesto->toString() : QString());
        FG->setTextMatrix(i + 1, ColTotal, respuesta_.renglones[i].total.toString());
    }
    muestraTotales();
    // An edit counts as a change to be saved once its line has an amount above zero. Typing the
    // brand of a line still without a price updates respuesta_ but leaves modificado_ as it was.
    if (rg.importe > Decimal()) {
        modificado_ = true;
        HabilitaBarra(true);
        chkGenCuadro->setEnabled(true);
    }
}

// Enter walks through unit, brand, days and price, and then to the brand of the next line. With
// five lines, Enter on the price of row 2 goes to row 3, and on row 5 it leaves the grid for the
// header. Each handled key is set to 0 so that the grid does not act on it as well.
void SolCotizacion::rejillaTecla(int& tecla, int shift)
{
    Q_UNUSED(shift);
    const int r = FG->Row(), c = FG->Col(), original = tecla;
    if (original == vbKeyReturn || (original == vbKeyRight && c == ColPrecio)) {
        tecla = 0;
        if (c < ColPrecio) {
            vaA(r, c + 1);
        } else if (r >= renglonesCargados_) {
            enfoca(txtDatos[0]); // past the last line: on to who quoted
        } else {
            vaA(r + 1, ColMarca);
        }
    } else if (original == 37 && c == ColUnidad && r > 1) {
        tecla = 0;
        vaA(r - 1, ColPrecio);
    } else if (original == vbKeyEscape) {
        tecla = 0;
        // Escape goes back one column at a time and stops at the unit, the first editable one.
        if (c > ColUnidad) vaA(r, c - 1);
    }
}

// ---- Toolbar and buttons ------------------------------------------------------------------------------

void SolCotizacion::conectaBarra()
{
    // The mouse press arrives before the focused box loses the focus. Raising the flag at that
    // moment lets the box go without validation, which could otherwise hold the focus and swallow
    // the click.
    for (const auto senal : {&BtnBarra::btnANTERIORMouseDown, &BtnBarra::btnFINMouseDown, &BtnBarra::btnINICIOMouseDown,
                             &BtnBarra::btnSIGUIENTEMouseDown, &BtnBarra::btncerrarMouseDown})
        connect(BtnBarra1, senal, this, [this](int, int, float, float) { barraEnUso_ = true; });
    connect(BtnBarra1, &BtnBarra::btnGUARDARClick, this, &SolCotizacion::Guardar);
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] {
        // Set here too because the button can be activated without a mouse press. If the user is
        // to stay in the window, the flag is lowered again so that the boxes resume validating.
        barraEnUso_ = true;
        if (modificado_ && !PreguntaGuardar()) {
            barraEnUso_ = false;
            return;
        }
        close();
    });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] {
        // A false answer means that the save was asked for and did not go through, so the
        // quotation is kept on screen.
        if (modificado_ && !PreguntaGuardar()) return;
        barraEnUso_ = false;
        LimpiaPantalla();
        enfoca(txtConsecutivo);
    });
    // Editing resumes at the brand of the last line, or at row 1 when nothing is loaded.
    connect(BtnBarra1, &BtnBarra::btnCambioClick, this, [this] { vaA(std::max(renglonesCargados_, 1), ColMarca); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { Navega(Movimiento::Inicio); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { Navega(Movimiento::Anterior); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { Navega(Movimiento::Siguiente); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { Navega(Movimiento::Fin); });
    // Escape on the toolbar returns to the last line of the grid; with no lines loaded the key is
    // left for the toolbar itself.
    connect(BtnBarra1, &BtnBarra::KeyDown, this, [this](int& tecla, int&) {
        if (tecla != vbKeyEscape || renglonesCargados_ == 0) return;
        tecla = 0;
        vaA(renglonesCargados_, ColMarca);
    });
}

void SolCotizacion::enfocaFallo(const Fallo& fallo)
{
    if (fallo.foco == Foco::Cantidad || fallo.foco == Foco::Marca) {
        vaA(fallo.renglon + 1, fallo.foco == Foco::Cantidad ? ColCantidad : ColMarca);
        return;
    }
    // The frame may be hidden, and a hidden box cannot take the focus, so it is shown first.
    if (fallo.foco == Foco::FormaPago) muestraFormaPago();
    // The box each refusal names (Ninguno names none).
    const std::pair<Foco, QWidget*> cajas[] = {{Foco::Cotizo, txtDatos[0]},        {Foco::Moneda, txtDatos[1]},
                                               {Foco::FormaPago, txtFormaPago[0]}, {Foco::Fecha, txtDatos[4]},
                                               {Foco::Hora, txtDatos[5]},          {Foco::Rejilla, FG}};
    for (const auto& [nombrada, caja] : cajas)
        if (nombrada == fallo.foco) enfoca(caja);
}

// Returns true only when the quotation was stored. On success the window is emptied for the next
// key, so callers must not expect the loaded data to be there afterwards.
bool SolCotizacion::Guardar()
{
    barraEnUso_ = false;
    // Header and payment boxes are read before validating, because respuesta_ and marco_ are what
    // gets checked and stored, not the controls.
    leeEncabezado();
    leeMarco();
    const std::optional<Fallo> fallo = ControlesCotizacion::ConMensajePropio(
        this, mensajePropio_, [&] { return ValidaCotizacion(respuesta_, marco_); });
    if (fallo) {
        enfocaFallo(*fallo);
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool guardado = GuardaCotizacion(*Documento, respuesta_, marco_);
    QApplication::restoreOverrideCursor();
    // After a failed save everything stays on screen and modificado_ is untouched, so the user can
    // try again without retyping.
    if (!guardado) return false;
    modificado_ = false;
    HabilitaBarra(true);
    LimpiaPantalla();
    enfoca(txtConsecutivo);
    return true;
}

// Tells the caller whether it may go on. With no lines loaded there is nothing to ask; answering
// no gives up the changes and goes on; answering yes goes on only if Guardar succeeds.
bool SolCotizacion::PreguntaGuardar()
{
    if (renglonesCargados_ == 0) return true;
    if (mensaje(QStringLiteral("Desea guardar los cambios realizados ?..."), vbYesNo + vbQuestion,
                QStringLiteral("GUARDAR")) != vbYes)
        return true;
    return Guardar();
}

// Prints what the window holds at this moment, saved or not: header and payment terms are read
// from the boxes, and the lines are already up to date in respuesta_.
void SolCotizacion::Imprimir()
{
    leeEncabezado();
    leeMarco();
    ImprimeCotizacion(respuesta_, marco_);
}

// The contract data is applied to respuesta_, and the returned pairs, line counted from 0 and grid
// column, tell which cells were filled. An empty list leaves the window and its modified state as
// they were.
void SolCotizacion::Contrato()
{
    const QList<std::pair<int, int>> llenadas =
        ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return AplicaContrato(respuesta_); });
    if (llenadas.isEmpty()) return;
    // Values are painted before marking, so that the marks go on cells that already show their
    // final text.
    for (int i = 0; i < renglonesCargados_; ++i)
        muestraRenglon(i);
    // The filled cells look like cells the user typed.
    for (const auto& [indice, columna] : llenadas) {
        MarcaCelda(FG, indice + 1, columna, true);
        if (columna == ColPrecio) MarcaCelda(FG, indice + 1, ColImporte, true);
    }
    muestraTotales();
    // muestraRenglon paints with cargando_ raised, so nothing has reported a change so far; the
    // modified state, the toolbar and the check box are therefore set by hand, as after a typed
    // price.
    modificado_ = true;
    HabilitaBarra(true);
    chkGenCuadro->setEnabled(true);
}

} // namespace talvero
