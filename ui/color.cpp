/*
 * Turns the program's colour integers into QColor and back. A plain value keeps red in the low
 * byte, green in the next, blue above; a value with bit 31 set is a system colour, looked up in
 * the application palette on every call, so it follows that palette when it changes.
 */
#include "ui/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColour(uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x01: return palette.color(QPalette::Dark);       // desktop
    case 0x04: return palette.color(QPalette::Window);     // menu
    case 0x05: return palette.color(QPalette::Base);       // window background
    case 0x07: return palette.color(QPalette::WindowText); // menu text
    case 0x08: return palette.color(QPalette::Text);       // window text
    case 0x0C: return palette.color(QPalette::Mid);        // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button);     // button face
    case 0x10: return palette.color(QPalette::Dark);       // button shadow
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x14: return palette.color(QPalette::Light);
    case 0x15: return palette.color(QPalette::Shadow);
    case 0x16: return palette.color(QPalette::Midlight);
    case 0x17: return palette.color(QPalette::ToolTipText);
    case 0x18: return palette.color(QPalette::ToolTipBase);
    // An index not listed, such as 0x02, falls back to the window colour.
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ToQColor(uint32_t colour)
{
    // Only the low byte chooses: 0x8000000F gives index 0x0F, the button face.
    if (colour & 0x80000000u)
        return SystemColour(colour & 0xFFu);
    // 0x0080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour comes back as its plain RGB value, so
// FromQColor(ToQColor(vbButtonFace)) loses bit 31.
uint32_t FromQColor(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }
