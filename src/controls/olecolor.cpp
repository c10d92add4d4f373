// Stored colour values to colours and back (see olecolor.h).
#include "controls/olecolor.h"

#include <QGuiApplication>

namespace talvero {

namespace {

// The palette role that stands for each system colour index; the indices follow the
// platform's numbering that the stored values carry.
QColor systemColour(quint32 index, const QPalette& p)
{
    switch (index) {
    case 1:
    case 12:
        return p.color(QPalette::Window).darker(110); // desktop, workspace
    case 2:
    case 13:
        return p.color(QPalette::Highlight); // caption, selection
    case 3:
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text);
    case 4:
    case 15:
        return p.color(QPalette::Button); // menu, button face
    case 5:
        return p.color(QPalette::Base); // window background
    case 6:
    case 21:
        return p.color(QPalette::Shadow); // frame, dark shadow
    case 7:
    case 8:
        return p.color(QPalette::Text); // menu text, window text
    case 9:
    case 14:
        return p.color(QPalette::HighlightedText);
    case 16:
        return p.color(QPalette::Dark); // button shadow
    case 18:
        return p.color(QPalette::ButtonText);
    case 20:
        return p.color(QPalette::Light); // 3-D highlight
    case 22:
        return p.color(QPalette::Midlight); // 3-D light
    case 23:
        return p.color(QPalette::ToolTipText);
    case 24:
        return p.color(QPalette::ToolTipBase);
    default:
        return p.color(QPalette::Window);
    }
}

} // namespace

QColor OleColor(quint32 value, const QPalette& palette)
{
    if (value & 0x80000000u) return systemColour(value & 0xFFu, palette);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor OleColor(quint32 value)
{
    return OleColor(value, QGuiApplication::palette());
}

quint32 OleValue(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace talvero
