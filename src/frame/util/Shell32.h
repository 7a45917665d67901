#pragma once
// Running a program and waiting until it has ended, with the windows kept alive meanwhile.

#include <QString>
#include <QStringList>

// The base added to a start failure's error number, as object errors are numbered.
inline constexpr qint64 kStartErrorBase = 0x80040000;

// Starts the program with its arguments and waits, yielding to the event loop every 100 ms,
// until it has ended; returns its exit code. The program's top-level window is looked for once,
// right after the start; whenever its title, in upper case, begins with "FINISHED" it is asked
// to close. A program that cannot be started gives kStartErrorBase plus the error number at
// once. Window styles outside 0..6 count as 6 (minimised without focus).
qint64 ShellAndWaitFinished(const QString& program, const QStringList& args = QStringList(), int windowStyle = 6);
