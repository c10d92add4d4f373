// SolMaterial1: the direct-assignment dialog ("ASIGNACIÓN") of a request: supplier, reason and
// payment terms. A view over AsignacionSolicitud (requests/asignacion.h), which keeps the values
// and the rules; the dialog shows them, hands every edit back and closes with the answer there.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class AsignacionSolicitud;
class sText;

class SolMaterial1 : public QDialog {
    Q_OBJECT

public:
    SolMaterial1(AsignacionSolicitud& datos, QWidget* parent = nullptr);

    QLineEdit* txtMotivoASIGNACION = nullptr;
    sText* txtClavePROVEEDOR = nullptr;
    QLabel* lblNombrePROVEEDOR = nullptr;
    QLabel* lblTelPROVEEDOR = nullptr;
    QLineEdit* txtMONTO = nullptr;
    QLabel* lblAUTORIZACION = nullptr;
    QList<sText*> txtFormaPago; // 0 first payment, 1 remaining balance
    QList<QLabel*> lblFormaPago;
    QLineEdit* txtPorc = nullptr;
    QLineEdit* txtImporte = nullptr;
    QList<QLineEdit*> txtDias;
    QList<QLineEdit*> txtPeriodos;
    QGroupBox* fraSaldoRestante = nullptr;
    QLineEdit* txtDetalleFormaPago = nullptr;
    sText* txtMonedaFormaPago = nullptr;
    QLabel* lblMonedaFormaPago = nullptr;
    QPushButton* btnACEPTAR = nullptr;
    QPushButton* btnCANCELAR = nullptr;
    QPushButton* btnCORREGIR = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void conecta();
    // The values and states of AsignacionSolicitud into the boxes, and the boxes back.
    void muestra();
    void lee();
    void enfoca();

    AsignacionSolicitud& datos_;
    bool mostrando_ = false;
};

} // namespace talvero
