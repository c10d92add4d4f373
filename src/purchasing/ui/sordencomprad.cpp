/*
 * Runs the window that turns one assigned or contracted request into a purchase order, on top of
 * VentanaOrdenCompra, which draws the order kept in orden_. The request number is typed or set by
 * the opener through pideSolicitud, and both ways end in txtConsecutivo_LostFocus, which loads
 * orden_ and shows it. Brand and delivery time go from the grid straight into orden_, where the
 * print finds them. solicitudMostrada_ and cargandoSolicitud_ keep a second request from loading
 * over the first.
 */
#include "purchasing/ui/sordencomprad.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvero {

SOrdenCOMPRAD::SOrdenCOMPRAD(QWidget* parent)
    : VentanaOrdenCompra(
          OrdenCompra::Tipo::Directa,
          {QStringLiteral("Contrato"), QStringLiteral("Asignada Ordinaria"), QStringLiteral("Asignada Urgente")},
          parent)
{
    setObjectName(QStringLiteral("SOrdenCOMPRAD"));
    auto* marco = new QGroupBox(QStringLiteral("Solicitud de materiales y servicios"), this);
    auto* g = new QGridLayout(marco);
    txtConsecutivo = NuevaCaja(marco, QStringLiteral("txtConsecutivo"),
                               {.largo = 9,
                                .ancho = 90,
                                .pista = QStringLiteral("Número de la solicitud de materiales y servicios"),
                                .edicion = 1});
    label10 = new QLabel(marco);
    label10->setObjectName(QStringLiteral("label10"));
    label10->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
    lblCentroCosto = new QLabel(marco);
    lblCentroCosto->setObjectName(QStringLiteral("lblCentroCosto"));
    txtObservaciones = new sText(marco);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setMaxLength(255);
    txtObservaciones->setReadOnly(true);
    FilaRotulada(g, marco, 0,
                 {"Solicitud", txtConsecutivo, "Forma de pago", label10, "Centro de costo", lblCentroCosto});
    FilaRotulada(g, marco, 1, {"Observaciones", {txtObservaciones, 6}});
    g->setColumnStretch(6, 1);
    arriba()->addWidget(marco);
    FG->setEditable(true);
    // The base constructor ticks Compra. Trabajo is the starting type here, and it stays when the
    // loaded order's tipoOrden is neither 1 nor 2.
    Option2[2]->setChecked(true);

    connect(txtConsecutivo, &sText::GotFocus, this, [this] {
        if (!solicitudMostrada_) Restaura();
    });
    connect(txtConsecutivo, &sText::Validar, this, [this](int, bool& cancelar) {
        // Esc passes unchecked, so the window can be left with the box empty.
        if (txtConsecutivo->UltimaTecla() == vbKeyEscape) return;
        if (MenuModulo::ValLargo(txtConsecutivo->text()) < 1) {
            MsgBox(QStringLiteral("Debe de especificar el número de SOLICITUD de MATERIALES y SERVICIOS..."),
                   vbCritical, QStringLiteral("ERROR"));
            cancelar = true;
        }
    });
    connect(txtConsecutivo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyEscape) {
            tecla = 0;
            close();
        }
    });
    connect(txtConsecutivo, &sText::LostFocus, this, [this] { txtConsecutivo_LostFocus(); });
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int fila, int columna, bool& cancelar) {
        // Only brand (4) and delivery time (5) open for editing, and only on rows that hold a
        // line: with 3 lines loaded, row 4 refuses.
        cancelar = fila > lineasCargadas_ || (columna != 4 && columna != 5);
    });
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int fila, int columna, bool& cancelar) {
        const QString texto = FG->EditText();
        // The length is measured without outer blanks because the trimmed text is what gets stored
        // below.
        if (columna == 4 && texto.trimmed().size() > 10) {
            MsgBox(QStringLiteral("La MARCA no debe de excederse de 10 caracteres, verifique..."), vbCritical,
                   QStringLiteral("ERROR"));
            cancelar = true;
        } else if (columna == 5 && MenuModulo::ValDoble(texto) > 999) {
            MsgBox(QStringLiteral("El TIEMPO DE ENTREGA no debe de excederse de 999 días, verifique..."), vbCritical,
                   QStringLiteral("ERROR"));
            cancelar = true;
        }
        if (cancelar) FG->setFocus();
        // Row 0 holds the headings, so grid row 1 is renglones[0]. A refused value, or a row
        // without a line, must not reach orden_.
        if (cancelar || fila < 1 || fila > orden_.renglones.size()) return;
        if (columna == 4) orden_.renglones[fila - 1].marca = texto.trimmed();
        if (columna == 5) orden_.renglones[fila - 1].tiempoEntrega = rGenerales::ValDecimal(texto);
    });
}

// The base constructor was given three request types, while tipo1 numbers them 3 to 5: 3 gives
// option 1 (Contrato) and 5 gives option 3. Any other value gives 0, which matches no option.
int SOrdenCOMPRAD::indiceTipoSolicitud() const
{
    return orden_.tipo1 >= 3 && orden_.tipo1 <= 5 ? orden_.tipo1 - 2 : 0;
}

// Runs when the window opens. Terms written to label10 here win over those of the loaded order,
// which are used only while the label is empty.
void SOrdenCOMPRAD::alCargar()
{
    if (gSolicitudAsignada) label10->setText(OrdenCompra::TerminosAsignacion(gSolicitudOrdenDirecta));
    // The opener wrote the request's number: it loads now.
    if (MenuModulo::ValLargo(txtConsecutivo->text()) > 0) txtConsecutivo_LostFocus();
}

int SOrdenCOMPRAD::solicitudPedida() const
{
    return MenuModulo::ValLargo(txtConsecutivo->text());
}

void SOrdenCOMPRAD::pideSolicitud(int solicitud)
{
    if (solicitudMostrada_) return; // one request per opening of the window
    txtConsecutivo->setText(QString::number(solicitud));
    // A window not yet visible only keeps the number; alCargar loads it on opening.
    if (isVisible()) txtConsecutivo_LostFocus();
}

// Blanks the window and orden_ together. label10 keeps its payment terms, and solicitudMostrada_
// is left alone, so a request already shown still counts as the one of this opening.
void SOrdenCOMPRAD::Restaura()
{
    cargando_ = true;
    orden_ = OrdenCompra::Orden{};
    // The fresh order does not know which window it belongs to, so its type is set again.
    orden_.tipo = OrdenCompra::Tipo::Directa;
    txtConsecutivo->clear();
    FG->setEnabled(false);
    btnIMPRIMIR->setEnabled(false);
    Option2[2]->setChecked(true);
    limpiaEtiquetas();
    // limpiaEtiquetas does not cover the elaboration date, so it is cleared apart.
    lblFechaELAB->clear();
    lblCentroCosto->clear();
    txtObservaciones->clear();
    LimpiaRenglones();
    cargandoSolicitud_ = false;
}

void SOrdenCOMPRAD::txtConsecutivo_LostFocus()
{
    if (txtConsecutivo->UltimaTecla() == vbKeyEscape) {
        close();
        return;
    }
    const qint32 solicitud = MenuModulo::ValLargo(txtConsecutivo->text());
    if (solicitud <= 0 || cargandoSolicitud_) return;
    // Raised before the box is disabled: disabling a focused widget makes Qt take its focus away,
    // and a LostFocus arriving from that must stop at the test above. After a successful load it
    // stays raised, so the request is not read twice.
    cargandoSolicitud_ = true;
    txtConsecutivo->setEnabled(false);
    const OrdenCompra::Carga carga = OrdenCompra::CargaSolicitud(orden_, solicitud);
    switch (carga.estado) {
    case OrdenCompra::Carga::NoEncontrada:
        // Nothing was loaded: another number may be typed.
        cargandoSolicitud_ = false;
        txtConsecutivo->setEnabled(true);
        MenuModulo::PonFoco(txtConsecutivo, true);
        return;
    case OrdenCompra::Carga::NoReimprimir:
        close();
        return;
    case OrdenCompra::Carga::SinPresupuesto:
        Restaura();
        return;
    default:
        break;
    }
    solicitudMostrada_ = true;
    muestraOrden();
    lblCentroCosto->setText(orden_.ccosto);
    txtObservaciones->setText(orden_.observaciones);
    if (!orden_.terminosAsignacion.isEmpty() && label10->text().isEmpty()) label10->setText(orden_.terminosAsignacion);
    // Only an order not yet issued takes edits; one the request already has is shown as it stands.
    FG->setEnabled(orden_.nueva);
    habilitaImpresion();
    if (btnIMPRIMIR->isEnabled()) MenuModulo::PonFoco(btnIMPRIMIR, true);
}

// Imprimir is refused in one case: the totals flag a line at zero and the session's rules do not
// let such lines print. It reads orden_.totales, so it must follow the load.
void SOrdenCOMPRAD::habilitaImpresion()
{
    btnIMPRIMIR->setEnabled(!orden_.totales.renglonEnCero || OrdenCompra::Reglas::Sesion().lineasEnCeroImprimen);
}

void SOrdenCOMPRAD::BtnImpSolChe_Click()
{
    const QString solicitud = QStringLiteral("SChequeD");
    // A cheque request already open is refilled first. The window is looked up again after
    // AbreVentana because it may only exist from then on.
    if (QWidget* abierta = Despachador::VentanaAbierta(solicitud)) QMetaObject::invokeMethod(abierta, "Form_Load");
    Despachador::AbreVentana(solicitud);
    if (QWidget* abierta = Despachador::VentanaAbierta(solicitud)) abierta->setProperty("Label11", label10->text());
}

void SOrdenCOMPRAD::closeEvent(QCloseEvent* event)
{
    VentanaOrdenCompra::closeEvent(event);
    // The base class may refuse to close; the cheque request is told only once the order is really
    // going away.
    if (!event->isAccepted()) return;
    if (QWidget* abierta = Despachador::VentanaAbierta(QStringLiteral("SChequeD")))
        QMetaObject::invokeMethod(abierta, "OrdenCerrada");
}

OrdenCompra::Emision SOrdenCOMPRAD::btnIMPRIMIR_Click()
{
    const OrdenCompra::Emision r = VentanaOrdenCompra::btnIMPRIMIR_Click();
    // Restaura replaces orden_, but the outcome was returned by value and still reaches the
    // caller.
    if (r.estado == OrdenCompra::Emision::Limpiar) Restaura();
    return r;
}

} // namespace talvero
