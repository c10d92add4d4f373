// Rules of the record toolbar (see recordbar.h).
#include "controls/recordbar.h"

#include <cmath>

namespace talvero::barra {

namespace {

// Answers the toolbar's questions from plain functions and one constant table, with no state kept.
// Boton values index both this table and the layout arrays, so the rows must stay in the enum's
// order. LayoutPixels runs Layout in twips and converts the result back.
constexpr BotonInfo kInfo[kBotones] = {
    {"btnALTA", "&Alta"},    {"btnBAJA", "&Baja"},      {"btnCAMBIO", "&Cambio"}, {"btnINICIO", "&Inicio"},
    {"btnANTERIOR", "a&Nt"}, {"btnSIGUIENTE", "&Sig"},  {"btnFIN", "&Fin"},       {"btnLOCALIZAR", "busca&R"},
    {"btnOTRO", "&Otro"},    {"btnGUARDAR", "&Grabar"}, {"btnCERRAR", "Sa&Lir"},  {"btnCANCELAR", "&Cancelar"},
};

} // namespace

const BotonInfo& Info(Boton boton)
{
    // The value must be a real button, since Ninguno is -1 and no index.
    return kInfo[boton];
}

std::array<QRectF, kBotones> Layout(double width, double height)
{
    std::array<QRectF, kBotones> places;
    // A width of 11300 gives buttons of 1000 starting at 0, 1001, 2002 and so on.
    const double buttonWidth = (width - 300) / 11;
    double left = 0;
    for (int b = Alta; b <= Cerrar; ++b) {
        places[b] = QRectF(left, 0, buttonWidth, height);
        left += buttonWidth + 1;
    }
    places[Cancelar] = places[Cerrar];
    return places;
}

std::array<QRect, kBotones> LayoutPixels(int width, int height)
{
    const auto twips = Layout(width * kTwipsPerPixel, height * kTwipsPerPixel);
    std::array<QRect, kBotones> places;
    for (int b = 0; b < kBotones; ++b) {
        // Rounding both edges, not the width, keeps errors from adding up along the bar. Below 20
        // pixels (300 twips) the button width turns negative, which the max below raises to 0.
        const int left = int(std::lround(twips[b].left() / kTwipsPerPixel));
        const int right = int(std::lround(twips[b].right() / kTwipsPerPixel));
        places[b] = QRect(left, 0, std::max(0, right - left), height);
    }
    return places;
}

Boton BotonDeTecla(int vbKeyCode, bool viCERRAR)
{
    switch (vbKeyCode) {
    case 'A':
        return Alta;
    case 'B':
        return Baja;
    case 'C':
        return Cambio;
    case 'I':
        return Inicio;
    case 'N':
        return Anterior;
    case 'S':
        return Siguiente;
    case 'U':
        return Fin;
    case 'R':
        return Localizar;
    case 'G':
        return Guardar;
    case 'L':
        return viCERRAR ? Cerrar : Cancelar;
    default:
        return Ninguno;
    }
}

QList<Boton> BotonesDefault(int btnDEFAULT, bool cancelarVisible, bool cerrarVisible)
{
    // The setting counts from 1 and the enum from 0, so 10 means Guardar (9).
    if (btnDEFAULT >= 1 && btnDEFAULT <= 10) return {Boton(btnDEFAULT - 1)};
    if (btnDEFAULT == 12) return {Cancelar};
    if (btnDEFAULT == 11) {
        QList<Boton> order;
        if (cancelarVisible) order << Guardar;
        if (cerrarVisible) order << Cerrar;
        return order;
    }
    return {};
}

} // namespace talvero::barra
