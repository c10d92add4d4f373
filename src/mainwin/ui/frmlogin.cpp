/*
 * Collects the user name and passcode, passes them to the login object and turns its result into
 * staying open, going back to the list or opening the main window. During an attempt the login
 * calls back into this window through its private view methods, which hide it, animate it or
 * change the cursor. The function hooks are optional and are tested before each call.
 */
#include "mainwin/ui/frmlogin.h"

#include "controls/ui/filabotones.h"
#include "core/sesion/inicio.h"
#include "core/sesion/session.h"
#include "mainwin/ui/dibujo.h"
#include "mainwin/ui/frmactualizacionbd.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The three pictures shown in turn while the login connects: a key turning in a lock.
QPixmap cuadroAnimacion(int cuadro)
{
    return Dibujo(40, QPen(QColor(90, 70, 20), 2), QColor(230, 190, 60), [cuadro](QPainter& p) {
        // The origin moves before the rotation, so the key turns about that point: pictures 0, 1
        // and 2 stand at 0, 45 and 90 degrees.
        p.translate(20, 20);
        p.rotate(cuadro * 45);
        p.drawEllipse(QPointF(-8, 0), 7, 7);
        p.drawRect(QRectF(-1, -2, 17, 4));
        p.drawRect(QRectF(10, 2, 3, 5));
        p.drawRect(QRectF(5, 2, 3, 4));
    });
}

} // namespace

// The login receives this window as its view before the body has created any control, so no view
// method may run until the constructor ends.
FrmLogin::FrmLogin(QWidget* parent) : QDialog(parent), login_(this)
{
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(Login::kTitulo);
    setModal(true);
    FijaCarpetaPrograma();

    // The global company must be set before this window is built; empresa() later reads the name
    // back from this label.
    Label1 = new QLabel(gEmpresa->Nombre, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    negrita.setPointSize(negrita.pointSize() + 2);
    Label1->setFont(negrita);
    Label1->setWordWrap(true);

    TxtUserNM = new QLineEdit(this);
    TxtUserNM->setObjectName(QStringLiteral("TxtUserNM"));
    PwCompany = new QLineEdit(this);
    PwCompany->setObjectName(QStringLiteral("PwCompany"));
    PwCompany->setEchoMode(QLineEdit::Password);
    btnACEPTAR = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnACEPTAR->setObjectName(QStringLiteral("btnACEPTAR"));
    btnACEPTAR->setDefault(true);
    btnCANCELAR = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCANCELAR->setObjectName(QStringLiteral("btnCANCELAR"));
    PBMenu = new QProgressBar(this);
    PBMenu->setObjectName(QStringLiteral("PBMenu"));
    PBMenu->setTextVisible(false);
    PBMenu->setMaximumHeight(8);
    PBMenu->setValue(0);

    auto* imagenes = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Image1[i] = new QLabel(this);
        Image1[i]->setPixmap(cuadroAnimacion(i));
        Image1[i]->setFixedSize(40, 40);
        Image1[i]->setVisible(i == 0);
        imagenes->addWidget(Image1[i]);
    }
    imagenes->addStretch();

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuario:"), TxtUserNM);
    campos->addRow(QStringLiteral("Contraseña:"), PwCompany);
    auto* botones = FilaBotones({btnACEPTAR, btnCANCELAR});

    auto* cabeza = new QHBoxLayout;
    cabeza->addLayout(imagenes);
    cabeza->addWidget(Label1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabeza);
    layout->addLayout(campos);
    layout->addLayout(botones);
    layout->addWidget(PBMenu);
    setMinimumWidth(400);

    connect(btnACEPTAR, &QPushButton::clicked, this, &FrmLogin::btnACEPTAR_Click);
    connect(btnCANCELAR, &QPushButton::clicked, this, &FrmLogin::btnCANCELAR_Click);
    TxtUserNM->setFocus();
}

FrmLogin::~FrmLogin()
{
    // The override cursor belongs to the whole application, so one still set here would outlive
    // the window.
    if (esperando_) QApplication::restoreOverrideCursor();
    // The update window is not a child of this dialog, so it is deleted here; a null pointer is
    // harmless.
    delete actualizacion_;
}

QString FrmLogin::empresa() const
{
    return Label1->text();
}

void FrmLogin::btnACEPTAR_Click()
{
    switch (login_.Aceptar(TxtUserNM->text(), PwCompany->text())) {
    case Login::Resultado::Ocupado:
        return;
    case Login::Resultado::SigueAbierta:
        // The attempt may have hidden the window through ocultaLogin. The name is then selected so
        // that typing replaces it.
        show();
        TxtUserNM->setFocus();
        TxtUserNM->selectAll();
        return;
    case Login::Resultado::RegresaALista:
        reject();
        return;
    case Login::Resultado::SesionAbierta:
        // The main window opens while this dialog still exists, because it is handed this dialog's
        // progress bar. accept() does not go through reject(), so the list is not shown from here.
        if (abrePrincipal) abrePrincipal(login_.tituloPrincipal(), PBMenu);
        accept();
        return;
    }
}

void FrmLogin::btnCANCELAR_Click()
{
    reject();
}

void FrmLogin::reject()
{
    // The cancel button, Escape and the window's close box all end here. The dialog closes first,
    // then the list comes back.
    QDialog::reject();
    if (muestraLista) muestraLista(true);
}

void FrmLogin::ocultaLista()
{
    if (muestraLista) muestraLista(false);
}

// GLOBALES.AnimaInicio: the three pictures in turn, 200 ms each.
void FrmLogin::animaInicio()
{
    auto solo = [this](int visible) {
        for (int i = 0; i < 3; ++i)
            Image1[i]->setVisible(i == visible);
        // The sleep below blocks the event loop, so the picture is painted at once. User input
        // stays out of the event processing, so no button can be pressed in mid-animation.
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    solo(0);
    Label1->setVisible(true);
    // The third pass only waits, which leaves the last picture up for its full 200 ms: 600 ms in
    // all.
    for (int i = 1; i <= 3; ++i) {
        QThread::msleep(200);
        if (i < 3) solo(i);
    }
}

void FrmLogin::cursorEspera(bool espera)
{
    // Qt stacks override cursors, so a repeated request is dropped to keep one restore for each
    // set.
    if (espera == esperando_) return;
    esperando_ = espera;
    if (espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FrmLogin::ocultaLogin()
{
    hide();
}
void FrmLogin::muestraLogin()
{
    show();
}

void FrmLogin::muestraInicio()
{
    if (muestraVentanaInicio) muestraVentanaInicio();
}

AvanceActualizacion* FrmLogin::avanceActualizacion()
{
    // Created at the first request and reused afterwards. It takes this dialog's parent as its
    // own, so hiding the login does not hide it as a child.
    if (!actualizacion_) actualizacion_ = new frmActualizacionBD(parentWidget());
    return actualizacion_;
}

} // namespace talvero
