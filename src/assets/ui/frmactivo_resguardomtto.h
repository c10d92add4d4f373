// frmActivo_ResguardoMttoCompartidos: the window "Alta de Resguardos" (menu Act54).
// The custody capture windows, both "Alta de Resguardos": the shared form
// frmActivo_ResguardoMttoCompartidos (menu Act54), whose record has any number of holders in a
// grid, and its personal mode frmActivo_ResguardoMtto (opened by name only), one holder in the
// key box that a loaded record keeps. Assets are added one by one and staged at once; the save
// gives them to the holders. The rules are assets/resguardo.h (CapturaResguardo).
#pragma once

#include "assets/resguardo.h"

#include <QWidget>

class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmActivo_ResguardoMttoCompartidos : public QWidget {
    Q_OBJECT
public:
    explicit frmActivo_ResguardoMttoCompartidos(QWidget* parent = nullptr)
        : frmActivo_ResguardoMttoCompartidos(true, parent)
    {
    }

    sText* txtResguardo = nullptr;
    sText* txtFecha = nullptr;
    QLabel* lblNuevo = nullptr;
    sText* txtClaveResp = nullptr;
    QLabel* lblPersonal = nullptr;
    QLabel* lblDireccion = nullptr;
    QLabel* lblDepartamento = nullptr;
    chameleonButton* btnAgregarResponsable = nullptr; // shared form only
    FlexGrid* FG = nullptr;                           // shared form only
    sText* txtActivo = nullptr;
    QLabel* lblDescActivo = nullptr;
    chameleonButton* btnAgregar = nullptr;
    FlexGrid* FGActivos = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGrabar = nullptr;
    chameleonButton* btnSalir = nullptr;

    QString DatosBITResguardo() const { return c_.DatosBITResguardo(); }
    Resguardos::CapturaResguardo& Logica() { return c_; }

protected:
    frmActivo_ResguardoMttoCompartidos(bool compartido, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construye();
    void conecta();
    void muestra();
    void MuestraResponsables();
    void limpiaCaptura();
    // The number typed differs from the record on screen; that record shown (Enter, leaving the
    // box, Grabar).
    bool numeroCambiado() const;
    void cambiaNumero();
    void nuevo();
    void agregaActivo();
    void agregaResponsable();
    void graba();
    void titularTecleado();
    bool fechaValida() const;

    Resguardos::CapturaResguardo c_;
    bool sinEventos_ = false;
    bool cerrada_ = false;
};

// The personal form: the same window with one holder.
class frmActivo_ResguardoMtto : public frmActivo_ResguardoMttoCompartidos {
    Q_OBJECT
public:
    explicit frmActivo_ResguardoMtto(QWidget* parent = nullptr) : frmActivo_ResguardoMttoCompartidos(false, parent) {}
};

} // namespace talvero
