#include "cPopMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

cPopMenu::cPopMenu(QObject* parent)
    : QObject(parent)
{
}
cPopMenu::~cPopMenu() = default;
