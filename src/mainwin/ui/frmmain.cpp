#include "mainwin/ui/frmmain.h"

#include "controls/statushint.h"
#include "core/sesion/inicio.h"
#include "core/platform/printer.h"
#include "core/ui/frmvistaprevia.h"
#include "core/ui/ventanas.h"
#include "core/sesion/session.h"
#include "mainwin/principal.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/usuariosconectados.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

namespace talvero {

frmMAIN::frmMAIN(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(QString::fromUtf8(kNombreProducto));
    setAttribute(Qt::WA_DeleteOnClose);

    // The one printing control of the program: a finished job opens in the print preview,
    // a saved workbook in the spreadsheet program.
    printer_ = &sPrinter();
    instalaSalidasDeImpresion(this);
    Principal::CargaVentanaPrincipal();
    catalogos_ = Principal::CatalogosSAdo();

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setBackground(QColor(171, 171, 171));
    // A window taller than a small screen's work area is scrolled to its foot.
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    statusBar()->addWidget(panel1_, 1);
    // Where the session works: the company and its process date.
    for (const QString& texto : {gEmpresa->NombreCorto, QStringLiteral("Fecha de proceso: ") +
                                                            gFechaProceso.toString(QStringLiteral("dd/MM/yyyy"))}) {
        auto* panel = new QLabel(texto, this);
        panel->setFrameShape(QFrame::StyledPanel);
        statusBar()->addPermanentWidget(panel);
    }
    // The program's controls write their hints there before this window exists.
    connect(&StatusHint::instance(), &StatusHint::textChanged, panel1_, &QLabel::setText);
    registerMainWindow(this, [this] { close(); });
    creaMenu();
    // A warning the administrator left for this workstation (before restoring or deleting the
    // database) shows within half a minute, once.
    revisaMensajes_ = new QTimer(this);
    revisaMensajes_->setObjectName(QStringLiteral("tmrMensajes"));
    revisaMensajes_->setInterval(kRevisaMensajesMs);
    connect(revisaMensajes_, &QTimer::timeout, this, &frmMAIN::RevisaMensajes);
    revisaMensajes_->start();
    resize(1024, 700);
}

void frmMAIN::creaMenu()
{
    Menu = new ActiveBar(this);
    setMenuWidget(Menu);
    FijaMenuPrincipal(Menu);
    Despachador::RegistraVentanasPrincipal();
    Despachador::FijaVentanaPrincipal(this, mdi_);
    Despachador::FijaCierrePrincipal([this] {
        if (Despachador::ConfirmaSalida()) close();
    });
    // F10 reaches the menu bar from anywhere in the window, as Alt does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, Menu, &ActiveBar::ActivaMenu);
    // Queued: the option may close this window, which must not go while its menu is still busy.
    connect(
        Menu, &ActiveBar::ToolClick, this, [](const QString& clave) { Despachador::EjecutaOpcion(clave); },
        Qt::QueuedConnection);
}

frmMAIN::~frmMAIN()
{
    if (registeredMainWindow() == this) registerMainWindow(nullptr);
}

void frmMAIN::RevisaMensajes()
{
    if (!gCnn.isOpen() || gCnn.transactionLevel() > 0) return;
    QString mensaje;
    try {
        mensaje = UsuariosConectados::TomaMensaje(gCnn, gNombreComputadora);
    } catch (const db::DbError&) {
        return; // the next check tries again
    }
    if (!mensaje.isEmpty()) MsgBox(mensaje, vbInformation);
}

QStatusBar* frmMAIN::sbStatusBar() const
{
    return statusBar();
}
QString frmMAIN::panel1() const
{
    return panel1_->text();
}
void frmMAIN::setPanel1(const QString& text)
{
    panel1_->setText(text);
}

void frmMAIN::MostrarMenuInicial(QProgressBar* progreso)
{
    AvanceBarraProgreso avance(progreso);
    if (MenuModulo::CargaMenuPrincipal(Menu->modelo(), QStringLiteral("Talvero"), gUsuarioID, &avance) ==
        MenuModulo::EstadoMenus::SinMenu)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool frmMAIN::cierraVentanasHijas()
{
    mdi_->closeAllSubWindows();
    for (QMdiSubWindow* hija : mdi_->subWindowList())
        if (hija->isVisible()) return false;
    for (QWidget* propia : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (propia->isWindow() && propia->isVisible() && !propia->close()) return false;
    return true;
}

void frmMAIN::closeEvent(QCloseEvent* event)
{
    // The windows inside close first. One that keeps its edits (Cancelar to its question about
    // saving them) keeps the main window and the session open; otherwise the session ends
    // without a question of its own and the company list comes back.
    if (!cierraVentanasHijas()) {
        event->ignore();
        return;
    }
    if (alCerrar) alCerrar();
    Despachador::FijaCierrePrincipal(nullptr);
    Principal::CierraSesion();
    if (registeredMainWindow() == this) registerMainWindow(nullptr);
    event->accept();
}

} // namespace talvero
