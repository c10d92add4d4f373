// VentanaUnidad: the frame of the two organisation-unit windows, MantDirecDepa (the directorates
// and their departments) and MantSubDirecDepa (the sub-directorates). Each mirrors its logic's
// screen: read into it before a step, shown from it after. Both open on the directorate's key
// box, mark a new record with "* ALTA *", and on their first show centre themselves, open the
// logic and show its screen; a close the logic refuses is ignored.
#pragma once

#include "controls/ui/cajaspantalla.h"

#include <QWidget>

class QLabel;

namespace talvero {

class sText;

class VentanaUnidad : public QWidget {
public:
    sText* ClaveDire = nullptr; // the directorate's key, 1 to 9999, with the directorates' lookup
    QLabel* MensajeALTA = nullptr;

protected:
    explicit VentanaUnidad(QWidget* parent);

    // The screen into the logic, and back onto the boxes.
    virtual void lee() = 0;
    virtual void muestra() = 0;
    virtual void abre() = 0;
    // Whether the logic lets the window close (it has told why when not).
    virtual bool puedeCerrar() { return true; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    bool sincronizando_ = false; // muestra() is filling the boxes: their change events are its own

private:
    bool cargada_ = false;
};

// The frame over its logic L (a screen `pantalla`, Abre and the steps the buttons run).
template <class L> class VentanaUnidadDe : public VentanaUnidad {
public:
    L& logica() { return logica_; }

protected:
    using VentanaUnidad::VentanaUnidad;

    void abre() override { logica_.Abre(); }
    // One step of the logic between the screen read and shown.
    void paso(void (L::*accion)())
    {
        lee();
        (logica_.*accion)();
        muestra();
    }

    L logica_;
};

} // namespace talvero
