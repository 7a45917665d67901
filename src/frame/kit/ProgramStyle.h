#pragma once
// The program's own style over the platform's: menus taller than the screen scroll (with the
// wheel, the arrows and the scroll areas at their ends) instead of overflowing into columns
// that lie off the screen, so every entry of a menu of thousands can be reached. A wheel notch
// over a menu scrolls it by the system's wheel lines, also while one of its submenus is open.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the program's style, and the menus' wheel, on the application; the application owns
// both.
void installProgramStyle();
