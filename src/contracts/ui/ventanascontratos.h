// frmContratosRep: the window "Reporte de Contratos" (menu CONTRATOSREP).
// frmContratos: the window "Registro de Contratos" (menu REGCONTRATOS).
// corvifrmobrasxcontratotipos: the window "Mantenimiento de Tipos de Inversion y Fondos" (menu TIPOINVERSION).
// The windows of the supplier contracts and of the works' investment types: the investment
// types and funds (corvifrmobrasxcontratotipos), the supplier contract (frmContratos) and its
// report (frmContratosRep). Every rule is the logic's (contracts/tiposinversion.h,
// contracts/contratos.h, contracts/contratos_reporte.h): a window copies its boxes and grids into
// the logic's `pantalla`, runs the step, shows `pantalla` again and moves the focus where the
// step says.
#pragma once

#include "contracts/contratos.h"
#include "contracts/contratos_reporte.h"
#include "contracts/tiposinversion.h"
#include "controls/ui/ventanapaso.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QTabWidget;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

// "Mantenimiento de Tipos de Inversion y Fondos" (menu TIPOINVERSION).
class corvifrmobrasxcontratotipos : public VentanaPaso {
    Q_OBJECT
public:
    explicit corvifrmobrasxcontratotipos(QWidget* parent = nullptr);
    Obras::TiposInversion& Logica() { return logica_; }
    bool CargarDatos(int clave);
    QSize sizeHint() const override { return {620, 400}; }

    sText* txtClaveInversion = nullptr;
    sText* txtNombreInversion = nullptr;
    sText* TxtFondo = nullptr;
    FlexGrid* FG = nullptr;
    chameleonButton* BtnGrabar = nullptr;
    chameleonButton* BtnSalir = nullptr;

protected:
    void abre() override;
    void lee() override;
    void muestra() override;

private:
    Obras::TiposInversion logica_;
};

// "Registro de Contratos" (menu REGCONTRATOS).
class frmContratos : public VentanaPaso {
    Q_OBJECT
public:
    explicit frmContratos(QWidget* parent = nullptr);
    Contratos::Registro& Logica() { return logica_; }
    QSize sizeHint() const override { return {940, 600}; }

    sText *txtFolio = nullptr, *txtFecha = nullptr, *txtProveedor = nullptr, *txtObservaciones = nullptr,
          *txtFechaLib = nullptr;
    QLabel *lblProveedor = nullptr, *lblTotal = nullptr, *lblNuevo = nullptr;
    QCheckBox *chkProducto = nullptr, *chkMonto = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    FlexGrid *fgSMS = nullptr, *fgProductos = nullptr, *fgCentrosCostos = nullptr;
    chameleonButton *btnGenerarDetalle = nullptr, *btnGrabar = nullptr, *btnCancelar = nullptr, *btnNuevo = nullptr,
                    *btnSalir = nullptr;

protected:
    void abre() override;
    void lee() override;
    void muestra() override;

private:
    void enfoca();
    void conectaDetalle(FlexGrid* grid, bool productos);
    void creaCajas();
    void creaRejillas();
    QGridLayout* disponeDatos();
    void disponePestanas();
    void conectaCajas();
    void conectaSolicitudes();
    void siguienteEnDetalle(FlexGrid* grid, bool productos, int row, int col);
    void detalleEditado(FlexGrid* grid, bool productos, int row, int col);
    void teclaEnEdicionDeDetalle(FlexGrid* grid, bool productos, int row, int col, int& tecla);
    void teclaEnDetalle(FlexGrid* grid, bool productos, int& tecla);
    static void entraADetalle(FlexGrid* grid, bool productos, int row, int col);
    Contratos::Registro logica_;
    bool cargando_ = false;        // the window fills its grids: no edit handling
    bool importeRehusado_ = false; // the end of an edit refused a cost centre's amount just now
};

// "Reporte de Contratos" (menu CONTRATOSREP).
class frmContratosRep : public VentanaPaso {
    Q_OBJECT
public:
    explicit frmContratosRep(QWidget* parent = nullptr);
    Contratos::FiltrosReporte Filtros() const;
    Contratos::ResultadoReporte Imprime();
    QSize sizeHint() const override { return {640, 330}; }

    sText *txtFechaIni = nullptr, *txtFechaFin = nullptr, *txtProv = nullptr, *txtContrato = nullptr;
    QLabel* lblNomProv = nullptr;
    QCheckBox *chkProducto = nullptr, *chkMonto = nullptr, *chkResumen = nullptr, *chkDetalle = nullptr;
    chameleonButton *btnIMPRIMIR = nullptr, *btnSALIR = nullptr;

protected:
    void abre() override;
};

} // namespace talvero
