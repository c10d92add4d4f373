/*
 * Runs one exchange from a dialog whose caption, object names and label come from the entry Datos
 * gives for its Ventana value. Edits, browsing and the end of a run go through HabilitaProcesar,
 * which decides whether the process button is enabled. A run hands the trimmed path to
 * intercambio::Procesa with an AvanceVentana that shows the steps on the dialog's bar and label.
 * The work happens inside the click handler, so procesando_ guards the window meanwhile: no second
 * run starts, and reject and closeEvent refuse to close it.
 */
#include "exchange/ui/frmintercambiodatos.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filabotones.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "exchange/ui/botones_intercambio.h"
#include "core/sesion/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The window's own bar and caption follow the run; the event loop runs once per step so the
// window repaints.
class AvanceVentana : public intercambio::Avance {
public:
    // Borrows both widgets; they belong to the dialog, while this object lives only for one
    // btnPROCESAR_Click.
    AvanceVentana(QProgressBar* barra, QLabel* leyenda) : barra_(barra), leyenda_(leyenda) {}
    void Inicia(int maximo) override
    {
        // At least 1, because a QProgressBar with a range of 0 to 0 shows a busy animation instead
        // of progress.
        barra_->setMaximum(std::max(1, maximo));
        barra_->setValue(0);
    }
    void Paso(int valor, const QString& leyenda) override
    {
        if (!leyenda.isEmpty()) leyenda_->setText(leyenda);
        // QProgressBar ignores values outside its range, so a step of 12 with a maximum of 10 is
        // shown as 10.
        barra_->setValue(std::clamp(valor, 0, barra_->maximum()));
        // Clicks and keys wait until the run is over; repaints and timers are still served.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* barra_;
    QLabel* leyenda_;
};

} // namespace

frmIntercambioDatos::frmIntercambioDatos(intercambio::Ventana ventana, QWidget* parent)
    : QDialog(parent), ventana_(ventana)
{
    const intercambio::DatosVentana& datos = intercambio::Datos(ventana);
    setObjectName(datos.nombre);
    setWindowTitle(datos.caption);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new QLabel(datos.etiqueta, Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtArchivo = new sText(Frame1);
    txtArchivo->setObjectName(datos.caja);
    txtArchivo->setMinimumWidth(380);
    Label2->setBuddy(txtArchivo);
    cmdExaminar = new QPushButton(QStringLiteral("..."), Frame1);
    cmdExaminar->setObjectName(QStringLiteral("cmdExaminar"));
    // Push buttons in a dialog are auto-default, so with the focus here this one would take Enter
    // away from "Procesar".
    cmdExaminar->setAutoDefault(false);
    cmdExaminar->setFixedWidth(32);
    auto* fila = new QHBoxLayout(Frame1);
    fila->addWidget(Label2);
    fila->addWidget(txtArchivo, 1);
    fila->addWidget(cmdExaminar);

    // The program's own buttons; Enter in the file box presses "Procesar", the default.
    BotonesProcesarSalir(this, btnPROCESAR, btnSALIR);
    PBMenu = new QProgressBar(this);
    PBMenu->setObjectName(QStringLiteral("PBMenu"));
    PBMenu->setTextVisible(false);
    PBMenu->setVisible(false);
    lblProceso = new QLabel(QStringLiteral("Proceso:"), this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    lblProceso->setVisible(false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame1);
    raiz->addWidget(lblProceso);
    raiz->addWidget(PBMenu);
    raiz->addLayout(FilaBotones({btnPROCESAR, btnSALIR}));
    setTabOrder(txtArchivo, cmdExaminar);
    setTabOrder(cmdExaminar, btnPROCESAR);
    setTabOrder(btnPROCESAR, btnSALIR);

    // gRutaApp comes first; gDirectorioPrograma is used when it is empty.
    txtArchivo->setText(
        intercambio::ArchivoPredeterminado(ventana, gRutaApp.isEmpty() ? gDirectorioPrograma : gRutaApp));
    connect(txtArchivo, &QLineEdit::textChanged, this, &frmIntercambioDatos::HabilitaProcesar);
    connect(cmdExaminar, &QPushButton::clicked, this, &frmIntercambioDatos::cmdExaminar_Click);
    connect(txtArchivo, &QLineEdit::returnPressed, this, [this] {
        if (btnPROCESAR->isEnabled()) btnPROCESAR_Click();
    });
    connect(btnPROCESAR, &chameleonButton::Click, this, &frmIntercambioDatos::btnPROCESAR_Click);
    connect(btnSALIR, &chameleonButton::Click, this, &QDialog::close);
    txtArchivo->setFocus();
    txtArchivo->selectAll();
}

void frmIntercambioDatos::HabilitaProcesar()
{
    // The length is counted without outer spaces: " ab " leaves the button disabled, "abc" enables
    // it.
    btnPROCESAR->setEnabled(!procesando_ && txtArchivo->text().trimmed().size() >= 3);
}

void frmIntercambioDatos::cmdExaminar_Click()
{
    const intercambio::DatosVentana& datos = intercambio::Datos(ventana_);
    const QString filtro = QStringLiteral("Archivos de exportaciones (*.exp) |*.exp|Todos los archivos (*.*)|*.*");
    const QString elegido = datos.escribe ? ui().saveFileName(datos.caption, txtArchivo->text(), filtro)
                                          : ui().openFileName(datos.caption, txtArchivo->text(), filtro);
    // An empty answer means the user cancelled, and the name already in the box stays.
    if (!elegido.isEmpty()) txtArchivo->setText(elegido);
    HabilitaProcesar();
    txtArchivo->setFocus();
}

void frmIntercambioDatos::btnPROCESAR_Click()
{
    // Repeats the button's conditions because this slot is public and can be called without the
    // button.
    if (procesando_ || txtArchivo->text().trimmed().size() < 3) return;
    procesando_ = true;
    btnPROCESAR->setEnabled(false);
    btnSALIR->setEnabled(false);
    PBMenu->setVisible(true);
    lblProceso->setVisible(true);
    AvanceVentana avance(PBMenu, lblProceso);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so the wait cursor set above needs exactly one restore. That is
    // left to the callback given to Procesa; nothing after the call restores it.
    intercambio::Procesa(ventana_, txtArchivo->text().trimmed(), &avance,
                         [] { QApplication::restoreOverrideCursor(); });
    // Cleared before HabilitaProcesar, which would otherwise keep the button disabled.
    procesando_ = false;
    btnSALIR->setEnabled(true);
    HabilitaProcesar();
}

// Escape arrives here without passing through closeEvent, so the running test is needed in both.
void frmIntercambioDatos::reject()
{
    if (!procesando_) QDialog::reject();
}

void frmIntercambioDatos::closeEvent(QCloseEvent* event)
{
    if (procesando_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace talvero
