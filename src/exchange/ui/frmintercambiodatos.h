// The one window behind the four exchange options: export or import of the site file or of the
// office file. Its caption, file-name box and default file come from the exchange's table.
#pragma once

#include "exchange/intercambio.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QGroupBox;

namespace talvero {

class chameleonButton;
class sText;

class frmIntercambioDatos : public QDialog {
    Q_OBJECT
public:
    explicit frmIntercambioDatos(intercambio::Ventana ventana, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    sText* txtArchivo = nullptr; // named txtDestino or txtOrigen
    QPushButton* cmdExaminar = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnSALIR = nullptr;
    QProgressBar* PBMenu = nullptr;
    QLabel* lblProceso = nullptr;

    bool Procesando() const { return procesando_; }

public slots:
    void cmdExaminar_Click();
    void btnPROCESAR_Click();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HabilitaProcesar();

    intercambio::Ventana ventana_;
    bool procesando_ = false;
};

} // namespace talvero
