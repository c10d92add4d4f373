// Qt key events to the key codes the windows test (see vbkeys.h).
#include "core/platform/vbkeys.h"

namespace talvero {

namespace {

struct KeyPair {
    int qt;
    int vb;
};

// Searched from top to bottom by VbKeyCodeOf. Two Qt keys may share one code: Qt reports Shift+Tab
// as Key_Backtab, so that row is needed for it to arrive as 9 like Tab.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},           {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},    {Qt::Key_Enter, vbKeyReturn},      {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},          {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_CapsLock, vbKeyCapital}, {Qt::Key_Escape, vbKeyEscape},     {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown}, {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},        {Qt::Key_Left, vbKeyLeft},         {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},         {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
};

// Keys of the numeric keypad other than the digits.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},      {Qt::Key_Minus, vbKeySubtract},
    {Qt::Key_Period, vbKeyDecimal},    {Qt::Key_Comma, vbKeyDecimal}, {Qt::Key_Slash, vbKeyDivide},
};

} // namespace

int VbKeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // The keypad flag alone tells the two digit blocks apart: Key_5 gives 96 + 5 = 101 with it and
    // 48 + 5 = 53 without.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? vbKeyNumpad0 : vbKey0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vbKeyA + (qtKey - Qt::Key_A);
    // Counts on the codes of F1 to F12 being consecutive, as F5 gives 112 + 4 = 116; F13 and above
    // end up as 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
    // Without the keypad flag these signs have no code, so a plus from the main block gives 0.
    // Keypad keys missing from this table, such as Enter or the arrows, go on to kNamedKeys.
    if (keypad) {
        for (const KeyPair& pair : kKeypadKeys)
            if (pair.qt == qtKey) return pair.vb;
    }
    for (const KeyPair& pair : kNamedKeys)
        if (pair.qt == qtKey) return pair.vb;
    return 0;
}

int VbButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // No button and the extra side buttons both land here.
    default:
        return 0;
    }
}

int VbButtonsOf(Qt::MouseButtons buttons)
{
    // Left and middle held together give 1 | 4 = 5; other buttons add nothing.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int VbShiftOf(Qt::KeyboardModifiers modifiers)
{
    // Ctrl+Shift gives 1 | 2 = 3; the Meta and keypad flags leave the mask unchanged.
    int mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) mask |= vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier)) mask |= vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier)) mask |= vbAltMask;
    return mask;
}

} // namespace talvero
