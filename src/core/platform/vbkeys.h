// Key codes and shift states as the windows of this program test them in their KeyDown
// handlers (27 for Esc, 65 for A, 1/2/4 for Shift/Ctrl/Alt), translated from Qt's key events
// so a handler written against the original numbers keeps working.
#pragma once

#include <Qt>

namespace talvero {

enum VbKeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyZ = 90,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

enum VbShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The key code of a Qt key (letters always as capitals, keypad digits apart); 0 for a key that
// has none.
int VbKeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shift, Ctrl and Alt as the 1/2/4 mask.
int VbShiftOf(Qt::KeyboardModifiers modifiers);
// Mouse buttons as the events number them: 1 left, 2 right, 4 middle (or'ed for several).
int VbButtonOf(Qt::MouseButton button);
int VbButtonsOf(Qt::MouseButtons buttons);

} // namespace talvero
