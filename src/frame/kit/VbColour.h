#pragma once
// Colours are kept as the program's colour numbers, the one conversion for every window:
// &HBBGGRR with red in the low byte (&H8000 is green, &HFF0000 blue), or a system colour
// &H800000nn, nn the number of a system colour (&H80000005 the back of a text box,
// &H8000000F the face of a button). A window names a colour the way it was designed and never
// converts by hand, so a system colour follows the desktop's palette.

#include <QColor>
#include <QPalette>

#include <optional>

inline constexpr quint32 kSystemColourFlag = 0x80000000u;

// The system colours by their numbers (the low byte of &H800000nn).
enum class SystemColour : quint8 {
    ScrollBars = 0,
    Desktop = 1,
    ActiveTitleBar = 2,
    InactiveTitleBar = 3,
    MenuBar = 4,
    WindowBackground = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    TitleBarText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    ApplicationWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    ButtonDarkShadow = 21,
    ButtonLight = 22,
    InfoText = 23,
    InfoBackground = 24,
};

constexpr bool isSystemColour(quint32 number)
{
    return (number & kSystemColourFlag) != 0;
}

// The palette role and group a system colour is shown with; none for the few that have no role
// (they take the classic desktop colour).
struct PaletteColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
std::optional<PaletteColour> paletteColourOf(quint32 systemNumber);

// The colour of a colour number. A system colour is taken from the application's palette (the
// classic desktop colours when no application runs); an unknown system colour number is black.
QColor vbColour(quint32 number);

// The colour number (&HBBGGRR) of a colour, as a window reads a control's colour back.
constexpr quint32 colourNumber(int red, int green, int blue)
{
    return quint32(red & 0xFF) | (quint32(green & 0xFF) << 8) | (quint32(blue & 0xFF) << 16);
}
inline quint32 colourNumber(const QColor& colour)
{
    return colourNumber(colour.red(), colour.green(), colour.blue());
}

namespace colours {
constexpr quint32 Green = 0x8000;       // available, yes, go, save
constexpr quint32 Grey = 0xC0C0C0;      // unavailable
constexpr quint32 DarkRed = 0xC0;       // no, cancel, delete
constexpr quint32 Blue = 0xFF0000;      // Return in the plan creator, merger and finder
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0x0;
constexpr quint32 Red = 0xFF;
constexpr quint32 Yellow = 0xFFFF;
constexpr quint32 MainBack = 0xDEB59C;  // the main window's back colour
// System colours most windows name.
constexpr quint32 WindowBackground = 0x80000005; // text boxes, lists
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 ButtonFace = 0x8000000F;       // windows, frames, labels
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 Highlight = 0x8000000D;
constexpr quint32 HighlightText = 0x8000000E;
constexpr quint32 GrayText = 0x80000011;
}  // namespace colours
