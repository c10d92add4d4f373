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

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>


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
    setCentralWidget(mdi_);

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    statusBar()->addWidget(panel1_, 1);
    // Where the session works: the company and its process date.
    for (const QString& texto : {gEmpresa->NombreCorto,
                                 QStringLiteral("Fecha de proceso: ") + gFechaProceso.toString(QStringLiteral("dd/MM/yyyy"))}) {
        auto* panel = new QLabel(texto, this);
        panel->setFrameShape(QFrame::StyledPanel);
        statusBar()->addPermanentWidget(panel);
    }
    // The program's controls write their hints there before this window exists.
    connect(&StatusHint::instance(), &StatusHint::textChanged, panel1_, &QLabel::setText);
    registerMainWindow(this, [this] { close(); });
    creaMenu();
    resize(1024, 700);
}

void frmMAIN::creaMenu()
{
    Menu = new ActiveBar(this);
    setMenuWidget(Menu);
    FijaMenuPrincipal(Menu);
    Despachador::RegistraVentanasPrincipal();
    Despachador::FijaVentanaPrincipal(this, mdi_);
    Despachador::FijaCierrePrincipal([this] { close(); });
    // Queued: the option may close this window, which must not go while its menu is still busy.
    connect(Menu, &ActiveBar::ToolClick, this, [](const QString& clave) { Despachador::EjecutaOpcion(clave); },
            Qt::QueuedConnection);
}

frmMAIN::~frmMAIN()
{
    if (registeredMainWindow() == this) registerMainWindow(nullptr);
}

QStatusBar* frmMAIN::sbStatusBar() const { return statusBar(); }
QString frmMAIN::panel1() const { return panel1_->text(); }
void frmMAIN::setPanel1(const QString& text) { panel1_->setText(text); }

void frmMAIN::MostrarMenuInicial(QProgressBar* progreso)
{
    AvanceBarraProgreso avance(progreso);
    if (MenuModulo::CargaMenuPrincipal(Menu->modelo(), QStringLiteral("Talvero"), gUsuarioID, &avance) ==
        MenuModulo::EstadoMenus::SinMenu)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void frmMAIN::closeEvent(QCloseEvent* event)
{
    // Never refused and never asked: the session ends and the company list comes back.
    if (alCerrar) alCerrar();
    Despachador::FijaCierrePrincipal(nullptr);
    mdi_->closeAllSubWindows();
    Principal::CierraSesion();
    if (registeredMainWindow() == this) registerMainWindow(nullptr);
    event->accept();
}

}  // namespace talvero
