// frmDatosEMPRESA, "Datos de la EMPRESA" (menu DATOSEMPRESA): the company's settings on seven
// tabs, with the accounting link, the posting accounts and lists, and the default
// organisational keys of consolidated requests. The window copies its controls into a
// DatosEmpresa::Registro and saves it through admin/datosempresa.h (every check first, then one
// transaction). It loads the record when it opens and after a save, never on a mere activation,
// so switching to another window keeps what the user typed; every control marks a change, and
// closing with a change asks to save (a save that fails keeps the window open).
#pragma once

#include "admin/datosempresa.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace talvero {

class CampoCuentaEmpresa;
class ListaCuentas;
class MarcoEnlaceContable;
class RejillaRetenciones;
class sText;

class frmDatosEMPRESA : public QWidget {
    Q_OBJECT

public:
    explicit frmDatosEMPRESA(QWidget* parent = nullptr);
    ~frmDatosEMPRESA() override;

    QSize sizeHint() const override { return {980, 640}; }

    // The load; false (and the window closes) when the company has no record.
    bool Carga();
    // The save button; true when the record was written.
    bool Guarda();
    // The close button: asks to save when something changed; a save that fails keeps it open.
    void Cierra();
    // The withholding account of grid row `RenCheck` (the grid's numbering: the first data row is
    // 2) exists in the chart of accounts (kind 1; kind 2 reads no column of this grid).
    bool ValidarSiExisteCuentaRet(int RenCheck, int tipo);

    bool Modificado() const { return modificado_; }
    bool ConEstructura() const { return conEstructura_; }

    QTabWidget* sTabStrip1 = nullptr;
    QPushButton* btnMODIFICAR = nullptr;
    QPushButton* btnGUARDAR = nullptr;
    QPushButton* btnCERRAR = nullptr;
    QList<sText*> RtxtDatosEMPRESA; // by index 0 to 16 (14 is the link's path, null slots 13 and 15)
    MarcoEnlaceContable* enlace = nullptr;
    QCheckBox* sCheck1[5] = {};
    QLineEdit* NombreLINSSS[5] = {};
    QLineEdit* txtNivelLinea[5] = {};
    QLabel* lblNivelLinea[5] = {};
    QCheckBox* TipoPRODUCTO[2] = {};
    QCheckBox* sCheckCambioPartida = nullptr;
    QCheckBox* CheckSoloCuenta = nullptr;
    QCheckBox* CheckCuentayCCosto2 = nullptr;
    QCheckBox* CheckMixto = nullptr;
    QCheckBox* chkMetas = nullptr;
    QRadioButton* optModoComparacionPresupuesto[3] = {};
    QRadioButton* optTrim[5] = {};
    QRadioButton* optTrimBlock[5] = {};
    QRadioButton* opt2Decimales = nullptr;
    QRadioButton* opt4Decimales = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveSubDire = nullptr;
    sText* txtClaveDepa = nullptr;
    sText* txtEntregarEn = nullptr;
    sText* txtParaUsarEn = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitSubDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    QTableWidget* fgRetenciones = nullptr;
    QTableWidget* fgRetencionesTraspasos = nullptr;
    QTableWidget* FGCuentas = nullptr;
    QTableWidget* FGCuentaNoValidar = nullptr;
    QList<CampoCuentaEmpresa*> cuentas; // the single account fields, txtCCADEFAS last

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Vinculo;
    QWidget* construyeGenerales();
    QWidget* construyeProductos();
    QWidget* construyeCuentasInventario();
    QWidget* construyePresupuestos();
    QWidget* construyeComportamiento();
    QWidget* construyePolizas();
    QWidget* construyePersonalizables();
    void construyeEtiquetasActivos(QGridLayout* g);
    void construyeNombresSolicitud(QGridLayout* g);
    void construyeConcentrado(QGridLayout* g);
    void construyeOtros(QGridLayout* g);
    void construyeCuentas();
    void construyeEstructura();
    void conectaCambios();

    void cambia();
    void aplicaNivel(int n, bool porClic);
    void saleNivel(int n, Qt::FocusReason razon);
    void aplicaTipoProducto(int cual);
    void aplicaValidacion(QCheckBox* marcada);
    void muestraNiveles();
    void saleDireccion();
    void saleSubDireccion();
    void saleDepartamento();
    // A key box entered empty offers the key the user last typed in it.
    void ofreceClave(sText* caja, const QString& clave);
    DatosEmpresa::Registro registro() const;
    void muestra(const DatosEmpresa::Registro& r);

    QList<Vinculo>* vinculos_ = nullptr;
    RejillaRetenciones* retenciones_ = nullptr;
    RejillaRetenciones* traspasos_ = nullptr;
    ListaCuentas* acopladas_ = nullptr;
    ListaCuentas* noValidar_ = nullptr;
    QLabel* lblCuentaRet = nullptr;
    QLabel* lblCuentaRetTraspasos = nullptr;
    DatosEmpresa::Registro cargado_;
    bool modificado_ = false;
    bool cargando_ = false;
    bool conEstructura_ = false;
    bool abierta_ = false;
    bool cerrando_ = false;
    // The click mark of the grouping levels: a click on a level box sets it, the first untick
    // after it clears it; an untick without it (a level box left unticked) sends the user back
    // to the first tab.
    bool clicNivel_ = false;
    bool aplicandoNivel_ = false;
    int teclaNivel_[5] = {}; // the last key pressed in each level box
};

} // namespace talvero
