#include "frame/kit/ProgramStyle.h"

#include <QApplication>
#include <QStyleFactory>

int ProgramStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installProgramStyle()
{
    // Over the style the application chose (a -style argument included).
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}
