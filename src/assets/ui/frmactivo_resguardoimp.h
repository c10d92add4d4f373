// frmActivo_ResguardoImp ("Impresión de Resguardos", menu Act52): a custody number typed or
// chosen with F3 loads the record's assets, use, directorate and department and holders
// (ImpresionResguardo::CargaResguardo); the remarks and history options and the name of who drew
// it up complete the printout (ImpresionResguardo::Imprime), which Imprimir allows only while
// that name is typed. Esc asks before closing; Salir closes.
#pragma once

#include "assets/impresion_resguardo.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmActivo_ResguardoImp : public QWidget {
    Q_OBJECT
public:
    explicit frmActivo_ResguardoImp(QWidget* parent = nullptr);

    sText* txtDato0 = nullptr; // the custody number
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    QLabel* lblFecha = nullptr;
    QRadioButton* Option1[3] = {};
    FlexGrid* FGActivos = nullptr;
    FlexGrid* FGResp = nullptr;
    QCheckBox* chkObs = nullptr;
    QCheckBox* chkHistorial = nullptr;
    sText* txtElaboro = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;
    chameleonButton* sButton3 = nullptr;

    // The number of the box: loads the record into the window (nothing for blank or 0).
    void CargaResguardo();
    void BuscaResguardo();
    void Imprime();

private:
    void limpia();
    void alVolver(QWidget* antes, QWidget* ahora);
    ImpresionResguardo::Resguardo resguardo_;
    QString numeroCargado_;
};

} // namespace talvero
