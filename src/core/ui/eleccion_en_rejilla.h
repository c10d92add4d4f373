// A row of a list grid is chosen by a double click or, for the keyboard, by Enter: both run the
// same action, and the Enter goes no further than the grid. `teclas` may add the other keys the
// grid takes for the same action (Supr in a list of what was chosen).
#pragma once

#include "core/platform/vbkeys.h"

#include <functional>
#include <initializer_list>

class QObject;

namespace talvero {

class FlexGrid;

void EligeConDobleClicOEnter(FlexGrid* rejilla, QObject* contexto, std::function<void()> elige,
                             std::initializer_list<int> teclas = {vbKeyReturn});

} // namespace talvero
