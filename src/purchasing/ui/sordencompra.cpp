// SOrdenCOMPRA: the window "Generación / Impresión de Orden de Compra" (menu OrdenCOMPRA1).
#include "purchasing/ui/sordencompra.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvero {

namespace {

// A key of the quotation the clerk types: digits only, 90 wide.
sText* llave(QWidget* padre, const char* nombre, int largo, const char* pista)
{
    return NuevaCaja(padre, QString::fromLatin1(nombre),
                     {.largo = largo, .ancho = 90, .pista = QString::fromUtf8(pista), .edicion = 1});
}

} // namespace

SOrdenCOMPRA::SOrdenCOMPRA(QWidget* parent)
    : VentanaOrdenCompra(OrdenCompra::Tipo::Cotizacion, {QStringLiteral("Ordinaria"), QStringLiteral("Urgente")},
                         parent)
{
    // The base constructor has already run, so widgets this class did not create, such as
    // btnIMPRIMIR, btnSALIR, lblFechaELAB and FG, can be used below.
    setObjectName(QStringLiteral("SOrdenCOMPRA"));
    auto* marco = new QGroupBox(QStringLiteral("Cotización"), this);
    auto* g = new QGridLayout(marco);
    txtConsecutivo = llave(marco, "txtConsecutivo", 9, "Consecutivo asignado por compras a la solicitud");
    txtGRUPO = llave(marco, "txtGRUPO", 4, "Grupo de la solicitud de cotización");
    txtNUMERO = llave(marco, "txtNUMERO", 2, "Número de la cotización dentro del grupo (proveedor)");
    txtFechaElab =
        NuevaCaja(marco, QStringLiteral("txtFechaElab"),
                  {.largo = 10, .ancho = 100, .pista = QStringLiteral("Fecha de elaboración de la orden, DD/MM/AAAA")});
    lblObsCuadro = new QLabel(marco);
    lblObsCuadro->setObjectName(QStringLiteral("lblObsCuadro"));
    lblObsCuadro->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    FilaRotulada(g, marco, 0,
                 {"Consecutivo compras", txtConsecutivo, "Grupo", txtGRUPO, "Número", txtNUMERO, "Fecha elaboración",
                  txtFechaElab});
    g->addWidget(lblObsCuadro, 1, 0, 1, 9);
    g->setColumnStretch(8, 1);
    arriba()->addWidget(marco);

    btnOTRO = new chameleonButton(QStringLiteral("&Otra"), this);
    btnOTRO->setObjectName(QStringLiteral("btnOTRO"));
    BtnImpSolChe = new chameleonButton(QStringLiteral("Solicitud de &cheque"), this);
    BtnImpSolChe->setObjectName(QStringLiteral("BtnImpSolChe"));
    agregaBoton(BtnImpSolChe);
    agregaBoton(btnOTRO);
    // The window starts with only the first key open. The group opens once the purchasing number
    // is accepted, the number once the group is accepted, and the buttons once a quotation is
    // loaded, so a search cannot start from half-entered keys.
    btnOTRO->setEnabled(false);
    BtnImpSolChe->setEnabled(false);
    txtGRUPO->setEnabled(false);
    txtNUMERO->setEnabled(false);
    FG->setEditable(true);

    // Moving the focus is enough here: the GotFocus handler of txtConsecutivo does the clearing
    // through Restaura.
    connect(btnOTRO, &chameleonButton::Click, this, [this] { MenuModulo::PonFoco(txtConsecutivo, true); });
    connect(BtnImpSolChe, &chameleonButton::Click, this, [this] { BtnImpSolChe_Click(); });
    // textChanged also fires on setText, so the label follows a date put in by MuestraCotizacion
    // or btnIMPRIMIR_Click as well as a typed one.
    connect(txtFechaElab, &QLineEdit::textChanged, lblFechaELAB, &QLabel::setText);
    // Entering the first key means starting another quotation, so the window is emptied. The very
    // first visit is exempt because Restaura would wipe the date that alCargar has just put in
    // lblFechaELAB. Any code that sends the focus here after that also clears what is on screen.
    connect(txtConsecutivo, &sText::GotFocus, this, [this] {
        btnIMPRIMIR->setEnabled(false);
        btnOTRO->setEnabled(false);
        // Back from its own refused check the box keeps what was typed.
        if (!primerFoco_ && !devuelto_) Restaura();
        devuelto_ = false;
    });
    connect(txtConsecutivo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyEscape) {
            tecla = 0;
            close();
        }
    });
    // The outcome is kept in devuelto_ so that GotFocus can tell a box returned by its own check
    // from one the user came back to.
    connect(txtConsecutivo, &sText::Validar, this, [this](int, bool& cancelar) {
        consecutivoValidado(cancelar);
        devuelto_ = cancelar;
    });
    connect(txtConsecutivo, &sText::LostFocus, this, [this] { primerFoco_ = false; });
    connect(txtGRUPO, &sText::Validar, this, [this](int, bool& cancelar) {
        // At this point focusWidget is the control the user is heading for. Going to btnSALIR
        // skips the check, so the window can be left with an unfinished or wrong key.
        if (QApplication::focusWidget() == btnSALIR) return;
        cancelar = !OrdenCompra::ValidaGrupo(MenuModulo::ValLargo(txtConsecutivo->text()),
                                             MenuModulo::ValLargo(txtGRUPO->text()));
        if (cancelar) return;
        txtNUMERO->setEnabled(true);
        // txtNUMERO was still disabled when the user left the group, so the focus went past it and
        // has to be brought back.
        if (QApplication::focusWidget() != txtNUMERO) MenuModulo::PonFoco(txtNUMERO, true);
    });
    connect(txtNUMERO, &sText::Validar, this, [this](int, bool& cancelar) {
        // sinBusqueda_ tells the LostFocus handler below whether to search. It is lowered on each
        // validation and raised again when the user is leaving, pressed Esc or named a cancelled
        // quotation.
        sinBusqueda_ = false;
        if (QApplication::focusWidget() == btnSALIR || txtNUMERO->UltimaTecla() == vbKeyEscape) {
            sinBusqueda_ = true;
            return;
        }
        switch (OrdenCompra::ValidaNumero(MenuModulo::ValLargo(txtConsecutivo->text()),
                                          MenuModulo::ValLargo(txtGRUPO->text()),
                                          MenuModulo::ValLargo(txtNUMERO->text()))) {
        case OrdenCompra::Numero::Valido:
            break;
        case OrdenCompra::Numero::NoExiste:
            cancelar = true;
            break;
        // A cancelled quotation does not hold the user in this box: the focus returns to the first
        // key, which empties the window, and the raised flag stops a search with the cleared keys.
        case OrdenCompra::Numero::Cancelada:
            sinBusqueda_ = true;
            MenuModulo::PonFoco(txtConsecutivo, true);
            break;
        }
    });
    connect(txtNUMERO, &sText::LostFocus, this, [this] {
        if (sinBusqueda_ || txtNUMERO->UltimaTecla() == vbKeyEscape) return;
        sinBusqueda_ = true; // one search per leaving
        txtNumero_LostFocus();
    });
    // Only column 2 of the loaded lines can be edited. With 3 lines loaded, an edit in row 4 is
    // refused and the focus goes to the print button, while an edit in row 2, column 5 is refused
    // and moves to column 2 of that row.
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int fila, int columna, bool& cancelar) {
        if (fila > lineasCargadas_) {
            cancelar = true;
            MenuModulo::PonFoco(btnIMPRIMIR, true);
        } else if (columna != 2) {
            cancelar = true;
            FG->setCol(2);
        }
    });
    connect(FG, &FlexGrid::AfterEdit, this, [this](int fila, int columna) { cantidadEditada(fila, columna); });
    // The quantity is the only column the user reaches; Enter goes down a row, Esc up one.
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int, int, int fila, int columna) {
        // The test also stops a change raised by Select itself from selecting again.
        if (columna != 2) FG->Select(fila, 2);
    });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        const int fila = FG->Row();
        if (tecla == vbKeyReturn) {
            tecla = 0;
            // Enter on the last row adds one first, so that the row selected next exists: with 5
            // rows and the cursor on row 4, the grid grows to 6 and row 5 is selected.
            if (fila >= FG->Rows() - 1) FG->setRows(FG->Rows() + 1);
            FG->Select(fila + 1, 2);
        } else if (tecla == vbKeyEscape) {
            tecla = 0;
            // Row 0 is never selected from here, so Esc on row 1 stays where it is.
            if (fila > 1) FG->Select(fila - 1, 2);
        }
    });
}

// Gives 0 while the order has no request, 1 when tipo1 is 1, and 2 for any other tipo1. The
// request is tested first, so tipo1 is ignored when solicitud is 0.
int SOrdenCOMPRA::indiceTipoSolicitud() const
{
    if (orden_.solicitud <= 0) return 0;
    return orden_.tipo1 == 1 ? 1 : 2;
}

// The date goes in before the focus moves. primerFoco_ is still true then, so the GotFocus handler
// leaves the label alone.
void SOrdenCOMPRA::alCargar()
{
    lblFechaELAB->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    MenuModulo::PonFoco(txtConsecutivo, true);
}

// Refusal leaves cancelar true, which keeps the user in the box with the typed text. Numbers below
// 1 are stopped here with a message and never reach OrdenCompra::ValidaConsecutivo.
void SOrdenCOMPRA::consecutivoValidado(bool& cancelar)
{
    if (QApplication::focusWidget() == btnSALIR) return;
    const qint32 consecutivo = MenuModulo::ValLargo(txtConsecutivo->text());
    if (consecutivo < 1) {
        MsgBox(QStringLiteral("Debe de especificar el número CONSECUTIVO ASIGNADO POR COMPRAS..."), vbInformation,
               QStringLiteral("COMPRAS"));
        cancelar = true;
        return;
    }
    cancelar = !OrdenCompra::ValidaConsecutivo(consecutivo);
    if (cancelar) return;
    // The group box opens, and the focus, which found it closed, goes on to it.
    txtGRUPO->setEnabled(true);
    if (QApplication::focusWidget() != txtGRUPO) MenuModulo::PonFoco(txtGRUPO, true);
}

void SOrdenCOMPRA::Restaura()
{
    // While cargando_ is set, cantidadEditada ignores changes in the grid.
    cargando_ = true;
    orden_ = OrdenCompra::Orden{};
    // A fresh Orden replaces every field, so the quotation type this window works with has to be
    // set again.
    orden_.tipo = OrdenCompra::Tipo::Cotizacion;
    for (sText* t : {txtConsecutivo, txtGRUPO, txtNUMERO})
        t->clear();
    txtGRUPO->setEnabled(false);
    txtNUMERO->setEnabled(false);
    FG->setEnabled(false);
    btnIMPRIMIR->setEnabled(false);
    btnOTRO->setEnabled(false);
    BtnImpSolChe->setEnabled(false);
    limpiaEtiquetas();
    lblObsCuadro->clear();
    lblFechaELAB->clear();
    txtFechaElab->clear();
    txtAlmacen->setEnabled(true);
    Option1.at(2)->setChecked(true);
    Option2[1]->setChecked(true);
    LimpiaRenglones();
}

void SOrdenCOMPRA::txtNumero_LostFocus()
{
    MuestraCotizacion(MenuModulo::ValLargo(txtConsecutivo->text()), MenuModulo::ValLargo(txtGRUPO->text()),
                      MenuModulo::ValLargo(txtNUMERO->text()));
}

// Lines of the previous quotation are removed and the grid is closed before the search, so a
// quotation that is not found leaves an empty, locked grid. CargaCotizacion fills orden_, and what
// is shown afterwards is read from there.
void SOrdenCOMPRA::MuestraCotizacion(qint32 consecutivo, qint32 grupo, qint32 numero)
{
    LimpiaRenglones();
    FG->setEnabled(false);
    const OrdenCompra::Carga carga = OrdenCompra::CargaCotizacion(orden_, consecutivo, grupo, numero);
    if (carga.estado == OrdenCompra::Carga::NoEncontrada) return;
    muestraOrden();
    txtFechaElab->setText(orden_.fechaElaboracion);
    lblObsCuadro->setText(orden_.obseCuadro);
    // The row is at least 1, to stay off row 0: no loaded lines gives row 1, and 4 lines give row
    // 4.
    FG->setRow(std::max(1, lineasCargadas_));
    switch (carga.estado) {
    case OrdenCompra::Carga::Cargada:
        // Quantities can change only while the order is new. The cheque request is the opposite:
        // it opens only for an order that already exists.
        FG->setEnabled(orden_.nueva);
        BtnImpSolChe->setEnabled(!orden_.nueva);
        btnIMPRIMIR->setEnabled(true);
        btnOTRO->setEnabled(true);
        MenuModulo::PonFoco(btnIMPRIMIR, true);
        break;
    // Nothing can be printed without prices. Sending the focus to the first key runs its GotFocus
    // handler, which empties the window for another quotation; the default case ends the same way.
    case OrdenCompra::Carga::SinPrecios:
        btnIMPRIMIR->setEnabled(false);
        MenuModulo::PonFoco(txtConsecutivo, true);
        break;
    default:
        MenuModulo::PonFoco(txtConsecutivo, true);
        break;
    }
}

// Reached from cantidadEditada when the edited quantities leave the order without a total. The
// final focus change also discards the loaded quotation through Restaura.
void SOrdenCOMPRA::sinPrecios()
{
    btnIMPRIMIR->setEnabled(false);
    MsgBox(QStringLiteral("No se han registrado los PRECIOS en la solicitud de cotización, NO SE PUEDE IMPRIMIR LA "
                          "ORDEN DE COMPRA..."),
           vbCritical, QStringLiteral("ERROR"));
    MenuModulo::PonFoco(txtConsecutivo, true);
}

// Grid row n is renglones[n - 1], since row 0 is not a line; the guard keeps that index inside the
// list. With 10 quoted, 10 or 7 is accepted, while 11 brings the message and column 13's text is
// put back, leaving the stored quantity and the totals untouched.
void SOrdenCOMPRA::cantidadEditada(int fila, int columna)
{
    if (cargando_ || columna != 2 || fila < 1 || fila > orden_.renglones.size()) return;
    OrdenCompra::Renglon& r = orden_.renglones[fila - 1];
    const Decimal cantidad = GLOBALES::ValorMoneda(FG->TextMatrix(fila, 2));
    if (cantidad > r.cantidadCotizada) {
        MsgBox(QStringLiteral("La CANTIDAD no debe de ser mayor a la solicitada...") + FG->TextMatrix(fila, 13),
               vbCritical, QStringLiteral("ERROR"));
        FG->setTextMatrix(fila, 2, FG->TextMatrix(fila, 13));
        FG->setCol(2);
        FG->setFocus();
        return;
    }
    // The line must hold the new quantity before the totals are worked out again, because the test
    // that follows reads the fresh sum.
    r.cantidad = cantidad;
    CalculaTotales();
    // A sum below one thousandth counts as no price at all: 0.00 goes to sinPrecios, while 0.01
    // does not.
    if (orden_.totales.sumaTotales < Decimal::fromRaw(Decimal::unit() / 1000)) sinPrecios();
}

// The date box is copied into orden_ before the base class issues the order, and copied back
// afterwards in case the base changed it. btnOTRO stays closed meanwhile, so another quotation
// cannot be started from it halfway.
OrdenCompra::Emision SOrdenCOMPRA::btnIMPRIMIR_Click()
{
    orden_.fechaElaboracion = txtFechaElab->text().trimmed();
    btnOTRO->setEnabled(false);
    const OrdenCompra::Emision r = VentanaOrdenCompra::btnIMPRIMIR_Click();
    txtFechaElab->setText(orden_.fechaElaboracion);
    switch (r.estado) {
    case OrdenCompra::Emision::Limpiar:
        Restaura();
        break;
    // Once the order is issued or printed again, its cheque request can be asked for, just as when
    // an existing order is loaded.
    case OrdenCompra::Emision::Emitida:
    case OrdenCompra::Emision::Reimpresa:
        btnOTRO->setEnabled(true);
        BtnImpSolChe->setEnabled(true);
        break;
    // Any other outcome keeps the quotation on screen and leaves the cheque button as it was, so
    // the user can retry or go on to another.
    default:
        btnOTRO->setEnabled(true);
        break;
    }
    return r;
}

} // namespace talvero
