// The frame the three purchase-order windows share (SOrdenCOMPRA, SOrdenCOMPRAD, SReimprimeOC):
// the heading band, the request's labels, the order's type, date and delivery place, the lines
// grid, the totals with their cent arrows, the signature labels and the buttons. Each window
// adds its own key boxes on top and its own loading; the order it shows is one
// OrdenCompra::Orden (purchasing/ordencompra.h), which the loaders fill and the grid and boxes
// edit.
#pragma once

#include "purchasing/ordencompra.h"

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

// The layout chooser of an order's print (".ORD" layouts, "Impresión de ordenes de compra"),
// modal over `padre`: what an issue or a reprint asks before it prints.
void EligeFormatoOrden(QWidget* padre);

class VentanaOrdenCompra : public QWidget {
    Q_OBJECT

public:
    const OrdenCompra::Orden& orden() const { return orden_; }

    QLabel* Encabezado = nullptr;
    QLabel* lblFolioORDEN = nullptr;
    QLabel* lblFolioSol = nullptr;
    QLabel* lblFechaSol = nullptr;
    QLabel* lblUsoEn = nullptr;
    QLabel* lblPersonaSol = nullptr;
    QLabel* lblDireccion = nullptr;
    QLabel* lblProveedor = nullptr;
    QLabel* lblFechaELAB = nullptr;
    QLabel* lblAutorizo = nullptr;
    QLabel* lblDependencia = nullptr;
    QLabel* lblFirma1 = nullptr;
    QLabel* lblFirma2 = nullptr;
    QLabel* lblAlmacen = nullptr;
    QLabel* lblSubTOTAL = nullptr;
    QLabel* lblImpuesto = nullptr;
    QLabel* lblTotal = nullptr;
    // Option1: the kind of request (index 1 on); Option2(1) "Compra", Option2(2) "Trabajo".
    QList<QRadioButton*> Option1;
    QRadioButton* Option2[3] = {};
    sText* txtAlmacen = nullptr;
    QCheckBox* chkCargoDirecto = nullptr;
    FlexGrid* FG = nullptr;
    QToolButton* udSubTotalArriba = nullptr;
    QToolButton* udSubTotalAbajo = nullptr;
    QToolButton* udIVAArriba = nullptr;
    QToolButton* udIVAAbajo = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // The print button: issues a new order or prints the one issued again.
    virtual OrdenCompra::Emision btnIMPRIMIR_Click();
    // Recomputes the lines' amounts and the totals and shows them.
    void CalculaTotales();
    // The lines of the grid blanked.
    void LimpiaRenglones();

protected:
    // kinds: the captions of Option1 (index 1 on).
    VentanaOrdenCompra(OrdenCompra::Tipo tipo, const QStringList& tiposSolicitud, QWidget* parent);

    // Where a window puts its own boxes: a row above the request's labels.
    QVBoxLayout* arriba() const { return arriba_; }
    QGridLayout* datosOrden() const { return datosOrden_; }
    // Puts a button in the button row (before Salir).
    void agregaBoton(chameleonButton* boton);

    // Shows the order held (labels, options, lines, totals).
    void muestraOrden();
    void muestraRenglones();
    void muestraTotales();
    // The boxes the user changes, back into the order.
    void leeVentana();
    // The window's labels and boxes emptied.
    void limpiaEtiquetas();
    // What the issue asks of the window: the dialog and the layout chooser.
    OrdenCompra::Interaccion interaccion();
    // The grid column of a line's account (the others follow it).
    virtual int columnaCuenta() const = 0;
    // The option of the request's kind.
    virtual int indiceTipoSolicitud() const = 0;
    // What a window does when it first shows, after the frame has centred it and made Enter and
    // Esc move like Tab and Shift+Tab.
    virtual void alCargar() {}

    OrdenCompra::Orden orden_;
    int lineasCargadas_ = 0;
    bool cargando_ = false;

private:
    void construyeOrden(QVBoxLayout* todo);
    void construyeRenglones(QVBoxLayout* todo);
    void construyePie(QVBoxLayout* todo);
    void construyeBotones(QVBoxLayout* todo);
    void conecta();
    QGridLayout* construyeTotales();
    void ajustaTotal(bool subtotal, int sentido);
    QVBoxLayout* arriba_ = nullptr;
    QGridLayout* datosOrden_ = nullptr;
    QHBoxLayout* botones_ = nullptr;
};

} // namespace talvero
