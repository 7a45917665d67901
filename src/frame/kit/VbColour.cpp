#include "frame/kit/VbColour.h"

#include <QGuiApplication>

#include <array>

namespace {

// The classic desktop colours, for system colours without a palette role and for a program
// without an application object (tools, tests of plain code).
constexpr std::array<quint32, 25> kClassic { 0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464,
    0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF };

QColor fromNumber(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

std::optional<PaletteColour> paletteColourOf(quint32 systemNumber)
{
    if (!isSystemColour(systemNumber) || (systemNumber & 0x7FFFFF00u) != 0)
        return std::nullopt;
    using R = QPalette::ColorRole;
    const auto active = [](R role) { return PaletteColour { QPalette::Active, role }; };
    switch (SystemColour(systemNumber & 0xFF)) {
    case SystemColour::MenuBar:
        return active(R::Window);
    case SystemColour::WindowBackground:
        return active(R::Base);
    case SystemColour::MenuText:
        return active(R::WindowText);
    case SystemColour::WindowText:
        return active(R::Text);
    case SystemColour::ApplicationWorkspace:
        return active(R::Dark);
    case SystemColour::Highlight:
        return active(R::Highlight);
    case SystemColour::HighlightText:
        return active(R::HighlightedText);
    case SystemColour::ButtonFace:
        // The back of windows, frames and labels as much as of buttons: the window colour, so a
        // control given it looks like one left at Qt's own colour.
        return active(R::Window);
    case SystemColour::ButtonShadow:
        return active(R::Mid);
    case SystemColour::GrayText:
        return PaletteColour { QPalette::Disabled, R::Text };
    case SystemColour::ButtonText:
        return active(R::ButtonText);
    case SystemColour::ButtonHighlight:
        return active(R::Light);
    case SystemColour::ButtonDarkShadow:
        return active(R::Shadow);
    case SystemColour::ButtonLight:
        return active(R::Midlight);
    case SystemColour::InfoText:
        return active(R::ToolTipText);
    case SystemColour::InfoBackground:
        return active(R::ToolTipBase);
    default:
        return std::nullopt;
    }
}

QColor vbColour(quint32 number)
{
    if (!isSystemColour(number))
        return fromNumber(number & 0xFFFFFF);
    const quint32 index = number & 0x7FFFFFFFu;
    if (index >= kClassic.size())
        return QColor(Qt::black);
    if (qGuiApp) {
        if (const auto colour = paletteColourOf(number))
            return QGuiApplication::palette().color(colour->group, colour->role);
    }
    return fromNumber(kClassic[index]);
}
