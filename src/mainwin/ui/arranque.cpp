#include "mainwin/ui/arranque.h"

#include "controls/pictures.h"
#include "core/platform/ui.h"
#include "core/sesion/inicio.h"
#include "core/sesion/session.h"
#include "core/ui/frmautusuariocaja.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frminiciosesion.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"
#include "mainwin/ui/frmsplash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace talvero {

Arranque::Arranque() = default;

FrmInicioSesion* Arranque::inicio() const
{
    return inicio_;
}
FrmEmpresas* Arranque::empresas() const
{
    return empresas_;
}
FrmLogin* Arranque::login() const
{
    return login_;
}
frmMAIN* Arranque::principal() const
{
    return principal_;
}

Arranque::~Arranque()
{
    delete principal_;
    delete login_;
    delete empresas_;
    delete inicio_;
}

bool Arranque::Inicia(bool splash)
{
    // The program writes and reads numbers the Mexican way whatever the workstation says; the
    // regional check then tests that very formatting.
    QLocale::setDefault(ModMain::LocalePrograma());
    if (!ModMain::RevisaConfiguracionRegional()) return false;
    // Every window and message box carries the program's icon, not the toolkit's.
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64, 128})
        icono.addPixmap(QPixmap::fromImage(pictures::ProgramIcon(lado)));
    QApplication::setWindowIcon(icono);
    FijaCarpetaPrograma();
    if (splash) muestraSplash();

    inicio_ = new FrmInicioSesion;
    empresas_ = new FrmEmpresas(inicio_);
    inicio_->setVentanaLista(empresas_);
    empresas_->alAbrirEmpresa = [this] { AbreLogin(); };
    empresas_->alSalir = [this] { Sale(); };
    empresas_->pideClave = [this] { return pideClaveEmpresas(); };
    connect(inicio_, &FrmInicioSesion::cerrada, this, &Arranque::Sale);
    // Full screen, also where no window manager maximises it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) inicio_->setGeometry(pantalla->availableGeometry());
    inicio_->showMaximized();
    QApplication::processEvents();
    empresas_->show();
    empresas_->activateWindow();
    return true;
}

void Arranque::muestraSplash()
{
    auto* ventana = new frmSplash;
    QPointer<frmSplash> splash(ventana);
    ventana->show();
    ventana->repaint();
    QApplication::processEvents();
    ModMain::SecuenciaSplash(
        [&splash](const QString& texto) {
            if (splash) splash->setProgreso(texto);
            QApplication::processEvents();
        },
        [](int ms) {
            // The start-up waits here; the animation plays on and a key closes the splash.
            QElapsedTimer reloj;
            reloj.start();
            while (reloj.elapsed() < ms) {
                QApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(5);
            }
        });
    QApplication::processEvents();
    if (splash) splash->close();
}

void Arranque::AbreLogin()
{
    if (login_) return;
    login_ = new FrmLogin(inicio_);
    login_->setAttribute(Qt::WA_DeleteOnClose);
    login_->muestraLista = [this](bool visible) {
        if (!empresas_) return;
        empresas_->setVisible(visible);
        if (visible) empresas_->activateWindow();
    };
    login_->muestraVentanaInicio = [this] {
        if (inicio_) inicio_->show();
    };
    login_->abrePrincipal = [this](const QString& titulo, QProgressBar* progreso) {
        principal_ = new frmMAIN;
        principal_->setWindowTitle(titulo);
        principal_->MostrarMenuInicial(progreso);
        principal_->alCerrar = [this] {
            if (inicio_) inicio_->show();
            if (empresas_) {
                empresas_->show();
                empresas_->activateWindow();
            }
        };
        if (empresas_) empresas_->hide();
        if (inicio_) inicio_->hide();
        if (const QScreen* pantalla = QGuiApplication::primaryScreen())
            principal_->setGeometry(pantalla->availableGeometry());
        principal_->showMaximized();
        // The keyboard goes to the main window even where no window manager hands it over.
        principal_->activateWindow();
    };
    login_->show();
    login_->activateWindow();
}

void Arranque::Sale()
{
    if (saliendo_) return;
    saliendo_ = true;
    if (empresas_) empresas_->close();
    if (inicio_) inicio_->close();
    emit terminado();
}

// The passcode that guards adding and deleting companies (AutUsuarioCaja.PSW, caller 28).
bool Arranque::pideClaveEmpresas()
{
    return FrmAutUsuarioCaja::Autoriza(gRutaApp, 28, empresas_);
}

} // namespace talvero
