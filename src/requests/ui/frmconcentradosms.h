// frmImpresionConcentradoSMS: the window "Impresión de Concentrado de SMS" (menu IMPRESIONCONCENTRADO).
// frmCancelacionConcentradoSMS: the window "Cancelación de Concentrados de SMS" (menu CANCELACONCENTRADO).
// The two small windows over a consolidation named by its folio: its printout
// (frmImpresionConcentradoSMS, "Impresión de Concentrado de SMS", menu IMPRESIONCONCENTRADO)
// and its cancellation (frmCancelacionConcentradoSMS, "Cancelación de Concentrados de SMS",
// menu CANCELACONCENTRADO). Same fields; the folio is checked when its box is left.
#pragma once

#include "requests/concentrado.h"

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class sText;

class VentanaConcentradoSMS : public QWidget {
    Q_OBJECT
public:
    enum class Uso { Impresion, Cancelacion };
    VentanaConcentradoSMS(Uso uso, QWidget* parent = nullptr);

    sText* txtConsecutivo = nullptr;
    QLabel* lblFechaCaptura = nullptr;
    QLabel* lblObservaciones = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr; // the printout
    chameleonButton* btnPROCESAR = nullptr; // the cancellation
    chameleonButton* btnSALIR = nullptr;

    // Leaving the folio box: the folio check; true when it is a consolidation.
    bool RevisaFolio();
    bool btnIMPRIMIR_Click();
    Concentrado::Cancelacion btnPROCESAR_Click();

private:
    qint32 folio() const;
};

class frmImpresionConcentradoSMS : public VentanaConcentradoSMS {
    Q_OBJECT
public:
    explicit frmImpresionConcentradoSMS(QWidget* parent = nullptr) : VentanaConcentradoSMS(Uso::Impresion, parent) {}
};

class frmCancelacionConcentradoSMS : public VentanaConcentradoSMS {
    Q_OBJECT
public:
    explicit frmCancelacionConcentradoSMS(QWidget* parent = nullptr) : VentanaConcentradoSMS(Uso::Cancelacion, parent)
    {
    }
};

} // namespace talvero
