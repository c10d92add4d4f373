// The rules of the record toolbar that need no widget: its twelve buttons and their captions,
// how the bar's width is shared among them, which button a letter key stands for, and which
// button the focus goes to when the bar is entered.
#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>

namespace talvero::barra {

// The buttons in their places, left to right; Cerrar and Cancelar share the last place.
enum Boton : int {
    Alta,
    Baja,
    Cambio,
    Inicio,
    Anterior,
    Siguiente,
    Fin,
    Localizar,
    Otro,
    Guardar,
    Cerrar,
    Cancelar,
    kBotones,
    Ninguno = -1,
};

struct BotonInfo {
    const char* name;    // the button's name: "btnALTA"
    const char* caption; // with the access letter after "&": "&Alta"
};
const BotonInfo& Info(Boton boton);

// Twips per pixel of the screens the bar was laid out for; sizes in the bar's rules are in
// twips.
inline constexpr double kTwipsPerPixel = 15.0;

// Every button as tall as the bar and (width − 300) / 11 wide, side by side with a gap of one
// unit, Cancelar on Cerrar's place; in the units of the width given (twips).
std::array<QRectF, kBotones> Layout(double width, double height);
// The same for a bar measured in pixels: computed in twips and rounded to whole pixels so that
// neighbours neither overlap nor leave a hole the gap did not ask for.
std::array<QRect, kBotones> LayoutPixels(int width, int height);

// The button whose click a key raises on a focused button of the bar: A Alta, B Baja, C Cambio,
// I Inicio, N Anterior, S Siguiente, U Fin, R Localizar, G Guardar, L Cerrar while viCERRAR is
// true and Cancelar while it is false. Any other key (O and F included) stands for none.
Boton BotonDeTecla(int vbKeyCode, bool viCERRAR);

// The buttons to focus, in order, for a value of btnDEFAULT (each only if it can take the
// focus, the last one that can wins): 1 to 10 their button, 12 Cancelar, 11 Guardar when
// Cancelar shows and then Cerrar when Cerrar shows; anything else none.
QList<Boton> BotonesDefault(int btnDEFAULT, bool cancelarVisible, bool cerrarVisible);

} // namespace talvero::barra
