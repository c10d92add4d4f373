// frmActivo_Rep_Ubc: the window "Reporte de Situación de Activos" (menu frmActivo_Rep_Ubc).
// The movement report frmActivo_Rep_Mov (menu Act9): the recorded movements by dates, asset,
// inventory number and origin or destination unit, with their printout; and the situation report
// frmActivo_Rep_Ubc (its own menu entry): every asset with its holder, unit, custody number and
// location, filtered by unit, holder or asset, with its printout. The rules are
// assets/reportes_activos.h.
#pragma once

#include "assets/reportes_activos.h"
#include "assets/ui/ventana_movimientos_base.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace talvero {

class frmActivo_Rep_Mov : public VentanaActivosMov {
    Q_OBJECT
public:
    explicit frmActivo_Rep_Mov(QWidget* parent = nullptr);

    sText* txtClave = nullptr;
    chameleonButton* btnBuscaCLI = nullptr;
    sText* txtInven = nullptr;
    chameleonButton* btnBuscaINV = nullptr;
    QLineEdit* txtFecha[2] = {};
    sText* txtClaveDire[2] = {};
    sText* txtClaveDepa[2] = {};
    QLabel* lblNomTitDire[2] = {};
    QLabel* lblNomTitDepa[2] = {};
    chameleonButton* btnGenerar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    ReportesActivos::FiltroMovimientos Filtro() const;
    void PreparaGrid();
    void Genera();
    void Imprime();

protected:
    bool AlAbrir() override;
    void AlActivar() override;

private:
    void revisaFechas();
    QList<QStringList> renglones_;
};

class frmActivo_Rep_Ubc : public VentanaActivosMov {
    Q_OBJECT
public:
    explicit frmActivo_Rep_Ubc(QWidget* parent = nullptr);

    sText* txtUsuario = nullptr;      // sText1(2)
    QLineEdit* txtNombre = nullptr;   // sText1(3)
    sText* txtActivo = nullptr;       // sText1(4)
    QLabel* lblDescripcion = nullptr; // Label1(0)
    QLabel* lblF3 = nullptr;          // Label1(6)
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    QCheckBox* chkMovimientos = nullptr;     // Check1(0)
    chameleonButton* btnConsultar = nullptr; // sButton4
    chameleonButton* btnImprimir = nullptr;  // sButton1
    chameleonButton* btnSalir = nullptr;     // sButton2

    void PreparaGrid();
    void Consulta();
    void Imprime();

protected:
    bool AlAbrir() override;
    void AlActivar() override;

private:
    void buscaUsuario();
    void buscaActivo();
    QList<QStringList> renglones_;
    QString consulta_; // the heading of the last query's printout
};

} // namespace talvero
