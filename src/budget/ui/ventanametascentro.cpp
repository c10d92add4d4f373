/*
 * Takes the cost centre typed in the box, reads its goals from the database and has the derived
 * window show them. Consulta replaces centro_ and leidos_ together, so the rows kept are those of
 * the centre last listed, whatever the box says since.
 */
#include "budget/ui/ventanametascentro.h"

#include "budget/ui/capturapresupuesto_p.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QLineEdit>

namespace talvero {

VentanaMetasCentro::VentanaMetasCentro(const QString& titulo, QList<ColumnaCaptura> columnas, QWidget* parent)
    : VentanaCapturaPresupuesto(titulo, std::move(columnas), parent)
{
    txtCentroCOSTO = CapturaPresupuesto::CajaCentro(this, arriba(), [this] { Consulta(); });
}

void VentanaMetasCentro::showEvent(QShowEvent* e)
{
    VentanaCapturaPresupuesto::showEvent(e);
    // Once a centre is listed, showing the window again leaves the focus alone.
    if (centro_.isEmpty()) txtCentroCOSTO->setFocus();
}

bool VentanaMetasCentro::HayCentro() const
{
    if (!centro_.isEmpty()) return true;
    MsgBox(QStringLiteral("Debe indicar el centro de costos. Verifique..."), vbInformation, windowTitle());
    return false;
}

void VentanaMetasCentro::Consulta()
{
    const QString centro = Metas::Centro(txtCentroCOSTO->text());
    if (centro.isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar el centro de costos. Verifique..."), vbInformation, windowTitle());
        return;
    }
    // Answering no leaves centro_, leidos_ and the grid as they were; listing the same centre
    // again rereads it without asking.
    if (Modificada() && centro != centro_ &&
        MsgBox(QStringLiteral("No se han guardado los cambios. ¿Desea consultar otro centro de costos sin guardarlos?"),
               vbYesNo + vbQuestion + vbDefaultButton2, windowTitle()) != vbYes)
        return;
    txtCentroCOSTO->setText(centro);
    centro_ = centro;
    leidos_ = Metas::Lista(gCnn, centro_);
    // With no rows to show, centro_ stays set, so HayCentro still returns true.
    if (!MuestraLeidos()) return;
    CapturaPresupuesto::ResaltaMetas(fg, leidos_);
    fg->setFocus();
}

} // namespace talvero
