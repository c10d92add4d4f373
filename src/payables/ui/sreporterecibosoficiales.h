// SReporteRecibosOficiales, "Recibos Oficiales": prints the official receipts report
// (payables/reporterecibos.h) by state, dates, account and cost-centre segments, folios, payee
// and type, as a summary, with the budget lines or as a journal-entry support list. Enter moves
// to the next field; Esc goes back.
#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace talvero {

class SReporteRecibosOficiales : public QWidget {
    Q_OBJECT
public:
    explicit SReporteRecibosOficiales(QWidget* parent = nullptr);

    QCheckBox* Check1[4] = {}; // 1 Comprometidos, 2 Ejercidos, 3 Cancelados/Baja
    QLineEdit* txtFechaINI = nullptr;
    QLineEdit* txtFechaFIN = nullptr;
    QList<QLineEdit*> sTxtCuenta;
    QList<QLineEdit*> sTxtCentroCosto;
    QLineEdit* txtFolio = nullptr;
    QLineEdit* txtBeneficiario = nullptr;
    QComboBox* cboTipo = nullptr;
    QCheckBox* CheckDetalle = nullptr;
    QCheckBox* CheckSoporte = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QPushButton* btnSALIR = nullptr;

    void Imprimir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool imprimiendo_ = false;
};

} // namespace talvero
