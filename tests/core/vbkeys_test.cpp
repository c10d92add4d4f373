// Qt key events to the key codes and shift masks that the windows' KeyDown handlers test.
#include "core/platform/vbkeys.h"

#include <gtest/gtest.h>

using namespace talvero;

// The code depends on the key and, for digits, on the keypad modifier: Key_5 gives 53 alone and
// 101 with KeypadModifier, while Shift leaves A at 65. A key with no code, such as Ntilde, gives
// 0.
TEST(VbKeys, QtKeysTranslateToTheCodesTheWindowsTest)
{
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        int vb;
    } cases[] = {
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_A, {}, 65},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_5, {}, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_F3, {}, 114},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Ntilde, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VbKeyCodeOf(c.qt, c.mods), c.vb) << c.qt;
    // Modifiers held together must give the OR of their masks, not just one of them.
    EXPECT_EQ(VbShiftOf(Qt::ShiftModifier | Qt::AltModifier), vbShiftMask | vbAltMask);
    EXPECT_EQ(VbShiftOf(Qt::ControlModifier), vbCtrlMask);
}
