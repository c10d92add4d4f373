// The two windows of the fixed-width imports: one serves the three catalog imports of the
// program folder's files (lines and sub-lines, products, suppliers), the other the three imports
// of a chosen file through the company's procedures (personnel, assets, assignments).
#pragma once

#include "exchange/traspasos.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class chameleonButton;
class RmFrame;

class frmTraspasoCatalogo : public QDialog {
    Q_OBJECT
public:
    explicit frmTraspasoCatalogo(traspasos::Traspaso traspaso, QWidget* parent = nullptr);

    RmFrame* RmFrame1 = nullptr;
    QLabel* Label1 = nullptr; // the title
    QLabel* Label2 = nullptr; // "Archivo de entrada: ..."
    QLabel* Label3 = nullptr; // progress, hidden until the import starts
    QLabel* lblTini = nullptr;
    QLabel* lblTfin = nullptr;
    QCheckBox* Check1 = nullptr; // suppliers only
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnSALIR = nullptr;

public slots:
    void btnPROCESAR_Click();

protected:
    void reject() override;
    // Enter where no button takes it (the suppliers' check box) presses "Procesar".
    void keyPressEvent(QKeyEvent* event) override;

private:
    traspasos::Traspaso traspaso_;
    bool procesando_ = false;
};

class frmTraspasoProcedimiento : public QDialog {
    Q_OBJECT
public:
    explicit frmTraspasoProcedimiento(traspasos::Traspaso traspaso, QWidget* parent = nullptr);

    QGroupBox* sFrame1 = nullptr;
    QLineEdit* txtRuta = nullptr;
    QPushButton* btnBuscar = nullptr;
    QCheckBox* chkEliminar = nullptr;
    QPushButton* btnProcesar = nullptr;
    QPushButton* btnSalir = nullptr;

public slots:
    void btnBuscar_Click();
    void btnProcesar_Click();

protected:
    void reject() override;

private:
    traspasos::Traspaso traspaso_;
    bool procesando_ = false;
};

} // namespace talvero
