/*
 * Gives the fixed-width imports their two dialogs, both ending in traspasos::Ejecuta on the shared
 * connection gCnn. The catalog dialog works out its file from the program folder, while the
 * procedure dialog takes a path the user types or browses for. In either one the import runs
 * inside the click handler under an EnProceso guard, which raises procesando_ and disables the
 * buttons. Once the guard is gone, any result but Fallido closes the window. The order matters,
 * because reject refuses to close while the flag is up.
 */
#include "exchange/ui/frmtraspasos.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filabotones.h"
#include "controls/ui/rmframe.h"
#include "exchange/ui/botones_intercambio.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace talvero {

namespace {

QString CarpetaPrograma()
{
    return gRutaApp.isEmpty() ? gDirectorioPrograma : gRutaApp;
}

QPushButton* Boton(const QString& caption, const char* nombre, QWidget* padre)
{
    auto* b = new QPushButton(caption, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Keeps a focused button from becoming the default, so that role stays with the one given
    // setDefault.
    b->setAutoDefault(false);
    return b;
}

// While an import runs: no second run, no closing.
class EnProceso {
public:
    // Holds a reference to the dialog's flag, so the guard must not outlive the dialog. It is
    // meant for a block that ends before the dialog closes.
    EnProceso(bool& bandera, std::initializer_list<QWidget*> botones) : bandera_(bandera), botones_(botones)
    {
        bandera_ = true;
        for (QWidget* b : botones_)
            b->setEnabled(false);
    }
    // Restores on every way out of the block, an exception included. It enables all the listed
    // buttons without recalling their earlier state, so only buttons that were enabled should be
    // listed.
    ~EnProceso()
    {
        for (QWidget* b : botones_)
            b->setEnabled(true);
        bandera_ = false;
    }

private:
    bool& bandera_;
    QList<QWidget*> botones_;
};

} // namespace

frmTraspasoCatalogo::frmTraspasoCatalogo(traspasos::Traspaso traspaso, QWidget* parent)
    : QDialog(parent), traspaso_(traspaso)
{
    setObjectName(traspasos::NombreVentana(traspaso));
    setWindowTitle(traspasos::TituloVentana(traspaso));
    Label1 = new QLabel(traspasos::TituloVentana(traspaso), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("Archivo de entrada: ") + traspasos::ArchivoCatalogo(traspaso), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Hidden until btnPROCESAR_Click has a message for it.
    Label3->setVisible(false);
    RmFrame1 = new RmFrame(this);
    RmFrame1->setObjectName(QStringLiteral("RmFrame1"));
    auto* marco = RmFrame1;
    auto* dentro = new QVBoxLayout(marco);
    dentro->setContentsMargins(12, 12, 12, 12);
    dentro->addWidget(Label1);
    dentro->addWidget(Label2);
    // Either the check box or the pair of time labels is created, and the others stay null. Code
    // that uses Check1, lblTini or lblTfin must therefore test the pointer first.
    if (traspaso == traspasos::Traspaso::Proveedores) {
        Check1 = new QCheckBox(traspasos::EtiquetaCasilla(traspaso), marco);
        Check1->setObjectName(QStringLiteral("Check1"));
        dentro->addWidget(Check1);
    } else {
        lblTini = new QLabel(marco);
        lblTini->setObjectName(QStringLiteral("lblTini"));
        lblTfin = new QLabel(marco);
        lblTfin->setObjectName(QStringLiteral("lblTfin"));
        auto* tiempos = new QHBoxLayout;
        tiempos->addWidget(lblTini);
        tiempos->addWidget(lblTfin);
        dentro->addLayout(tiempos);
    }
    dentro->addWidget(Label3);
    // The program's own buttons.
    BotonesProcesarSalir(this, btnPROCESAR, btnSALIR);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(FilaBotones({btnPROCESAR, btnSALIR}));
    setMinimumWidth(440);
    connect(btnPROCESAR, &chameleonButton::Click, this, &frmTraspasoCatalogo::btnPROCESAR_Click);
    connect(btnSALIR, &chameleonButton::Click, this, &QDialog::close);
    (Check1 ? static_cast<QWidget*>(Check1) : btnPROCESAR)->setFocus();
}

void frmTraspasoCatalogo::btnPROCESAR_Click()
{
    if (procesando_) return;
    // Declared outside the block so that the result outlives the guard.
    traspasos::Fin fin;
    {
        EnProceso enProceso(procesando_, {btnPROCESAR, btnSALIR});
        Label3->setVisible(true);
        Label3->setText(QStringLiteral("Procesando ") + traspasos::ArchivoCatalogo(traspaso_) + QStringLiteral("..."));
        if (lblTini) lblTini->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        // Ejecuta keeps this thread busy, so the message and start time are painted now. User
        // input is left out, so no click or key is handled at this point.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The null test makes the option false for the imports that have no check box.
        fin = traspasos::Ejecuta(gCnn, traspaso_, traspasos::RutaCatalogo(traspaso_, CarpetaPrograma()),
                                 Check1 && Check1->isChecked());
        if (lblTfin) lblTfin->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    }
    // Must stay after the block: close() leads to reject(), which does nothing while procesando_
    // is true, and the window would remain open. After Fallido it stays open so the user can try
    // again.
    if (fin != traspasos::Fin::Fallido) close();
}

// Escape calls this directly, and QDialog's closeEvent calls it for close() and the title bar; the
// event is ignored if the dialog is still visible afterwards. One test therefore covers every way
// of closing.
void frmTraspasoCatalogo::reject()
{
    if (!procesando_) QDialog::reject();
}

void frmTraspasoCatalogo::keyPressEvent(QKeyEvent* event)
{
    // Enter on the numeric keypad carries KeypadModifier, so it fails this test and goes on to
    // QDialog's own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (btnPROCESAR->isEnabled()) btnPROCESAR_Click();
        // The key is consumed even when the button is disabled, so Enter does not reach QDialog
        // during a run.
        return;
    }
    QDialog::keyPressEvent(event);
}

frmTraspasoProcedimiento::frmTraspasoProcedimiento(traspasos::Traspaso traspaso, QWidget* parent)
    : QDialog(parent), traspaso_(traspaso)
{
    setObjectName(traspasos::NombreVentana(traspaso));
    setWindowTitle(traspasos::TituloVentana(traspaso));
    sFrame1 = new QGroupBox(QStringLiteral("Archivo de Entrada"), this);
    sFrame1->setObjectName(QStringLiteral("sFrame1"));
    txtRuta = new QLineEdit(sFrame1);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    txtRuta->setMinimumWidth(360);
    btnBuscar = Boton(QStringLiteral("&Buscar"), "btnBuscar", sFrame1);
    auto* fila = new QHBoxLayout(sFrame1);
    fila->addWidget(txtRuta, 1);
    fila->addWidget(btnBuscar);
    chkEliminar = new QCheckBox(traspasos::EtiquetaCasilla(traspaso), this);
    chkEliminar->setObjectName(QStringLiteral("chkEliminar"));
    btnProcesar = Boton(QStringLiteral("&Procesar"), "btnProcesar", this);
    // Boton switched off only the auto-default behaviour; this makes Enter in the path box press
    // "Procesar".
    btnProcesar->setDefault(true);
    btnSalir = Boton(QStringLiteral("&Salir"), "btnSalir", this);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(sFrame1);
    raiz->addWidget(chkEliminar);
    raiz->addLayout(FilaBotones({btnProcesar, btnSalir}));
    setTabOrder(txtRuta, btnBuscar);
    setTabOrder(btnBuscar, chkEliminar);
    setTabOrder(chkEliminar, btnProcesar);
    setTabOrder(btnProcesar, btnSalir);
    connect(btnBuscar, &QPushButton::clicked, this, &frmTraspasoProcedimiento::btnBuscar_Click);
    connect(btnProcesar, &QPushButton::clicked, this, &frmTraspasoProcedimiento::btnProcesar_Click);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
    txtRuta->setFocus();
}

void frmTraspasoProcedimiento::btnBuscar_Click()
{
    // The browser starts from the path already in the box, or from the home folder when the box is
    // blank.
    const QString carpeta = txtRuta->text().trimmed().isEmpty() ? QDir::homePath() : txtRuta->text().trimmed();
    const QString elegido = ui().openFileName(windowTitle(), carpeta, QStringLiteral("Todos los archivos (*.*)|*.*"));
    // Cancelling gives an empty name and leaves the typed path alone.
    if (!elegido.isEmpty()) txtRuta->setText(elegido);
    txtRuta->setFocus();
}

void frmTraspasoProcedimiento::btnProcesar_Click()
{
    if (procesando_) return;
    // A blank path is stopped here, before the guard, so the buttons are not touched and the focus
    // returns to the box.
    if (txtRuta->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Indique el archivo de entrada."), vbExclamation, windowTitle());
        txtRuta->setFocus();
        return;
    }
    traspasos::Fin fin;
    {
        // The browse button is disabled too, so no file dialog opens over a running import.
        EnProceso enProceso(procesando_, {btnProcesar, btnSalir, btnBuscar});
        fin = traspasos::Ejecuta(gCnn, traspaso_, txtRuta->text().trimmed(), chkEliminar->isChecked());
    }
    // Waits for the guard to end, as in the catalog window, since reject() blocks closing before
    // that. A failed import keeps the path and the check box for another attempt.
    if (fin != traspasos::Fin::Fallido) close();
}

void frmTraspasoProcedimiento::reject()
{
    if (!procesando_) QDialog::reject();
}

} // namespace talvero
