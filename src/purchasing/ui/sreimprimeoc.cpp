// SReimprimeOC: the window "REIMPRIMIR ORDEN DE COMPRA" (menu mnuReimprimirOC).
#include "purchasing/ui/sreimprimeoc.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"
#include "purchasing/ui/piezasorden.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

namespace talvero {

namespace {

// "DD/MMM/YYYY" with the month's Spanish abbreviation.
QString fechaLarga(const QString& ddmmaaaa)
{
    // An empty text or an impossible day, such as 31 of February, does not parse and shows as
    // blank.
    const QDate f = QDate::fromString(ddmmaaaa, QStringLiteral("dd/MM/yyyy"));
    if (!f.isValid()) return {};
    return QLocale(QLocale::Spanish, QLocale::Mexico).toString(f, QStringLiteral("dd/MMM/yyyy"));
}

} // namespace

// The five request types are listed in the order of tipo1, so value 4 marks the fourth option,
// Asignada Ordinaria, with no shift.
SReimprimeOC::SReimprimeOC(QWidget* parent)
    : VentanaOrdenCompra(OrdenCompra::Tipo::Reimpresion,
                         {QStringLiteral("Ordinaria"), QStringLiteral("Urgente"), QStringLiteral("Contrato"),
                          QStringLiteral("Asignada Ordinaria"), QStringLiteral("Asignada Urgente")},
                         parent)
{
    setObjectName(QStringLiteral("SReimprimeOC"));
    auto* marco = new QGroupBox(QStringLiteral("Orden de compra"), this);
    auto* g = new QGridLayout(marco);
    txtOrdenCompra = NuevaCaja(marco, QStringLiteral("txtOrdenCompra"),
                               {.largo = 7,
                                .ancho = 90,
                                .pista = QStringLiteral("Folio de la orden de compra que se reimprimirá"),
                                .edicion = 1});
    const auto llave = [marco](const char* nombre) { return PiezasOrden::Llave(marco, nombre, 70); };
    TxtCONSECUTIVO = llave("TxtCONSECUTIVO");
    txtGRUPO = llave("txtGRUPO");
    txtNUMERO = llave("txtNUMERO");
    lblCotizacion = new QLabel(marco);
    lblCotizacion->setObjectName(QStringLiteral("lblCotizacion"));
    lblFechaOrdenCompra = new QLabel(marco);
    lblFechaOrdenCompra->setObjectName(QStringLiteral("lblFechaOrdenCompra"));
    FilaRotulada(g, marco, 0,
                 {"Folio orden de compra", txtOrdenCompra, "Fecha", lblFechaOrdenCompra, "Cotización", TxtCONSECUTIVO,
                  txtGRUPO, txtNUMERO, lblCotizacion});
    g->setColumnStretch(8, 1);
    arriba()->addWidget(marco);
    // A reprint does not take its data from these controls: the print here never calls leeVentana,
    // so a warehouse or type changed on screen would not reach orden_. The arrows would, since
    // ajustaTotal writes into orden_.totales at once.
    for (QWidget* w : {static_cast<QWidget*>(txtAlmacen), static_cast<QWidget*>(chkCargoDirecto),
                       static_cast<QWidget*>(Option2[1]), static_cast<QWidget*>(Option2[2]),
                       static_cast<QWidget*>(udSubTotalArriba), static_cast<QWidget*>(udSubTotalAbajo),
                       static_cast<QWidget*>(udIVAArriba), static_cast<QWidget*>(udIVAAbajo)})
        w->setEnabled(false);

    connect(txtOrdenCompra, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyEscape) {
            tecla = 0;
            close();
        }
    });
    connect(txtOrdenCompra, &sText::Validar, this, [this](int, bool& cancelar) {
        // Leaving with Esc, or with the order already shown, checks nothing.
        const qint32 folio = MenuModulo::ValLargo(txtOrdenCompra->text());
        // Leaving the box with the folio already shown does not load it again. Requiring a folio
        // above 0 sends an empty box to the check, even when orden_ is blank too.
        if (txtOrdenCompra->UltimaTecla() == vbKeyEscape || (folio > 0 && folio == orden_.folio)) return;
        cancelar = !txtOrdenCompra_Validar();
        // The lines are loaded only after the header passed its check, because this step works on
        // the orden_ that the check filled.
        if (!cancelar) txtOrdenCompra_Modificado();
    });
}

void SReimprimeOC::alCargar()
{
    MenuModulo::PonFoco(txtOrdenCompra, true);
}

// Reads the header into a local order and copies it to orden_ only on success, so a rejected folio
// leaves the order and the screen as they were.
bool SReimprimeOC::txtOrdenCompra_Validar()
{
    QString nombreAlmacen;
    OrdenCompra::Orden orden;
    if (!OrdenCompra::ValidaFolioOrden(orden, MenuModulo::ValLargo(txtOrdenCompra->text()), &nombreAlmacen))
        return false;
    orden_ = orden;
    // Only 2 means Trabajo; any other value is shown as Compra.
    Option2[orden_.tipoOrden == 2 ? 2 : 1]->setChecked(true);
    txtAlmacen->setText(orden_.almacen);
    lblAlmacen->setText(nombreAlmacen);
    // Set after the warehouse on purpose: writing a warehouse number fires textChanged, which
    // unticks this box, so the order's own value has to come last.
    chkCargoDirecto->setChecked(orden_.cargoDirecto);
    lblFechaOrdenCompra->setText(fechaLarga(orden_.fechaElaboracion));
    TxtCONSECUTIVO->setText(QString::number(orden_.consecCOM));
    txtGRUPO->setText(QString::number(orden_.grupo));
    txtNUMERO->setText(QString::number(orden_.numero));
    return true;
}

// Second half of the load: fetches the rest of the order, draws it, and turns Imprimir on unless
// the order is cancelled.
void SReimprimeOC::txtOrdenCompra_Modificado()
{
    if (orden_.folio <= 0) return;
    LimpiaRenglones();
    FG->setEnabled(false);
    OrdenCompra::MuestraOrden(orden_);
    // muestraOrden replaces this label with its own catalogue lookup when there is a warehouse
    // number, so the name found by the check is kept and put back.
    const QString almacen = lblAlmacen->text();
    muestraOrden();
    lblAlmacen->setText(almacen);
    // Joins the three keys into one text: 12, 3 and 45 read "12 - 3 - 45".
    lblCotizacion->setText(TxtCONSECUTIVO->text() + QStringLiteral(" - ") + txtGRUPO->text() + QStringLiteral(" - ") +
                           txtNUMERO->text());
    // Selects the last loaded line. Row 0 is the heading, so with no lines the selection falls on
    // row 1.
    FG->setRow(std::max(1, lineasCargadas_));
    // The cancelled order is already drawn when the message appears, so the user sees which one it
    // is; then everything is blanked and Imprimir stays off.
    if (orden_.estatus == QLatin1String("C")) {
        MsgBox(QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."), vbExclamation,
               QStringLiteral("MENSAJE"));
        LimpiaPantalla();
        MenuModulo::PonFoco(txtOrdenCompra, true);
        return;
    }
    btnIMPRIMIR->setEnabled(true);
    MenuModulo::PonFoco(btnIMPRIMIR, true);
}

// Blanks the screen and orden_, so typing the same folio again goes through the whole check.
// ConSMS, FolioOrden and Proveedor keep what the last print left, for whoever drives the window.
void SReimprimeOC::LimpiaPantalla()
{
    cargando_ = true;
    orden_ = OrdenCompra::Orden{};
    orden_.tipo = OrdenCompra::Tipo::Reimpresion;
    for (sText* t : {TxtCONSECUTIVO, txtGRUPO, txtNUMERO, txtOrdenCompra})
        t->clear();
    lblCotizacion->clear();
    lblFechaOrdenCompra->clear();
    FG->setEnabled(false);
    btnIMPRIMIR->setEnabled(false);
    Option1.at(2)->setChecked(true);
    Option2[1]->setChecked(true);
    limpiaEtiquetas();
    lblFechaELAB->clear();
    LimpiaRenglones();
}

// Replaces the base version instead of extending it: nothing is read from the screen and no order
// is issued, Reimprime prints the one in orden_.
OrdenCompra::Emision SReimprimeOC::btnIMPRIMIR_Click()
{
    const OrdenCompra::Emision r = OrdenCompra::Reimprime(orden_, interaccion());
    // The reprint may change the delivery place in orden_, so it is shown again, the warehouse
    // first because writing it can untick the direct charge.
    txtAlmacen->setText(orden_.almacen);
    chkCargoDirecto->setChecked(orden_.cargoDirecto);
    // The results change only after a real reprint; with another outcome they still hold the
    // previous one. Proveedor takes the whole label, including its "Proveedor : " prefix and the
    // key.
    if (r.estado == OrdenCompra::Emision::Reimpresa) {
        ConSMS = orden_.solicitud;
        FolioOrden = MenuModulo::ValLargo(txtOrdenCompra->text());
        Proveedor = lblProveedor->text();
    }
    return r;
}

} // namespace talvero
