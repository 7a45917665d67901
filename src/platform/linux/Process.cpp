#include "platform/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly) || !readOpenFile(file, bytes))
        return QByteArray();
    return bytes;
}

QString lastPathPart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

QString processNameOf(const QByteArray& cmdline, const QString& exeTarget, const QByteArray& comm)
{
    const QString argv0 = QFile::decodeName(cmdline.left(cmdline.indexOf('\0')));
    // Wine shows a Windows program by its Windows path in argv[0]; that is the name the
    // program would have on Windows.
    if (argv0.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return lastPathPart(argv0);
    QString exe = exeTarget;
    if (exe.endsWith(QLatin1String(" (deleted)")))
        exe.chop(10);
    if (!exe.isEmpty())
        return lastPathPart(exe);
    if (!argv0.isEmpty())
        return lastPathPart(argv0);
    return QString::fromLocal8Bit(comm).trimmed();
}

namespace {
const ProcessTable* g_processTable = nullptr;
} // namespace

void setProcessTable(const ProcessTable* table)
{
    g_processTable = table;
}

bool runningProcessNames(QStringList& names)
{
    if (g_processTable) {
        if (!g_processTable->readable)
            return false;
        names = g_processTable->names;
        return true;
    }
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return false;
    QList<qint64> pids;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && pid > 0)
            pids.append(pid);
    }
    if (pids.isEmpty())
        return false;
    std::sort(pids.begin(), pids.end());
    names.clear();
    for (qint64 pid : pids) {
        const QString base = QStringLiteral("/proc/") + QString::number(pid);
        // A process that has ended but is not yet reaped (a zombie) runs no more; its state
        // follows the name in parentheses in /proc/<pid>/stat.
        const QByteArray stat = readProcFile(base + QStringLiteral("/stat"));
        const int close = stat.lastIndexOf(')');
        if (close >= 0 && close + 2 < stat.size() && (stat.at(close + 2) == 'Z' || stat.at(close + 2) == 'X'))
            continue;
        const QByteArray comm = readProcFile(base + QStringLiteral("/comm"));
        const QByteArray cmdline = readProcFile(base + QStringLiteral("/cmdline"));
        // A process that ended while we looked leaves nothing to read.
        if (comm.isEmpty() && cmdline.isEmpty())
            continue;
        const QString name = processNameOf(cmdline, QFileInfo(base + QStringLiteral("/exe")).symLinkTarget(), comm);
        if (!name.isEmpty())
            names.append(name);
    }
    return true;
}

namespace {

StartResult failure(int error, const QString& message)
{
    StartResult r;
    r.ok = false;
    r.error = error;
    r.message = message;
    return r;
}

bool isNativeExecutable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head
        == QByteArray("\x7f"
                      "ELF")
        || head.startsWith("#!");
}

struct Command {
    QString program;
    QStringList args;
    QString workingFolder;
};

// Resolves the program and decides how to run it; a failure fills result and returns false.
bool prepare(const QString& program, const QStringList& args, const QString& workingFolder, Command& command,
    StartResult& result)
{
    QString path = nativePath(program);
    if (path.isEmpty()) {
        result = failure(ENOENT, QStringLiteral("No program was given to start"));
        return false;
    }
    if (!path.contains(QLatin1Char('/')) && !QFileInfo::exists(path)) {
        const QString found = QStandardPaths::findExecutable(path);
        if (!found.isEmpty())
            path = found;
    }
    // Messages end up in notices, which have room for a file name but not for a whole path.
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists()) {
        result = failure(ENOENT, QStringLiteral("%1 does not exist").arg(name));
        return false;
    }
    if (info.isDir()) {
        result = failure(EACCES, QStringLiteral("%1 is a folder").arg(name));
        return false;
    }
    command.workingFolder = workingFolder.isEmpty() ? QString() : nativePath(workingFolder);
    if (!command.workingFolder.isEmpty() && !QFileInfo(command.workingFolder).isDir()) {
        result = failure(
            ENOENT, QStringLiteral("its folder %1 does not exist").arg(QFileInfo(command.workingFolder).fileName()));
        return false;
    }
    const QString absolute = info.absoluteFilePath();
    // A native program is one whatever its name; only a file that is not one goes to wine.
    const bool native = isNativeExecutable(absolute);
    if (native && !info.isExecutable()) {
        result = failure(EACCES, QStringLiteral("%1 is not executable - allow it to run (chmod +x)").arg(name));
        return false;
    }
    if (!native && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) {
            result = failure(ENOENT, QStringLiteral("%1 is a Windows program - install wine").arg(name));
            return false;
        }
        command.program = wine;
        command.args = QStringList { absolute } + args;
        result.throughWine = true;
        return true;
    }
    if (!info.isExecutable()) {
        result = failure(EACCES, QStringLiteral("%1 is not executable - allow it to run (chmod +x)").arg(name));
        return false;
    }
    command.program = absolute;
    command.args = args;
    return true;
}

// Programs we started and no longer wait for. Never destroyed: its entries may outlive us.
QSet<QProcess*>& handedOff()
{
    static auto* running = new QSet<QProcess*>;
    return *running;
}

class ProcessChild final : public Child {
public:
    explicit ProcessChild(std::unique_ptr<QProcess> process)
        : m_process(std::move(process))
        , m_pid(m_process->processId())
    {
    }
    ~ProcessChild() override
    {
        // Letting go of the wait must not end the program we started (destroying a running
        // QProcess kills it): the process object is handed to a list of running programs, freed
        // once its program has ended. What still runs when we end stays listed and keeps running.
        if (m_process && m_process->state() != QProcess::NotRunning) {
            QProcess* process = m_process.release();
            handedOff().insert(process);
            QObject::connect(process, &QProcess::finished, process, [process] {
                handedOff().remove(process);
                process->deleteLater();
            });
        }
    }
    qint64 pid() const override { return m_pid; }
    bool running() override
    {
        if (m_process->state() == QProcess::NotRunning)
            return false;
        m_process->waitForFinished(0); // polls: takes a finished program's status at once
        return m_process->state() != QProcess::NotRunning;
    }
    int exitCode() const override
    {
        if (m_process->exitStatus() == QProcess::CrashExit)
            return -1;
        return m_process->exitCode();
    }

private:
    std::unique_ptr<QProcess> m_process;
    qint64 m_pid;
};

class RealLauncher final : public Launcher {
public:
    StartResult startDetached(const QString& program, const QStringList& args, const QString& workingFolder) override
    {
        Command command;
        StartResult result;
        if (!prepare(program, args, workingFolder, command, result))
            return result;
        QProcess process;
        process.setProgram(command.program);
        process.setArguments(command.args);
        if (!command.workingFolder.isEmpty())
            process.setWorkingDirectory(command.workingFolder);
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            return failure(
                ENOEXEC, QStringLiteral("%1: %2").arg(QFileInfo(command.program).fileName(), process.errorString()));
        result.ok = true;
        result.pid = pid;
        return result;
    }

    std::unique_ptr<Child> start(
        const QString& program, const QStringList& args, const QString& workingFolder, StartResult* result) override
    {
        Command command;
        StartResult r;
        if (!prepare(program, args, workingFolder, command, r)) {
            if (result)
                *result = r;
            return nullptr;
        }
        auto process = std::make_unique<QProcess>();
        process->setProgram(command.program);
        process->setArguments(command.args);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        if (!command.workingFolder.isEmpty())
            process->setWorkingDirectory(command.workingFolder);
        process->start();
        if (!process->waitForStarted(-1)) {
            if (result)
                *result = failure(ENOEXEC,
                    QStringLiteral("%1: %2").arg(QFileInfo(command.program).fileName(), process->errorString()));
            return nullptr;
        }
        r.ok = true;
        r.pid = process->processId();
        if (result)
            *result = r;
        return std::make_unique<ProcessChild>(std::move(process));
    }
};

Launcher* g_launcher = nullptr;

} // namespace

Launcher& launcher()
{
    static RealLauncher real;
    return g_launcher ? *g_launcher : real;
}

void setLauncher(Launcher* replacement)
{
    g_launcher = replacement;
}

} // namespace platform
