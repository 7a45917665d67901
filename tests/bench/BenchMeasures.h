// One side of one figure measured in a process of its own (see BenchMeasures.cpp).

#pragma once

#include <QString>
#include <QtGlobal>

namespace bench {

struct Args {
    QString figure; // start, menu, wheel, grid, visualizer, creator, search, finder, editor, merger
    bool floor = false; // the floor's side, else the program's
    QString data; // the folder (or file) of this size's data
    QString extra; // what the floor takes from the program's side: a window's size, a count
    qint64 t0 = 0; // the driver's clock when it started this process
};

// The menu figures (BenchMenus.cpp): the menus opened and brought to their last entry, and the
// wheel's reach of a far entry; each the program's side and the floor's.
int menuOfProgram(const Args& args);
int menuOfBareWidgets(const Args& args);
int wheelOfProgram(const Args& args);
int wheelOfBareMenu(const Args& args);

// Writes RESULT, NOTE, FAILED and PEAK lines on standard output; the exit code.
int measure(const Args& args);

} // namespace bench
