// FrmLogin ("Acceso al Sistema"): user name and passcode for the company chosen in the list.
// Its accept button runs the login (core/acceso/login.h); the window only shows what the login asks
// for: its three pictures while it connects, the update window, itself again after a refusal.
#pragma once

#include "core/acceso/login.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace talvero {

class frmActualizacionBD;

class FrmLogin : public QDialog, private Login::Vista {
    Q_OBJECT
public:
    explicit FrmLogin(QWidget* parent = nullptr);
    ~FrmLogin() override;

    // Around an attempt: the company list hides while it runs and shows again when the login
    // closes without a session; the start-up window stays behind the update; a session opens
    // the main window with the login's caption and progress bar.
    std::function<void(bool visible)> muestraLista;
    std::function<void()> muestraVentanaInicio;
    std::function<void(const QString& titulo, QProgressBar* progreso)> abrePrincipal;

    QLineEdit* usuario() const { return TxtUserNM; }
    QLineEdit* clave() const { return PwCompany; }
    QPushButton* aceptar() const { return btnACEPTAR; }
    QString empresa() const;
    Login& login() { return login_; }

    void btnACEPTAR_Click();
    void btnCANCELAR_Click();
    // Escape presses the cancel button.
    void reject() override;

private:
    void ocultaLista() override;
    void animaInicio() override;
    void cursorEspera(bool espera) override;
    void ocultaLogin() override;
    void muestraLogin() override;
    void muestraInicio() override;
    AvanceActualizacion* avanceActualizacion() override;

    Login login_;
    QLabel* Label1;
    QLineEdit* TxtUserNM;
    QLineEdit* PwCompany;
    QPushButton* btnACEPTAR;
    QPushButton* btnCANCELAR;
    QProgressBar* PBMenu;
    QLabel* Image1[3];
    frmActualizacionBD* actualizacion_ = nullptr;
    bool esperando_ = false;
};

} // namespace talvero
