// The option buttons of the capture windows: green while they hold the focus, light grey
// otherwise, and Enter and Esc move the focus on and back from them as Tab and Shift+Tab do.
// The window keeps the move itself (its frame orders the fields on screen): these say only
// which colour and which way.
#pragma once

#include <optional>

class QEvent;
class QObject;
class QWidget;

namespace talvero {

// Whether the option's round mark takes the colour too, or only its back.
enum class ConMarca { No, Si };

// Makes `opcion` one of these: its back filled light grey, its events sent to `ventana`.
void PreparaOpcion(QWidget* opcion, QObject* ventana, ConMarca marca = ConMarca::No);
// The option's colour for its `event`: green on its focus in, light grey on its focus out.
void PintaOpcion(QWidget* opcion, const QEvent* event, ConMarca marca = ConMarca::No);
// The way Enter (on) or Esc (back) asks the focus to go; none for any other event.
std::optional<bool> PasoEnterEsc(const QEvent* event);

} // namespace talvero
