#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Paths.h"

namespace platform {

namespace {

// How long an opener is watched for a failure. xdg-open may stay until the program it started
// ends; one that is still running by then has found a program and started it.
constexpr int kOpenerWatchMs = 3000;

class RealAssociationOpener final : public AssociationOpener {
public:
    bool open(const QString& path, QString* error) override
    {
        const QString file = nativePath(path);
        if (!QFileInfo(file).isFile())
            return fail(error, QStringLiteral("Cannot open %1: it does not exist").arg(file));
        // Inside a desktop, xdg-open hands the file to the desktop's own opener. Outside one it
        // tells the file's type by its content alone (a flight file reads as plain text) and
        // misses the association of its extension, which gio finds in the shared MIME data.
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        const bool desktop = !qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP");
        QString program = xdgOpen;
        QStringList args { file };
        if (!gio.isEmpty() && (xdgOpen.isEmpty() || !desktop)) {
            program = gio;
            args = QStringList { QStringLiteral("open"), file };
        }
        if (program.isEmpty())
            return fail(error, QStringLiteral("Cannot open %1: neither xdg-open nor gio is installed").arg(file));

        auto* opener = new QProcess;
        opener->setProgram(program);
        opener->setArguments(args);
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        opener->start();
        if (!opener->waitForStarted(kOpenerWatchMs)) {
            delete opener;
            return fail(error, QStringLiteral("Cannot open %1: %2 could not be started").arg(file, program));
        }
        // Watched without holding the event loop: the windows repaint meanwhile.
        QDeadlineTimer deadline(kOpenerWatchMs);
        while (opener->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            opener->waitForFinished(20);
        }
        if (opener->state() != QProcess::NotRunning) {
            // Still busy with the program it started: leave it running on its own.
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
            return true;
        }
        const bool ok = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        const int code = opener->exitCode();
        delete opener;
        if (!ok)
            return fail(error, QStringLiteral("Cannot open %1: %2 ended with code %3").arg(file, program).arg(code));
        return true;
    }

private:
    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }
};

AssociationOpener* g_replacement = nullptr;

} // namespace

AssociationOpener& associationOpener()
{
    static RealAssociationOpener real;
    return g_replacement ? *g_replacement : real;
}

void setAssociationOpener(AssociationOpener* replacement)
{
    g_replacement = replacement;
}

bool openThroughAssociation(const QString& path, QString* error)
{
    return associationOpener().open(path, error);
}

} // namespace platform
