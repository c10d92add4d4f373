// A control's back colour: an option or check box coloured by its state (with the focus, chosen,
// neither) paints its whole background in it.
#pragma once

class QColor;
class QWidget;

namespace talvero {

// The colour over the control's whole background, from now on.
void PintaFondo(QWidget* control, const QColor& color);

} // namespace talvero
