/*
 * Shows how a database update advances, driven by its caller through the AvanceActualizacion
 * interface. The caller starts with inicia, reports through progreso, tabla and verificando, and
 * ends with termina. Those first four run processEvents, so the window repaints although the
 * update keeps the thread busy.
 */
#include "mainwin/ui/frmactualizacionbd.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace talvero {

frmActualizacionBD::frmActualizacionBD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActualizacionBD"));
    setWindowTitle(QStringLiteral("Actualizando base de datos..."));
    // User input is also handled during the update, so the title bar offers no close button.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    Label3 = new QLabel(QStringLiteral("Base de datos..."), this);
    Label1 = new QLabel(QStringLiteral("Actualizando..."), this);
    lblNombreTabla = new QLabel(this);
    lblMsgVerificando = new QLabel(QStringLiteral("Verificando datos, espere por favor..."), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w :
         {static_cast<QWidget*>(Label3), static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(Label1),
          static_cast<QWidget*>(lblNombreTabla), static_cast<QWidget*>(lblMsgVerificando)})
        layout->addWidget(w);
    Label1->hide();
    lblNombreTabla->hide();
    lblMsgVerificando->hide();
    setMinimumWidth(420);
}

void frmActualizacionBD::inicia()
{
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
}

// Values outside the bar's range are clamped: 130 shows as 100 and -5 as 0.
void frmActualizacionBD::progreso(int valor)
{
    ProgressBar1->setValue(qBound(0, valor, 100));
    QApplication::processEvents();
}

// An empty name hides both the caption and the table label.
void frmActualizacionBD::tabla(const QString& nombre)
{
    Label1->setVisible(!nombre.isEmpty());
    lblNombreTabla->setVisible(!nombre.isEmpty());
    lblNombreTabla->setText(nombre);
    QApplication::processEvents();
}

void frmActualizacionBD::verificando(bool visible)
{
    lblMsgVerificando->setVisible(visible);
    QApplication::processEvents();
}

// Override cursors form a stack, so each inicia needs exactly one termina or the wait cursor
// stays.
void frmActualizacionBD::termina()
{
    QApplication::restoreOverrideCursor();
    hide();
}

} // namespace talvero
