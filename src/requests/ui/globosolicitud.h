// The balloon of the purchasing windows (the steps of a request, the products of a request):
// the program's balloon tip, placed with its corner at the lower left corner of a control of
// the window, shown modally until the user closes it.
#pragma once

#include <QString>

class QWidget;

namespace talvero {
class frmTip;
}

namespace talvero::GloboSolicitud {

// Shows the balloon (information icon, close button, no closing by itself); height and width
// in twips. Returns the balloon while it stays open (only when balloons do not wait), else
// nullptr once the user has closed it.
frmTip* Muestra(QWidget* ancla, const QString& titulo, const QString& texto, int alto, int ancho,
                const QString& fuente);

// Tests and demonstrations: balloons shown without waiting, the last one left open.
void SinEspera(bool sinEspera);

} // namespace talvero::GloboSolicitud
