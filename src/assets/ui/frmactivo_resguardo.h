// The custody transfer window frmActivo_Resguardo ("Manteminiento Resguardos", menu Act51): a
// record found by number, its assets (all chosen, or some), its holders, new holders and their
// unit, and the save that moves the chosen assets to a new number. The rules are
// assets/resguardo.h (TransferenciaResguardo); this window shows its state and passes keys on.
#pragma once

#include "assets/resguardo.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmActivo_Resguardo : public QWidget {
    Q_OBJECT
public:
    explicit frmActivo_Resguardo(QWidget* parent = nullptr);

    // Loads a record as if its number had been typed (the asset window calls it).
    Q_INVOKABLE void VerResguardo(qint32 resguardo);

    sText* txtDato0 = nullptr;  // the record's number
    QLabel* txtDato1 = nullptr; // today
    sText* txtDato6 = nullptr;  // the new number
    QLabel* lblactivos14 = nullptr;
    chameleonButton* btnBuscar = nullptr;
    FlexGrid* FGActivos = nullptr;
    QCheckBox* chkSelActivos = nullptr;
    FlexGrid* FGResp = nullptr;
    FlexGrid* FGNvoResp = nullptr;
    sText* txtClaveResp = nullptr;
    QLabel* lblNombreResp = nullptr;
    chameleonButton* btnAsignar = nullptr;
    chameleonButton* btnQuita = nullptr;
    sText* txtClaveDire = nullptr;
    QLabel* lblNomTitDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnSalir = nullptr;

    Resguardos::TransferenciaResguardo& Logica() { return t_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void construye();
    void conecta();
    void muestra();
    void CargaResguardo();
    void BuscaResguardo();
    void ConsultaResguardos();
    void Asigna();
    void Quita();
    void Guarda();
    void LimpiaResguardo();
    void filtraDepartamento();
    void filtraResponsable();
    void sale();

    Resguardos::TransferenciaResguardo t_;
    bool sinEventos_ = false;
};

} // namespace talvero
