// frmInicializaBase: the window "Inicializar Base de Datos" (menu VACIARBASEXZ).
#include "admin/ui/frminicializabase.h"

#include "admin/inicializa.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvero {

frmInicializaBase::frmInicializaBase(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmInicializaBase"));
    setWindowTitle(InicializaBase::kTitulo);

    auto* Label3 = new QLabel(
        QStringLiteral("Esta opción elimina todos los movimientos de operacion, solo conserva los catalogos, limpia "
                       "movimientos, Solicitudes de Material, Cotizacionres, Ordenes de Compra, Recibos Oficiales y "
                       "movimientos de inventarios, etc. despúes de efectuado el proceso, no hay forma de recuperar la "
                       "información."),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    auto* Label2 = new QLabel(QStringLiteral("&Contraseña:"), this);
    txtContrasena = new QLineEdit(this);
    txtContrasena->setObjectName(QStringLiteral("txtContrasena"));
    txtContrasena->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(txtContrasena);
    lblProceso = new QLabel(QStringLiteral("Proceso:"), this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    lblProceso->setVisible(false);
    PBMenu = new QProgressBar(this);
    PBMenu->setObjectName(QStringLiteral("PBMenu"));
    PBMenu->setRange(0, 100);
    PBMenu->setVisible(false);
    btnAceptar = Administracion::Boton(QStringLiteral("&Aceptar"), "btnAceptar",
                                       QStringLiteral("Inicializar la base de datos"), this);
    btnSalir = Administracion::Boton(QStringLiteral("&Salir"), "btnSalir", QStringLiteral("Cerrar la ventana"), this);

    auto* contrasena = new QHBoxLayout;
    contrasena->addWidget(Label2);
    contrasena->addWidget(txtContrasena, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (chameleonButton* b : {btnAceptar, btnSalir}) {
        b->setMinimumWidth(96);
        botones->addWidget(b);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label3);
    raiz->addLayout(contrasena);
    raiz->addWidget(lblProceso);
    raiz->addWidget(PBMenu);
    raiz->addStretch();
    raiz->addLayout(botones);
    FijaTamano(460, 240);

    connect(btnAceptar, &chameleonButton::Click, this, [this] { btnAceptar_Click(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
    // Enter in the access word runs it, as the default button.
    connect(txtContrasena, &QLineEdit::returnPressed, this, [this] { btnAceptar_Click(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Administracion::CierraVentana(this); });
}

void frmInicializaBase::Activada()
{
    txtContrasena->setFocus();
}

void frmInicializaBase::btnAceptar_Click()
{
    if (ocupada_) return;
    if (txtContrasena->text() != InicializaBase::PalabraAcceso()) {
        MsgBox(QStringLiteral("Contraseña incorrecta"), vbInformation, InicializaBase::kTitulo);
        txtContrasena->clear();
        txtContrasena->setFocus();
        return;
    }
    ocupada_ = true;
    btnAceptar->setEnabled(false);
    lblProceso->setVisible(true);
    PBMenu->setVisible(true);
    PBMenu->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    InicializaBase::Ejecuta(gCnn, [this](int valor, const QString& texto) {
        lblProceso->setText(texto);
        PBMenu->setValue(valor);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    lblProceso->setVisible(false);
    PBMenu->setVisible(false);
    btnAceptar->setEnabled(true);
    ocupada_ = false;
}

} // namespace talvero
