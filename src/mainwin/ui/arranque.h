// The program's road from start to the main window and back: the regional check, the splash,
// the start-up window with the company list, the login of a company, the main window, and the
// company list again when the main window closes. main() and the window tests drive it.
#pragma once

#include <QObject>
#include <QPointer>

namespace talvero {

class FrmEmpresas;
class FrmInicioSesion;
class FrmLogin;
class frmMAIN;

class Arranque : public QObject {
    Q_OBJECT
public:
    Arranque();
    ~Arranque() override;

    // ModMain.Main: false when the regional settings are refused (the program ends). With
    // `splash` false the splash and its pauses are skipped (tests).
    bool Inicia(bool splash = true);

    FrmInicioSesion* inicio() const;
    FrmEmpresas* empresas() const;
    FrmLogin* login() const;
    frmMAIN* principal() const;

    // Opening the company chosen in the list: the login window.
    void AbreLogin();
    // The company list's exit.
    void Sale();

signals:
    void terminado();

private:
    void muestraSplash();
    bool pideClaveEmpresas();

    QPointer<FrmInicioSesion> inicio_;
    QPointer<FrmEmpresas> empresas_;
    QPointer<FrmLogin> login_;
    QPointer<frmMAIN> principal_;
    bool saliendo_ = false;
};

} // namespace talvero
