// The classifications' window (frmActivo_Clasificacion, menu Act3): the grid of the
// classifications with their three flags over the capture logic (assets/clasificaciones.h),
// one empty row below them for a new one, Guardar and Salir. The system rows show in grey and
// are never edited; Supr deletes the row under the cursor at once, after its question.
#pragma once

#include "assets/clasificaciones.h"

#include <QWidget>

namespace talvero {

class FlexGrid;
class chameleonButton;

class frmActivo_Clasificacion : public QWidget {
    Q_OBJECT
public:
    explicit frmActivo_Clasificacion(QWidget* parent = nullptr);

    FlexGrid* FG = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnSalir = nullptr;
    const CapturaClasificaciones& captura() const { return captura_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void muestra();
    void alUltimo();
    CapturaClasificaciones captura_;
    int columnaOrden_ = -1; // the heading last pressed
    bool ascendente_ = true;
};

} // namespace talvero
