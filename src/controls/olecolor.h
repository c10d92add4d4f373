// Colours as the controls' stored settings and the windows give them: 32-bit values with red in
// the low byte, green in the second and blue in the third (RGB(192, 204, 237) = 15584448), or
// a system colour in the high-bit form (0x8000000F the button face), which is looked up in the
// application's palette when used.
#pragma once

#include <QColor>
#include <QPalette>

namespace talvero {

// The stored value of a colour given by its channels.
constexpr quint32 RGB(int red, int green, int blue)
{
    return quint32(red & 0xFF) | (quint32(green & 0xFF) << 8) | (quint32(blue & 0xFF) << 16);
}

// System colours in their high-bit form, the ones the controls use.
enum SystemColor : quint32 {
    vbWindowBackground = 0x80000005,
    vbWindowText = 0x80000008,
    vbHighlight = 0x8000000D,
    vbButtonFace = 0x8000000F,
    vbButtonShadow = 0x80000010,
    vbButtonText = 0x80000012,
    vb3DHighlight = 0x80000014,
    vb3DDKShadow = 0x80000015,
    vb3DLight = 0x80000016,
    vbInfoText = 0x80000017,
    vbInfoBackground = 0x80000018,
};

// The colour of a stored value; system colours come from the palette given (the
// application's when none is).
QColor OleColor(quint32 value, const QPalette& palette);
QColor OleColor(quint32 value);
// The stored value of a colour (always a plain colour, never the high-bit form).
quint32 OleValue(const QColor& colour);

} // namespace talvero
