#pragma once
// Running processes and starting programs. Programs are always started with an argument
// list, never through a shell.

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Executable names of the running processes ("fs9.exe" for a program run under Wine), in
// process-id order; false when the process table cannot be read.
bool runningProcessNames(QStringList& names);
// Tests give a process table of their own in place of the machine's: its names, or, with
// `readable` false, a table that cannot be read. nullptr puts the real one back.
struct ProcessTable {
    QStringList names;
    bool readable = true;
};
void setProcessTable(const ProcessTable* table);
// The name shown for one process, from its /proc entries: argv[0] when it names a .exe (the
// part after the last '\\' or '/'), otherwise the base name of the executable the exe link
// points at, of argv[0], or the command name.
QString processNameOf(const QByteArray& cmdline, const QString& exeTarget, const QByteArray& comm);

struct StartResult {
    bool ok = false;
    qint64 pid = 0;
    int error = 0; // an errno-like number when ok is false
    QString message; // what went wrong, for a notice
    bool throughWine = false; // a Windows program, started by wine
};

// A started program that can be waited for.
class Child {
public:
    virtual ~Child() = default;
    virtual qint64 pid() const = 0;
    virtual bool running() = 0;
    virtual int exitCode() const = 0; // valid once running() is false
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program and lets it run on its own. A Windows program that is not a native
    // executable (a .exe file) is started through wine when it is installed. A program that
    // is missing (ENOENT) or cannot be run (EACCES) fails with a message for a notice.
    virtual StartResult startDetached(
        const QString& program, const QStringList& args, const QString& workingFolder = QString())
        = 0;
    // Starts a program to be waited for; nullptr with *result filled when it cannot start.
    // Dropping the Child does not end the program.
    virtual std::unique_ptr<Child> start(
        const QString& program, const QStringList& args, const QString& workingFolder, StartResult* result)
        = 0;
};

// The launcher in use: the real one unless a test has put its own in place.
Launcher& launcher();
void setLauncher(Launcher* replacement); // nullptr puts the real one back

} // namespace platform
