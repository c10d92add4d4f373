// frmCambiaFechaProceso: the window "Fecha de Proceso" (menu mnuFechaProceso).
#include "core/ui/frmcambiafechaproceso.h"

#include "core/sesion/fechaproceso.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

// The date box starts at today and moves to the process date if there is one. Both are set before
// dateChanged is connected, so the starting date is shown as it is, without adjustment.
frmCambiaFechaProceso::frmCambiaFechaProceso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCambiaFechaProceso"));
    setWindowTitle(QStringLiteral("Fecha de Proceso"));
    txtFecha = new QDateEdit;
    txtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtFecha->setCalendarPopup(true);
    txtFecha->setDate(QDate::currentDate());
    if (const std::optional<QDateTime> actual = ObtenerFechaProceso()) txtFecha->setDate(actual->date());
    txtMotivo = new QLineEdit;
    txtMotivo->setMaxLength(30);
    txtPass = CajaClave(20);
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"));

    auto* encabezado = new QLabel(QStringLiteral("Fecha de Proceso"));
    encabezado->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Fecha de proceso"), txtFecha);
    campos->addRow(QStringLiteral("Motivo"), txtMotivo);
    campos->addRow(QStringLiteral("Contraseña"), txtPass);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(encabezado);
    raiz->addLayout(campos);
    raiz->addWidget(btnAceptar);

    connect(txtFecha, &QDateEdit::dateChanged, this, [this](const QDate& fecha) {
        const QDate ajustada = AjustaFechaProceso(fecha);
        // setDate emits dateChanged again and this handler runs a second time with the adjusted
        // date. The comparison ends the chain once AjustaFechaProceso returns the date it was
        // given.
        if (ajustada != fecha) txtFecha->setDate(ajustada);
    });
    connect(btnAceptar, &QPushButton::clicked, this, &frmCambiaFechaProceso::acepta);
    GLOBALES::CentraForma(this);
}

// The dialog closes only when CambiaFechaProceso reports success. Otherwise it stays open with the
// date and the reason as typed, and just the passcode has to be entered again.
void frmCambiaFechaProceso::acepta()
{
    if (CambiaFechaProceso(txtFecha->date(), txtMotivo->text(), txtPass->text())) {
        accept();
        return;
    }
    txtPass->clear();
    txtPass->setFocus();
}

} // namespace talvero
