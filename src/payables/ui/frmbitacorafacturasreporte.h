// frmBitacoraFacturasReporte, "Reporte de Facturas": prints the invoice log (payables/
// bitacorafacturas.h) by arrival and invoice dates, suppliers, invoices and state, sorted by
// invoice or by date. Enter moves to the next field and prints from the last; Esc goes back.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvero {

class frmBitacoraFacturasReporte : public QWidget {
    Q_OBJECT
public:
    explicit frmBitacoraFacturasReporte(QWidget* parent = nullptr);

    QLineEdit* txtFechaIni = nullptr;
    QLineEdit* txtFechaFin = nullptr;
    QLineEdit* txtFechaFacIni = nullptr;
    QLineEdit* txtFechaFacFin = nullptr;
    QLineEdit* txtProveedores = nullptr;
    QLineEdit* txtFacturas = nullptr;
    QComboBox* cboEstado = nullptr;
    QRadioButton* optFactura = nullptr;
    QRadioButton* optFecha = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QPushButton* btnSALIR = nullptr;

    void Imprimir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace talvero
