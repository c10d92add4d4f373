// frmRegenerarSaldos, "Regeneración de saldos": the rebuild of committed budget balances for an
// account, a cost centre, both or everything (admin/regenera.h).
#pragma once

#include "mainwin/ui/administracion_ui.h"

#include <QList>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace talvero {

class CampoCuentaEmpresa;
class chameleonButton;

class frmRegenerarSaldos : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmRegenerarSaldos(QWidget* parent = nullptr);

    static inline const QString kCaption = QStringLiteral("Regeneración de saldos");

    QList<QLineEdit*> sText2;      // account segments
    QList<QLineEdit*> CentroCosto; // cost-centre segments
    QProgressBar* PBMenu = nullptr;
    QLabel* lblCuenta = nullptr;
    QLabel* lblCCosto = nullptr;
    QLabel* lblPartida = nullptr;
    QLabel* lblProceso = nullptr;
    chameleonButton* btnAceptar = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* sbtnSalir = nullptr;

    void btnAceptar_Click();

protected:
    void Activada() override;
    bool PuedeCerrar() override { return !ocupada_; }

private:
    void habilita(bool si);

    CampoCuentaEmpresa* cuenta_ = nullptr;
    CampoCuentaEmpresa* centro_ = nullptr;
    bool ocupada_ = false;
    bool cancelar_ = false;
    bool primeraActivacion_ = true;
};

} // namespace talvero
