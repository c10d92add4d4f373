// MantProveedores: the supplier window, "Mantenimiento a Proveedores" (menu MantProv1): the
// supplier's data and contact on page 0, payment terms and discounts on page 1, chosen by the
// tabs BTNX; the record toolbar; the supplier lookup (btnPROVEEDOR); the account in segment
// boxes with the accounting link. The rules are the logic's (catalogs/proveedores.h): the
// window copies its controls into it before each step and shows it afterwards.
//
// The quotation request registers a missing supplier through AltaDesdeCotizacion(key): the
// window opens (or comes up) with that key, finds it or prepares it as new, and keeps doing so
// at each activation until the quotation request clears SWDandoAltaProv.
#pragma once

#include "catalogs/proveedores.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace talvero {

class BtnBarra;
class RmFrame;
class chameleonButton;
class sText;

class MantProveedores : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool SWDandoAltaProv READ SWDandoAltaProv WRITE setSWDandoAltaProv)

public:
    explicit MantProveedores(QWidget* parent = nullptr);

    Proveedores& logica() { return logica_; }

    // The hand-over of the quotation request: opens the window with the key to register.
    static MantProveedores* AltaDesdeCotizacion(int clave);
    bool SWDandoAltaProv() const { return logica_.dandoAltaProv; }
    void setSWDandoAltaProv(bool activo) { logica_.dandoAltaProv = activo; }
    // The activation step (run by each activation of the window).
    void Activa();
    // The supplier lookup of btnPROVEEDOR.
    void BuscaProveedor();
    void SeleccionaPagina(int pagina);

    // The controls, by the original's names and indexes.
    QList<sText*> rtxtbox1;          // 0 .. 33
    QList<sText*> RtxtBox2;          // 0 .. 7
    QList<sText*> combo1;            // the three lists: type, group, state
    QList<QRadioButton*> Option1;    // Local, Nacional, Extranjero
    QRadioButton* Option2 = nullptr; // Contado
    QRadioButton* Option3 = nullptr; // Crédito
    QList<QLineEdit*> txtCuentaContable;
    QList<RmFrame*> BTNX;
    QLabel* lblCuenta = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* TOTALREG = nullptr;
    QLabel* MensajeALTA = nullptr;
    QLabel* lblClaveProveedor = nullptr;
    QLabel* lblNombreProveeor = nullptr;
    chameleonButton* btnPROVEEDOR = nullptr;
    BtnBarra* BtnBarra1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construye();
    QWidget* paginaDatos();
    QWidget* paginaTerminos();
    void conecta();
    void lee();
    void muestra();
    void muestraBarra();
    void aplicaFoco();
    void paso(void (Proveedores::*accion)());
    void creaSegmentos();
    void buscaCuenta();
    QWidget* control(int foco) const;

    Proveedores logica_;
    QStackedWidget* paginas_ = nullptr;
    QWidget* zonaCuenta_ = nullptr;
    QList<bool> segmentoEditado_;
    bool sincronizando_ = false;
    bool cargada_ = false;
    bool cierreAprobado_ = false;
    bool activando_ = false;
    bool inactivaPorDialogo_ = false;
};

} // namespace talvero
