#pragma once
// Colours are kept as the program's colour numbers: &HBBGGRR, red in the low byte.

#include <QColor>

inline QColor vbColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace colours {
constexpr quint32 Green = 0x8000;       // available, yes, go, save
constexpr quint32 Grey = 0xC0C0C0;      // unavailable
constexpr quint32 DarkRed = 0xC0;       // no, cancel, delete
constexpr quint32 Blue = 0xFF0000;      // Return in the plan creator, merger and finder
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Red = 0xFF;
constexpr quint32 MainBack = 0xDEB59C;  // the main window's back colour
}  // namespace colours
