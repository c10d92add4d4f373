// The pieces the request window and the fuel order window build alike around their shared line
// logic (requests/renglones_captura.h): the header's labels, the sunken labels that show a
// looked-up name, the cost-centre boxes made from the mask, and a catalogue box's filter.
#pragma once

#include "controls/ui/etiquetanombre.h"

#include <QList>
#include <array>
#include <QString>
#include <QVariantList>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace talvero::CapturaVentana {

using talvero::Etiqueta;
// A label that shows a looked-up name: sunken, as wide as it can be.
QLabel* Nombre(QWidget* padre, const QString& objeto);

// The footer's sub-total, tax and total: three figures named `nombres`, right-aligned and of a
// fixed width, each after its caption of `textos`, added to `pie` in that order.
std::array<QLabel*, 3> Totales(QWidget* padre, QHBoxLayout* pie, const std::array<QString, 3>& textos,
                               const std::array<QString, 3>& nombres);

// The header's cost-centre boxes for the mask: the first box as it is, the others made after it,
// each named txtCentroCOSTO(i) and handed to `conecta` with its index. Answers every box.
QList<QLineEdit*> CreaCajasCentroCosto(const QString& mascara, QLineEdit* primera,
                                       const std::function<void(QLineEdit*, int)>& conecta);

// Restricts the keys a catalogue box (an sText) accepts and lists; nothing for another widget.
void FiltraCatalogo(QWidget* control, const QString& filtro, const QVariantList& valores);

} // namespace talvero::CapturaVentana
