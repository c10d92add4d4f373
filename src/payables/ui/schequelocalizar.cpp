// SChequeLocalizar: the window "Localizar Solicitud de Cheque" (menu mnusolcheque).
#include "payables/ui/schequelocalizar.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/al_abrir.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/solicitudcheque.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencomprad.h"
#include "requests/ui/controles_compras.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

SChequeLocalizar::SChequeLocalizar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SChequeLocalizar"));
    setWindowTitle(QStringLiteral("Localizar Solicitud de Cheque"));
    auto* marco = new QGroupBox(this);
    auto* fila = new QHBoxLayout(marco);
    auto* opcion = new QRadioButton(QStringLiteral("Orden de compra."), marco);
    opcion->setChecked(true);
    // The only option, already on, so Tab skips it and the folio box gets the keyboard.
    opcion->setFocusPolicy(Qt::NoFocus);
    stxtFOLIO =
        NuevaCaja(marco, QStringLiteral("stxtFOLIO"),
                  {.largo = 10, .ancho = 120, .pista = QStringLiteral("Folio de la orden de compra"), .edicion = 1});
    fila->addWidget(opcion);
    fila->addWidget(stxtFOLIO);
    fila->addStretch();
    btnACEPTAR = BotonCompras(this, QStringLiteral("btnACEPTAR"), QStringLiteral("&Aceptar"));
    btnCancelar = BotonCompras(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    // Enter on the folio runs the search at once.
    btnACEPTAR->setDefault(true);
    auto* botones = FilaBotones({btnACEPTAR, btnCancelar});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addLayout(botones);
    connect(btnACEPTAR, &chameleonButton::Click, this, [this] { btnACEPTAR_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    resize(380, 130);
    // carga centres the window and sets the focus, so it waits for the opening, after the size
    // above is set.
    AlAbrir(this, [this] { carga(); });
}

// Finds the order by its folio and then drives that order's window as a clerk would: fill the
// boxes, run the leave handler, press the cheque request button. A folio whose order is of neither
// kind opens nothing and shows no message.
void SChequeLocalizar::btnACEPTAR_Click()
{
    const QString tecleado = stxtFOLIO->text().trimmed();
    SolicitudCheque::OrdenSolicitud o;
    try {
        o = SolicitudCheque::Localiza(gCnn, tecleado);
    } catch (const std::exception&) {
        // As the search always did: a failure ends it quietly.
        gDesdeSolicitudCheque = false;
        return;
    }
    using T = SolicitudCheque::OrdenSolicitud::Tipo;
    if (o.tipo == T::Grupo) {
        Despachador::AbreVentana(QStringLiteral("SOrdenCOMPRA"));
        // The window is looked up by name and cast after opening, so if it did not open these
        // steps are skipped.
        if (auto* w = qobject_cast<SOrdenCOMPRA*>(Despachador::VentanaAbierta(QStringLiteral("SOrdenCOMPRA")))) {
            w->Restaura();
            w->txtConsecutivo->setText(QString::number(o.consecCom));
            w->txtGRUPO->setText(QString::number(o.grupo));
            w->txtNUMERO->setText(QString::number(o.numero));
            w->lblFolioORDEN->setText(tecleado);
            // Text set from code raises no focus change, so the leave handler is called by hand,
            // after consecutive, group and number are in place.
            w->txtNumero_LostFocus();
            w->BtnImpSolChe_Click();
        }
    } else if (o.tipo == T::Directa) {
        Despachador::AbreVentana(QStringLiteral("SOrdenCOMPRAD"));
        if (auto* w = qobject_cast<SOrdenCOMPRAD*>(Despachador::VentanaAbierta(QStringLiteral("SOrdenCOMPRAD")))) {
            w->Restaura();
            // For a direct order the request number takes the place of the three numbers above; it
            // must be in the box before the leave handler runs.
            w->txtConsecutivo->setText(QString::number(o.solicitud));
            w->lblFolioORDEN->setText(tecleado);
            w->txtConsecutivo_LostFocus();
            w->BtnImpSolChe_Click();
        }
    }
    // Cleared last, once the order window's handlers have run; the catch above clears it itself
    // because it returns before this line.
    gDesdeSolicitudCheque = false;
}

void SChequeLocalizar::carga()
{
    GLOBALES::CentraForma(this);
    rGenerales::InstalaTeclaComoTab(this);
    // Emptied before it takes the focus, so typing starts on a blank box.
    stxtFOLIO->clear();
    MenuModulo::PonFoco(stxtFOLIO, true);
}

} // namespace talvero
