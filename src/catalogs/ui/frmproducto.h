// frmPRODUCTO: the product record window, "Mantenimiento a PRODUCTOS" (menu Productos1). One
// product at a time in labelled boxes, its classification levels, units, taxes, currency,
// grouper, supplier, stock limits and (with the accounting link) its account as one box per
// segment of the account mask; the record toolbar moves, adds, changes, saves and deletes.
// The window holds no rule: its boxes are copied into Producto (catalogs/producto.h) before
// each event and shown again after it.
//
// The purchase receipt hands a product code over with AbreProductoConCodigo: the window opens
// (or comes to the front) with that code in its code box, and leaving the box reads it or
// starts a new product with it.
#pragma once

#include "catalogs/producto.h"
#include "controls/ui/cajaspantalla.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGridLayout;

namespace talvero {

class BtnBarra;
class sText;

class frmPRODUCTO : public QWidget {
    Q_OBJECT

public:
    explicit frmPRODUCTO(QWidget* parent = nullptr);
    ~frmPRODUCTO() override;

    Producto& producto() { return producto_; }

    // The hand-over of a code (the purchase receipt's): written into the code box, which gets
    // the focus; the window shows as it stands.
    void RecibeCodigo(const QString& codigo);
    // The product lookup of the code box (F2 or F3).
    void LocalizaProducto();

    // Controls, named as the window names them.
    sText *RtxtPRD_Codigo, *RtxtPRD_Descripcion, *RtxtTIP_Clave, *RtxtPRD_UnidadCompra, *RtxtPRD_UnidadVenta,
        *RtxtPRD_UnidadEXC, *RtxtPRD_Factor, *rtxtTIM_Clave, *RtxtPRD_TipoCosteo, *RtxtAGP_Clave, *RtxtPRO_Clave,
        *RtxtPRD_CodigoProveedor, *RtxtPRD_CodigoAlterno, *RtxtPRD_Ubicacion, *RtxtFechaAlta, *TxtPRD_Observaciones;
    QList<sText*> RtxtTII_Clave; // (0), (1)
    QList<sText*> RtxtNivel;     // RtxtLIN_Clave, RtxtSLI_Clave, RtxtSSL_Clave, RtxtSSS_Clave
    QList<QCheckBox*> chkNivel;  // chkPRD_UsaLINEA ... chkPRD_UsaSSSLinea
    QList<QLabel*> lblNivel;     // lbl(1) ... lbl(4)
    QList<QLabel*> lblNivelDescripcion;
    QList<sText*> MaxReoMin; // (0) maximum, (1) reorder point, (2) minimum
    QList<QLineEdit*> txtCuentaContable;
    QCheckBox *chkPRD_UsaTipo, *chkACTIVO;
    QRadioButton *OptProducto, *OptServicio, *rdoMultiplicar, *rdoDividir, *rdoNada;
    QLabel *lblTIP_Descripcion, *lblUNI_DescripcionCompra, *lblUNI_DescripcionVenta, *lblTIM_Descripcion,
        *LblAGP_Descripcion, *lblPRO_Nombre, *lblObservaciones, *lblCuenta, *MensajeALTA, *TotalREG, *letrero1;
    QList<QLabel*> lblTII_Descripcion;
    BtnBarra* BtnBarra1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The dialogs (tests answer them themselves): the product chosen, the account chosen.
    virtual QString EligeProducto();
    virtual QString EligeCuenta();

private:
    void construye();
    void construyeEncabezado(QGridLayout* g, int& r);
    void construyeClasificacion(QGridLayout* g, int& r);
    void construyeUnidades(QGridLayout* g, int& r);
    void construyeImpuestos(QGridLayout* g, int& r);
    void construyeDatos(QGridLayout* g, int& r);
    void preparaCajas();
    void conecta();
    void conectaCodigo();
    void conectaNiveles();
    void conectaClaves();
    void conectaCambios();
    void conectaBarra();
    void construyeCuentas();
    // The boxes that show one text of the screen's copy as it stands and give it back as typed.
    CajasDe<PantallaProducto> cajasDeTexto() const;
    void leePantalla();
    void muestraPantalla();
    // Runs one event of the logic between the two copies, then applies its focus and close.
    template <typename F> void evento(F&& paso);
    bool valida(bool (Producto::*paso)());
    QWidget* control(const QString& nombre) const;

    Producto producto_;
    bool cargada_ = false;
    bool cerrando_ = false;
    bool mostrando_ = false;
    QGridLayout* rejilla_ = nullptr;
};

// Opens the product window (or brings it up) with `codigo` in its code box.
void AbreProductoConCodigo(const QString& codigo);

} // namespace talvero
