// SFechaLiberacionOC, "Fecha de Liberación de la ORDEN DE COMPRA" (menu option OrdenCOMPRA3): the
// day an issued order was signed and handed to its supplier. The order shows with its stored
// release date and "**LIBERADA**", or today's date when it has none; the date may be typed or
// changed (a date before the order's is asked about) and is saved with the moment of saving.
#pragma once

#include "purchasing/ui/ventanaseguimiento.h"

namespace talvero {

class SFechaLiberacionOC : public VentanaSeguimiento {
    Q_OBJECT

public:
    explicit SFechaLiberacionOC(QWidget* parent = nullptr);

    sText* txtFechaLiberacion = nullptr;
    QLabel* lblLiberada = nullptr;
    chameleonButton* btnCANCELAR = nullptr; // saves the release date
    chameleonButton* btnOTRO = nullptr;

    void btnCANCELAR_Click();
    void btnOTRO_Click();

protected:
    void alMostrar() override;
    void alRechazar() override;
    void alLimpiar() override;
    void habilitaAcciones(bool habilitadas) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The question of Otro and Salir when the date was changed; false when saving it failed.
    bool preguntaGrabar();
    bool modificado_ = false;
};

} // namespace talvero
