#pragma once
// The program's own style over the platform's: menus taller than the screen scroll (with the
// wheel, the arrows and the scroll areas at their ends) instead of overflowing into columns
// that lie off the screen, so every entry of a menu of thousands can be reached.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the program's style on the application; the application owns it.
void installProgramStyle();
