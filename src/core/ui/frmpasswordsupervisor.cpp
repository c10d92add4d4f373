// frmPasswordSupervisor: the window "Contraseña del supervisor" (menu mnuClaveSupervisor).
#include "core/ui/frmpasswordsupervisor.h"

#include "core/sesion/clavesupervisor.h"
#include "core/platform/ui.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

frmPasswordSupervisor::frmPasswordSupervisor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPasswordSupervisor"));
    setWindowTitle(QStringLiteral("Contraseña del supervisor"));
    auto* encabezado = new QLabel(QStringLiteral("Contraseña del supervisor de almacén"));
    encabezado->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* campos = new QFormLayout;
    const char* etiquetas[] = {"Actual", "Nueva", "Confirmar Nueva"};
    for (int i = 0; i < 3; ++i) {
        txtPass[i] = CajaClave(15);
        campos->addRow(QString::fromUtf8(etiquetas[i]), txtPass[i]);
        connect(txtPass[i], &QLineEdit::editingFinished, this, [this, i] {
            // editingFinished comes with Enter or when the box loses the focus, so the length
            // notice waits for a whole entry instead of appearing at each key.
            AvisoLongitudClaveSupervisor(txtPass[i]->text());
            actualizaAceptar();
            if (i == 2 && btnAceptar->isEnabled()) btnAceptar->setFocus();
        });
        // The slot uses btnAceptar, which is created after this loop, so no text may be put in the
        // boxes before then.
        connect(txtPass[i], &QLineEdit::textChanged, this, &frmPasswordSupervisor::actualizaAceptar);
    }
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"));
    btnAceptar->setEnabled(false);
    // A company without a passcode yet sets its first one: there is no current one to type.
    try {
        primera_ = !HayClaveSupervisor();
    } catch (const std::exception&) {
        // When the check fails a passcode is taken to exist, so the current one is still asked
        // for.
        primera_ = false;
    }
    txtPass[0]->setEnabled(!primera_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(encabezado);
    raiz->addLayout(campos);
    raiz->addWidget(btnAceptar);
    connect(btnAceptar, &QPushButton::clicked, this, &frmPasswordSupervisor::acepta);
    GLOBALES::CentraForma(this);
}

void frmPasswordSupervisor::actualizaAceptar()
{
    // primera_ lifts the demand for the current passcode, whose box is then disabled and stays
    // empty. Lengths and matching are left to CambiaClaveSupervisor.
    btnAceptar->setEnabled((primera_ || !txtPass[0]->text().isEmpty()) && !txtPass[1]->text().isEmpty() &&
                           !txtPass[2]->text().isEmpty());
}

void frmPasswordSupervisor::acepta()
{
    // intentos_ is passed by address and lives as long as the window, so wrong attempts add up
    // from one click to the next.
    switch (CambiaClaveSupervisor(txtPass[0]->text(), txtPass[1]->text(), txtPass[2]->text(), &intentos_)) {
    case CambioClaveSupervisor::Cambiada:
        accept();
        return;
    case CambioClaveSupervisor::Agotada:
        QDialog::reject(); // no question: the count has spoken
        return;
    case CambioClaveSupervisor::ActualIncorrecta:
        for (QLineEdit* caja : txtPass)
            caja->clear();
        txtPass[0]->setFocus();
        break;
    case CambioClaveSupervisor::LongitudInvalida:
    case CambioClaveSupervisor::NoCoinciden:
        // The current passcode stays typed, since only the new pair has to be entered again.
        txtPass[1]->clear();
        txtPass[2]->clear();
        txtPass[1]->setFocus();
        break;
    case CambioClaveSupervisor::Fallo:
        // The boxes and the button stay as they are, so the same entry can be sent again.
        return;
    }
    // Reached only after boxes were emptied; typing in them enables the button again through
    // actualizaAceptar.
    btnAceptar->setEnabled(false);
}

// Esc asks before leaving without a change.
void frmPasswordSupervisor::reject()
{
    // Closing from the title bar also arrives here through QDialog's close handling. No and
    // Cancelar both keep the window open.
    if (MsgBox(QStringLiteral("Desea salir de esta pantalla sin cambiar la contraseña?"), vbYesNoCancel + vbQuestion) ==
        vbYes)
        QDialog::reject();
}

} // namespace talvero
