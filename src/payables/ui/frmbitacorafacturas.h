// frmBitacoraFacturas, "Bitácora de Facturas": captures and changes the invoice log's entries
// (payables/bitacorafacturas.h holds the rules). Enter moves to the next field, Esc to the one
// before; Alt+G saves, Alt+N starts a new entry, Alt+S closes.
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class frmBitacoraFacturas : public QWidget {
    Q_OBJECT
public:
    explicit frmBitacoraFacturas(QWidget* parent = nullptr);

    // The blank entry: arrival date today, state 'R', every other field and both labels empty.
    void LimpiarCampos();
    bool EsNueva() const;

    QDateEdit* txtFecha = nullptr;
    QLineEdit* txtProveedor = nullptr;
    QLabel* lblProveedor = nullptr;
    QLineEdit* txtFactura = nullptr;
    QDateEdit* txtFechaFac = nullptr;
    QLineEdit* txtTotalFac = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    QComboBox* txtEstado = nullptr;
    QLineEdit* txtOC = nullptr;
    QLabel* lblFechaSolPago = nullptr;
    QLabel* lblNuevo = nullptr;
    QPushButton* btnGrabar = nullptr;
    QPushButton* btnNuevo = nullptr;
    QPushButton* btnSALIR = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each check answers false (after its message) to keep the focus on its field.
    bool RevisaProveedor();
    bool RevisaFactura();
    bool RevisaOrden();
    void Grabar();
    void Nuevo();

    QString facturaRevisada_; // the supplier and invoice last looked up, so a check never repeats
    bool revisando_ = false;
};

} // namespace talvero
