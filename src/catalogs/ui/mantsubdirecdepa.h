// MantSubDirecDepa: the sub-directorates, "Mantenimiento a SUBDIRECCIONES" (menu SUBDIR): the
// directorate's key (its name shown), the sub-directorate's key, name and head, and five
// buttons in place of a record toolbar. The rules are the logic's (catalogs/subdirecciones.h).
#pragma once

#include "catalogs/subdirecciones.h"

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class sText;

class MantSubDirecDepa : public QWidget {
    Q_OBJECT
public:
    explicit MantSubDirecDepa(QWidget* parent = nullptr);

    Subdirecciones& logica() { return logica_; }
    void HabilBoton(int modo);
    void BorrarCajas(bool conDireccion);

    sText* ClaveDire = nullptr;
    sText* NombreDire = nullptr;
    sText* ClaveSubDire = nullptr;
    sText* NombreSubDire = nullptr;
    sText* TitularDire = nullptr;
    QLabel* MensajeALTA = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnCambio = nullptr;
    chameleonButton* btnBaja = nullptr;
    chameleonButton* sButton5 = nullptr;
    chameleonButton* btnCerrar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void lee();
    void muestra();
    void paso(void (Subdirecciones::*accion)());

    Subdirecciones logica_;
    bool sincronizando_ = false;
    bool cargada_ = false;
};

} // namespace talvero
