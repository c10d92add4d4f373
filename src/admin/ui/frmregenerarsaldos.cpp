// frmRegenerarSaldos: the window "Regeneración de saldos" (menu REGENERARSALDOS).
#include "admin/ui/frmregenerarsaldos.h"

#include "admin/regenera.h"
#include "admin/ui/frmdatosempresa_cuentas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvero {

// Runs a balance regeneration for the account and cost-centre codes typed by segment. The
// constructor builds the boxes and wires the buttons; btnAceptar_Click reads the codes, locks the
// window through habilita and hands RegenerarSaldos::Ejecuta a callback that paints the progress
// and pumps events. Cancel, or Esc during a run, only sets cancelar_, which the callback passes on
// at its next call. While ocupada_ is true the window refuses to close and a second run cannot
// start.
frmRegenerarSaldos::frmRegenerarSaldos(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmRegenerarSaldos"));
    setWindowTitle(kCaption);

    auto* datos = new QGridLayout;
    auto* cuentas = new QHBoxLayout;
    auto* centros = new QHBoxLayout;
    cuentas->setSpacing(0);
    centros->setSpacing(0);
    datos->addWidget(new QLabel(QStringLiteral("CUENTA"), this), 0, 0);
    datos->addLayout(cuentas, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("C. COSTO"), this), 1, 0);
    datos->addLayout(centros, 1, 1);
    datos->setColumnStretch(2, 1);
    auto* marcoDatos = Administracion::Marco(QStringLiteral("Datos a Procesar"), datos, this);

    // The account and the cost centre are typed by segment, each named beside its boxes as it is
    // completed; without the accounting structure of one there is nothing to type (said so).
    const auto campo = [this](int tipo, const char* cajas, const char* etiqueta, const char* estructura,
                              QHBoxLayout* fila) -> CampoCuentaEmpresa* {
        // An empty mask leaves the row with its caption alone: the lambda returns nullptr and the
        // caller must test it before using the boxes.
        const QString mascara = ModContabilidad::MascaraContable(tipo);
        if (mascara.isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura %1 es Incorreta")
                       .arg(QLatin1String(estructura)));
            return nullptr;
        }
        auto* c = new CampoCuentaEmpresa(QString::fromLatin1(cajas), QString::fromLatin1(etiqueta), tipo, this);
        c->Construye(mascara);
        fila->addWidget(c->contenedor);
        fila->addWidget(c->etiqueta, 1);
        return c;
    };
    // The cost centre is built only when the account was, so a missing account structure gives one
    // message instead of two and leaves both segment lists empty. The code below reads empty lists
    // as empty codes.
    cuenta_ = campo(ModContabilidad::tipoCuenta, "sText2", "sLblCuenta", "de la Cuenta", cuentas);
    if (cuenta_) {
        sText2 = cuenta_->cajas;
        centro_ = campo(ModContabilidad::tipoCCosto, "CentroCosto", "sLblCCosto", "del Centro de Costo", centros);
    }
    if (centro_) {
        centro_->avisoCentroInexistente = QStringLiteral("El Centro de costo especificado no existe");
        CentroCosto = centro_->cajas;
        // A company that checks budgets by account alone takes no cost centre.
        for (QLineEdit* caja : CentroCosto)
            caja->setEnabled(!Parametros.EMP_PttosValidarSoloCuenta);
    }

    PBMenu = new QProgressBar(this);
    PBMenu->setObjectName(QStringLiteral("PBMenu"));
    PBMenu->setRange(0, 100);
    PBMenu->setVisible(false);
    lblCuenta = new QLabel(this);
    lblCCosto = new QLabel(this);
    lblPartida = new QLabel(this);
    lblProceso = new QLabel(this);
    auto* proceso = new QVBoxLayout;
    for (QLabel* l : {lblCuenta, lblCCosto, lblPartida, lblProceso})
        proceso->addWidget(l);
    proceso->addWidget(PBMenu);
    auto* marcoProceso = Administracion::Marco(QStringLiteral("Procesando "), proceso, this);

    btnAceptar =
        Administracion::Boton(QStringLiteral("&Aceptar"), "btnAceptar", QStringLiteral("Regenerar los saldos"), this);
    btnCancelar = Administracion::Boton(QStringLiteral("&Cancelar"), "btnCancelar",
                                        QStringLiteral("Detener la regeneración"), this);
    // Shown only during a run, when habilita(false) swaps it in.
    btnCancelar->setVisible(false);
    sbtnSalir = Administracion::Boton(QStringLiteral("&Salir"), "sbtnSalir", QStringLiteral("Cerrar la ventana"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (chameleonButton* b : {btnAceptar, btnCancelar, sbtnSalir}) {
        b->setMinimumWidth(96);
        botones->addWidget(b);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marcoDatos);
    raiz->addWidget(marcoProceso);
    raiz->addStretch();
    raiz->addLayout(botones);
    FijaTamano(520, 340);

    connect(btnAceptar, &chameleonButton::Click, this, [this] { btnAceptar_Click(); });
    // Nothing stops at the click itself. The flag waits until the progress callback returns it to
    // Ejecuta.
    connect(btnCancelar, &chameleonButton::Click, this, [this] { cancelar_ = true; });
    connect(sbtnSalir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context Esc also works while the focus is in a child, such as a segment box.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (ocupada_)
            cancelar_ = true;
        else
            Administracion::CierraVentana(this);
    });
}

void frmRegenerarSaldos::Activada()
{
    // Later activations leave the focus where the user had it.
    if (!primeraActivacion_) return;
    primeraActivacion_ = false;
    if (!sText2.isEmpty()) sText2.first()->setFocus();
}

// Called with false when a run starts and with true when it ends. The cost-centre boxes repeat the
// constructor's condition here; without it, the end of a run would open them in a company that
// checks budgets by account alone.
void frmRegenerarSaldos::habilita(bool si)
{
    btnAceptar->setEnabled(si);
    sbtnSalir->setEnabled(si);
    btnCancelar->setVisible(!si);
    for (QLineEdit* caja : sText2)
        caja->setEnabled(si);
    for (QLineEdit* caja : CentroCosto)
        caja->setEnabled(si && !Parametros.EMP_PttosValidarSoloCuenta);
}

void frmRegenerarSaldos::btnAceptar_Click()
{
    // The callback pumps events during a run, so this method could otherwise be entered again
    // before the first call has returned.
    if (ocupada_) return;
    const QString cuenta =
        sText2.isEmpty() ? QString() : ModContabilidad::LeeCodigoDeControles(sText2, ModContabilidad::tipoCuenta);
    const QString ccosto = CentroCosto.isEmpty()
                               ? QString()
                               : ModContabilidad::LeeCodigoDeControles(CentroCosto, ModContabilidad::tipoCCosto);
    // Both flags are set before Ejecuta starts. A cancelar_ left over from an earlier run would
    // cancel this one at its first progress report.
    ocupada_ = true;
    cancelar_ = false;
    habilita(false);
    PBMenu->setValue(0);
    PBMenu->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RegenerarSaldos::Resultado resultado = RegenerarSaldos::Resultado::Cancelado;
    const bool bien = Administracion::Protegido([&] {
        resultado = RegenerarSaldos::Ejecuta(
            gCnn, cuenta, ccosto, [this](int hechos, int total, const QString& c, const QString& cc, const QString& p) {
                // For 50 of 200 this gives 25.0. A total of 0 counts as 100 instead of dividing by
                // zero, and a count above the total is capped at 100. The label keeps two decimals
                // while the bar drops them: 2 of 3 shows 66.67 % and sets the bar to 66.
                const double avance = total > 0 ? qMin(100.0, hechos * 100.0 / total) : 100.0;
                lblCuenta->setText(QStringLiteral("Cuenta   : ") + c);
                lblCCosto->setText(QStringLiteral("C. Costo : ") + cc);
                lblPartida->setText(QStringLiteral("Partida  : ") + p);
                lblProceso->setText(QStringLiteral("Avance   : ") + QString::number(avance, 'f', 2) +
                                    QStringLiteral(" %"));
                PBMenu->setValue(int(avance));
                // Lets the labels repaint and a click on Cancel or the Esc key arrive in the
                // middle of the run. Without it cancelar_ could not change until Ejecuta had
                // returned.
                QApplication::processEvents();
                return !cancelar_;
            });
    });
    // The cleanup runs for success, failure and cancellation alike, and before the messages, so
    // they appear without the wait cursor. ocupada_ has to be false by the time CierraVentana is
    // called below, because PuedeCerrar refuses while it is true.
    QApplication::restoreOverrideCursor();
    ocupada_ = false;
    habilita(true);
    PBMenu->setValue(0);
    PBMenu->setVisible(false);
    for (QLabel* l : {lblCuenta, lblCCosto, lblPartida, lblProceso})
        l->clear();
    // Tested before resultado, which still holds its initial Cancelado if the run broke off before
    // assigning it; a failure would otherwise be reported as a cancellation.
    if (!bien) return;
    if (resultado == RegenerarSaldos::Resultado::Cancelado) {
        MsgBox(QStringLiteral("La regeneración de saldos se canceló; no se modificó nada."), vbInformation, kCaption);
        return;
    }
    // Yes keeps the window and the typed codes for another run; another answer closes it.
    if (MsgBox(QStringLiteral("Proceso concluido satisfactoriamente.\n\n Desea hacer otra Regeneracion de Saldos ? "),
               vbYesNo + vbInformation, kCaption) == vbYes) {
        if (!sText2.isEmpty()) sText2.first()->setFocus();
        return;
    }
    Administracion::CierraVentana(this);
}

} // namespace talvero
