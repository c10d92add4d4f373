// The frame of the four windows that follow an issued purchase order (SCancOrdenCOMPRA,
// SCancOrdenCOMPRAProd, SFechaLiberacionOC, SDefineOCPagada): the order-number box with the
// order's date and quotation, the request's labels and kind, the order's kind, delivery
// warehouse and supplier, the lines grid in the window's layout, the totals, a place for the
// window's own boxes and its buttons. The order is checked and shown by SeguimientoOrden
// (purchasing/seguimientoorden.h) as the window's Perfil says; each window adds what it does with
// it once shown.
#pragma once

#include "purchasing/seguimientoorden.h"

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

class VentanaSeguimiento : public QWidget {
    Q_OBJECT

public:
    const SeguimientoOrden::Vista& vista() const { return vista_; }

    QLabel* Encabezado = nullptr;
    sText* txtOrdenCompra = nullptr;       // the line cancellation's txtFolioORDEN
    QLabel* lblFechaOrdenCompra = nullptr; // the line cancellation's lblFechaELAB
    sText* txtConsecutivo = nullptr;
    sText* txtGRUPO = nullptr;
    sText* txtNUMERO = nullptr;
    QLabel* lblCotizacion = nullptr;
    QLabel* lblFolioSol = nullptr;
    QLabel* lblFechaSol = nullptr;
    QLabel* lblPersonaSol = nullptr;
    QLabel* lblDIRECCION = nullptr;
    QLabel* lblUsoEn = nullptr;
    QList<QRadioButton*> Option1; // 1 to 5, index 0 unused
    QRadioButton* Option2[3] = {};
    sText* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    QLabel* lblProveedor = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSubTOTAL = nullptr;
    QLabel* lblImpuesto = nullptr;
    QLabel* lblTOTAL = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // Empties the window (LimpiaForma); the order-number box keeps its text unless asked.
    void LimpiaForma(bool conFolio = false);

protected:
    VentanaSeguimiento(SeguimientoOrden::Ventana ventana, QWidget* parent);

    // Where a window puts its own boxes (between the order's data and the grid), and its
    // buttons (before Salir).
    QVBoxLayout* propios() const { return propios_; }
    // Under the grid: the boxes a window fills after working on the lines.
    QVBoxLayout* bajoRejilla() const { return bajoRejilla_; }
    // The Tab order as the screen shows it: the order-number box, the window's own controls in
    // the order given, then Salir.
    void ordenTab(const QList<QWidget*>& propios);
    // The focus to a control once the current focus move is over (a shown order's first box).
    void enfoca(QWidget* control);
    chameleonButton* agregaBoton(const QString& texto, const char* nombre);

    // The order was checked and shown and the window may work on it.
    virtual void alMostrar() = 0;
    // The order was shown but the window cannot work on it (told already).
    virtual void alRechazar();
    // What the window empties of its own (LimpiaForma).
    virtual void alLimpiar() {}
    // The window's action buttons, disabled while the order-number box has the focus.
    virtual void habilitaAcciones(bool habilitadas) = 0;

    // The totals again, after the lines' figures changed.
    void muestraTotales();
    // The grid's figures of one line again.
    void muestraRenglon(int indice);
    // The focus back to the order-number box for another order.
    void otraOrden(bool vaciaFolio);

    SeguimientoOrden::Vista vista_;
    bool cargando_ = false;

private:
    void validaFolio(bool& cancelar);
    void muestraOrden();
    void muestraRenglones();
    void preparaRejilla();
    void construyeOrden(QVBoxLayout* todo, bool productos);
    void construyeSolicitud(QVBoxLayout* todo);
    void construyeDatos(QVBoxLayout* todo);
    void construyePie(QVBoxLayout* todo);
    void conectaFolio();

    const SeguimientoOrden::Perfil& perfil_;
    bool primeraEntrada_ = true;
    QVBoxLayout* propios_ = nullptr;
    QVBoxLayout* bajoRejilla_ = nullptr;
    QHBoxLayout* botones_ = nullptr;
};

} // namespace talvero
