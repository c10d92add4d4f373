// CorvifrmReporteGastos: the window "Reporte de Gastos" (menu REPGASTOS).
// CorvifrmObrasXContratoReporte: the window "Reporte de Obras por Contrato" (menu OBRCONTRATOREP).
// CorvifrmObrasXContratoPttoAutorizado: the window "Reporte de  Presupuesto Autorizado" (menu PPTOAUT).
// CorvifrmObrasXContratoInversion: the window "Reporte de Inversion" (menu INVERSION).
// The four works report windows: the works-by-contract, investment and authorised-budget reports
// over one filter frame (MarcoFiltrosObra), and the expense report. Each reads its boxes into the
// logic's filters (contracts/obras_reportes.h, contracts/obras_gastos.h) and runs it; the rules
// of a run live there.
#pragma once

#include "contracts/obras_gastos.h"
#include "controls/ui/ventanapaso.h"

#include <QGroupBox>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;
class sText;

// The filters of the works reports: account levels 1 to 3 ("Obra:"), residence and program,
// contract, investment type, fund, works number, authorisation letter and contractor; with
// `supervision` the "Solo Supervisión" tick and the report date too.
class MarcoFiltrosObra : public QGroupBox {
    Q_OBJECT
public:
    MarcoFiltrosObra(bool supervision, QWidget* parent);

    std::array<sText*, 3> txtCuenta{};
    std::array<sText*, 2> txtCCosto{};
    QLabel *lblCuenta = nullptr, *lblResidencia = nullptr, *lblPrograma = nullptr;
    sText *TxtContrato = nullptr, *TxtTipoInversion = nullptr, *TxtFondo = nullptr, *TxtNumeroObra = nullptr,
          *TxtOficioAutorizacion = nullptr, *TxtContratista = nullptr;
    QCheckBox* CheckSupervision = nullptr;
    sText* TxtFechaReporte = nullptr;

    Obras::FiltrosReporte Filtros() const;
    // After a run: the account, cost-centre and contract boxes and the names empty again.
    void Limpia();

private:
    void aceptaCuenta(int i);
    void aceptaCCosto(int i);
    bool acoplada_ = false;
};

class VentanaReporteObra : public VentanaPaso {
    Q_OBJECT
public:
    VentanaReporteObra(Obras::ReporteObra reporte, const QString& nombre, const QString& titulo, QWidget* parent);

    MarcoFiltrosObra* marco = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    Obras::ResultadoReporte btnIMPRIMIR_Click();

protected:
    void abre() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Obras::ReporteObra reporte_;
};

class CorvifrmObrasXContratoReporte : public VentanaReporteObra {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContratoReporte(QWidget* parent = nullptr);
};

class CorvifrmObrasXContratoInversion : public VentanaReporteObra {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContratoInversion(QWidget* parent = nullptr);
};

class CorvifrmObrasXContratoPttoAutorizado : public VentanaReporteObra {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContratoPttoAutorizado(QWidget* parent = nullptr);
};

// "Reporte de Gastos": account and cost centre typed segment by segment, the works data of the
// heading, and the workbook.
class CorvifrmReporteGastos : public VentanaPaso {
    Q_OBJECT
public:
    explicit CorvifrmReporteGastos(QWidget* parent = nullptr);

    QList<QLineEdit*> txtCuenta, txtCCosto;
    QLabel *lblCuenta = nullptr, *lblCCosto = nullptr;
    sText *TxtAcuerdo = nullptr, *TxtTipodeInversion = nullptr, *TxtOficiodeAutorizacion = nullptr;
    sText *txtFechaIni = nullptr, *txtFechaFin = nullptr, *txtFechaIniRep = nullptr, *txtFechaFinRep = nullptr;
    sText *txtMinistrado = nullptr, *txtFechaImp = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    Obras::DatosGastos Datos() const;
    Obras::ResultadoReporte btnIMPRIMIR_Click();

protected:
    void abre() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aceptaSegmento(int tipo, int i);
};

} // namespace talvero
