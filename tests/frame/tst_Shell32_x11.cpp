// Against a real program and its real X11 window.

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "support/X11TestMain.h"
#include "frame/util/Shell32.h"
#include "platform/Process.h"
#include "platform/Windows.h"

namespace {

QString titleWindow()
{
    // The macro must be a string literal, because it is joined to the text after it at compile
    // time.
    return QStringLiteral(QUENLO_FIXTURES_DIR "/title-window");
}

// Starts through the real launcher and returns only once the program's window is up, so that
// the one look for it finds it.
class WindowReadyLauncher final : public platform::Launcher {
public:
    // Replaces the launcher in use for as long as this object lives; the destructor takes it out
    // again, so no pointer to a dead object stays behind.
    WindowReadyLauncher() { platform::setLauncher(this); }
    ~WindowReadyLauncher() override { platform::setLauncher(nullptr); }

    platform::StartResult startDetached(
        const QString& program, const QStringList& args, const QString& workingFolder) override
    {
        return m_real.startDetached(program, args, workingFolder);
    }
    std::unique_ptr<platform::Child> start(const QString& program, const QStringList& args,
        const QString& workingFolder, platform::StartResult* result) override
    {
        std::unique_ptr<platform::Child> child = m_real.start(program, args, workingFolder, result);
        // Without a child the start failed, and there is no window to wait for.
        if (child) {
            QElapsedTimer clock;
            clock.start();
            // The limit of 20 seconds keeps a program that shows no window from blocking here for
            // good.
            while (platform::windowSystem().findTopLevelWindow(child->pid()) == 0 && clock.elapsed() < 20000)
                QTest::qWait(20);
        }
        return child;
    }

private:
    // Initialised before the constructor's body runs setLauncher(this), so it refers to the
    // launcher that was in place before. Fetched later it would be this object, and start() would
    // call itself without end.
    platform::Launcher& m_real = platform::launcher();
};

} // namespace

class TestShell32X11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closesTheWindowWhenItSaysFinished();
    void waitsForAProgramThatEndsByItself();
};

void TestShell32X11::initTestCase()
{
    QString error;
    // Skipping in initTestCase() skips all tests of the class, so a machine without a usable
    // display reports no failures.
    if (!platform::windowSystem().available(&error))
        QSKIP(qPrintable(error));
    QVERIFY2(QFileInfo::exists(titleWindow()), qPrintable(titleWindow()));
}

void TestShell32X11::closesTheWindowWhenItSaysFinished()
{
    WindowReadyLauncher ready;
    // No --quit-after-ms is passed here, so the end is expected to come from the close request
    // after the title changes at 300 ms.
    const qint64 code = ShellAndWaitFinished(titleWindow(),
        { "--title", "Editing", "--later-title", "Finished editing", "--after-ms", "300", "--exit-code", "4" }, 1);
    QCOMPARE(code, qint64(4));
}

void TestShell32X11::waitsForAProgramThatEndsByItself()
{
    // Needs no WindowReadyLauncher: the title never says finished, so it does not matter whether
    // the window was found.
    const qint64 code = ShellAndWaitFinished(
        titleWindow(), { "--title", "Editing", "--quit-after-ms", "500", "--exit-code", "9" }, 1);
    QCOMPARE(code, qint64(9));
}

QUENLO_X11_TEST_MAIN(TestShell32X11)
#include "tst_Shell32_x11.moc"
