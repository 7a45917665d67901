/*
 * Start-up is run here through its forms, and its outcome is read from which forms are loaded and
 * from shared module variables such as TopOffset and NoSimFlag. FrmStart is loaded for the
 * single-copy lock and the screen offsets, and FrmSplash for the folder check, which its
 * Timer2_Timer carries out. The check tests build a program folder from Setup flags before the
 * splash is made. Each test gets a fresh current folder and reset module variables, and its forms
 * are unloaded before that folder goes. The lock folder has to be redirected before the first form
 * is loaded.
 */
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/AniGifMessages.h"
#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSplash.h"
#include "frame/windows/FrmStart.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/Settings.h"
#include "frame/kit/VbColour.h"
#include "frame/util/modAniGif.h"
#include "platform/System.h"
#include "support/CurrentFolder.h"

namespace {

// What a program folder holds before start-up looks at it.
enum Setup : int {
    // Each value is a single bit, so a row can add a condition with | and take one out with & ~.
    // Everything is 1 + 2 + 8 + 16 + 32 = 59; the four flags it leaves out describe odd or older
    // folders and are added row by row.
    Groups = 1,
    Settings = 2,
    LegacyFiles = 4,
    PlansFolder = 8,
    TrafficFolder = 16,
    SceneryFile = 32,
    ShortSettings = 64, // four lines only
    PlansAtRoot = 128, // the plans folder written with a trailing separator
    WildcardFolders = 256, // folders written with "?" and "*" that would match the real ones
    Everything = Groups | Settings | PlansFolder | TrafficFolder | SceneryFile,
};

// The parent folders are made first because QFile does not create them. Without the Text flag the
// bytes go out unchanged, so a "\r\n" in the argument is what lands on disk. A failed open is
// silent and shows up later as a failed check.
void put(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Paths are built from the current folder, so this may run only after init() has made the
// temporary one. It has to run before the splash timer method, which looks at what is written
// here.
void makeProgramFolder(int setup)
{
    const QString root = QDir::currentPath();
    const QString plans = root + "/TXT_MyPlans";
    const QString traffic = root + "/BGL_Traffic";
    const QString sim = root + "/FS9";
    if (setup & PlansFolder)
        QDir().mkpath(plans);
    if (setup & TrafficFolder)
        QDir().mkpath(traffic);
    // The simulator folder is made for any setup, so a row without SceneryFile lacks just the file
    // and not the folder around it.
    QDir().mkpath(sim);
    if (setup & SceneryFile)
        put(sim + "/Scenery/World/scenery/demcat19.bgl", "demcat");
    if (setup & Groups)
        put(kGroupFile, "Heavies\r\n");
    // Only the text of the setting gets the separator; the folder on disk is the same as in the
    // plain case.
    QString plansLine = (setup & PlansAtRoot) ? plans + "/" : plans;
    QString trafficLine = traffic;
    QString simLine = sim;
    // Read as patterns, these would match the folders made above: "TXT_MyPl?ns" fits TXT_MyPlans,
    // "BGL_Tr*" fits BGL_Traffic and "F?9" fits FS9. Start-up has to refuse them, so it must take
    // the characters literally.
    if (setup & WildcardFolders) {
        plansLine = root + "/TXT_MyPl?ns";
        trafficLine = root + "/BGL_Tr*";
        simLine = root + "/F?9";
    }
    // The texts count by position, so their order must not change: the same list fills the
    // settings file, its shortened form and the older single files.
    const QStringList lines { "Internal Editor", simLine, sim + "/fs9.exe", plansLine, trafficLine, "2", "1", "False" };
    if (setup & Settings)
        writeSettingsLines(lines);
    // The first four texts end with the plans folder, so the traffic folder is the first one
    // lacking.
    if (setup & ShortSettings)
        writeSettingsLines(lines.mid(0, 4));
    // The i-th older file receives the i-th text. The list of names may therefore be no longer
    // than the eight texts, or lines.at(i) would go out of range.
    if (setup & LegacyFiles) {
        const QStringList names = legacySettingsFiles();
        for (int i = 0; i < names.size(); ++i)
            put(names.at(i), lines.at(i).toLatin1() + "\r\n");
    }
}

// Hidden entries are listed too, so a hidden file left behind by start-up would also fail the
// comparison with an empty list.
QStringList entries()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offsets_data();
    void offsets();
    void secondCopyOnlyShowsItsNotice();
    void firstCopyMeasuresAndShowsSplash();
    void lockThatCannotBeWrittenIsNoOtherCopy();
    void splashLook();
    void check_data();
    void check();
    void emptyFolderWritesNothing();
    void legacyFilesConvertedOnce();

private:
    // Held by pointer so that cleanup() can choose the moment the folder goes, after the forms are
    // destroyed.
    std::unique_ptr<TemporaryCurrentFolder> m_dir;
};

void TestStartup::initTestCase()
{
    // The single-copy lock of these tests lies in a folder of their own, which outlives the lock
    // (statics go in the reverse order of their making).
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // By the XDG rules the runtime folder must belong to its user alone, with no access for
    // others.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Proves that the redirection took hold. Otherwise the tests would share the lock folder of
    // the user's session, where a running copy could change their results.
    QVERIFY(platform::tempFolder().startsWith(runtime.path()));

    // Forms are unloaded completely after each test, so the action for the last form gone is made
    // empty here.
    Forms::setOnLastFormGone([] {});
    registerFrameForms();
    // A bare Form under the main window's name is enough: the checks only ask whether "frmSG" was
    // loaded.
    Forms::registerForm("frmSG", [] { return new Form("frmSG"); });
}

// Runs before each test and each data row. If a check fails here, Qt Test skips the test body, so
// nothing is written outside the temporary folder.
void TestStartup::init()
{
    m_dir = std::make_unique<TemporaryCurrentFolder>();
    QVERIFY(m_dir->isValid());
    resetModuleVars();
}

// The order matters. Forms are unloaded first, then their deferred deletions are carried out at
// once, since no event loop runs between tests to do it. Only then is the folder released, so no
// form outlives the folder it worked in.
void TestStartup::cleanup()
{
    testsupport::takeShownAniGifMessages(); // the splash goes on without its animation file
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dir.reset();
}

void TestStartup::offsets_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // The work area lacks 30 pixels at the bottom. At 15 units a pixel, half of that is 30 * 15 /
    // 2 = 225, and the centre moves up, hence the minus sign.
    QTest::newRow("task bar at the bottom") << true << QRect(0, 0, 1024, 738) << 0 << -225;
    QTest::newRow("task bar at the top") << true << QRect(0, 30, 1024, 738) << 0 << 225;
    // The 40 pixels lost on the left move the centre right by 40 * 15 / 2 = 300.
    QTest::newRow("task bar on the left") << true << QRect(40, 0, 984, 768) << 300 << 0;
    QTest::newRow("no task bar") << true << QRect(0, 0, 1024, 768) << 0 << 0;
    QTest::newRow("work area unknown") << false << QRect() << 0 << 0;
}

void TestStartup::offsets()
{
    QFETCH(bool, known);
    QFETCH(QRect, area);
    QFETCH(int, left);
    QFETCH(int, top);
    const StartOffsets o = computeStartOffsets(QRect(0, 0, 1024, 768), QSize(4800, 3600), known, area);
    QCOMPARE(int(o.leftOffset), left);
    QCOMPARE(int(o.topOffset), top);
    // The top position comes from the full screen height, (11520 - 3600) / 2 = 3960, and is the
    // same in all rows, even with the work area unknown.
    QCOMPARE(o.screenTop, (768 * 15 - 3600) / 2.0f);
    // A second screen to the right of the first gives the same offsets.
    const StartOffsets shifted
        = computeStartOffsets(QRect(1024, 0, 1024, 768), QSize(4800, 3600), known, area.translated(1024, 0));
    QCOMPARE(int(shifted.leftOffset), left);
    QCOMPARE(int(shifted.topOffset), top);
}

void TestStartup::secondCopyOnlyShowsItsNotice()
{
    // A lock taken by the test itself plays the part of the other copy. If a check below fails and
    // the function returns early, the destructor of QLockFile still releases it for the next test.
    QLockFile other(platform::singleInstanceLockPath("quenlo"));
    QVERIFY(other.tryLock(0));
    // A value that measuring would overwrite: finding 123 again below shows that start-up stopped
    // before the offsets were set.
    TopOffset = 123;

    Forms::load("FrmStart");

    QVERIFY(!Forms::isLoaded("FrmStart"));
    QVERIFY(!Forms::isLoaded("FrmSplash"));
    FrmMsgBox2* notice = Forms::get<FrmMsgBox2>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->Label3->text(), QString("quenlo is already running"));
    QCOMPARE(TopOffset, qint16(123));
    QCOMPARE(Forms::all().size(), 1);
    // The timer method is called directly to avoid waiting; it has to take away the notice, the
    // last form left.
    notice->Timer2_Timer();
    QVERIFY(Forms::all().isEmpty());
    other.unlock();
    TopOffset = 0;
}

void TestStartup::lockThatCannotBeWrittenIsNoOtherCopy()
{
    using platform::SingleInstance;
    // A temp folder that cannot take the lock file (here: one that is gone) is not a running copy.
    QString error;
    // The folder "gone" is never made, so the file cannot be created. This result must differ from
    // HeldByAnotherCopy, which would turn away a first copy.
    QCOMPARE(platform::acquireSingleInstanceLock(m_dir->path() + "/gone/quenlo.lock", &error),
        SingleInstance::CannotWriteLock);
    QVERIFY(!error.isEmpty());

    // In the lock folder of these tests, which outlives the lock taken here.
    const QString path = platform::tempFolder() + "/quenlo-other.lock";
    QLockFile other(path);
    QVERIFY(other.tryLock(0));
    QCOMPARE(platform::acquireSingleInstanceLock(path), SingleInstance::HeldByAnotherCopy);
    other.unlock();
    QCOMPARE(platform::acquireSingleInstanceLock(path), SingleInstance::Acquired);
}

void TestStartup::firstCopyMeasuresAndShowsSplash()
{
    // Values other than 0 are set first, so the zeros checked below must have been written during
    // start-up.
    OverwriteAnswer = 2;
    TopOffset = 99;
    LeftOffset = 99;
    Forms::load("FrmStart");
    QVERIFY(!Forms::isLoaded("FrmStart"));
    FrmSplash* splash = Forms::get<FrmSplash>();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(OverwriteAnswer, 0);
    // The offscreen screen has no task bar.
    QCOMPARE(TopOffset, qint16(0));
    QCOMPARE(LeftOffset, qint16(0));
    QVERIFY(!Forms::isLoaded("FrmMsgBox2"));
}

void TestStartup::splashLook()
{
    // Empties the list of messages, so the check further down sees just those of this splash.
    testsupport::takeShownAniGifMessages();
    FrmSplash* splash = Forms::ref<FrmSplash>();
    QVERIFY(splash);
    QCOMPARE(splash->size(), QSize(248, 159));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->outlineColour(), QColor(128, 128, 128));
    QCOMPARE(splash->Label1->text(), QString("welcome to"));
    QCOMPARE(splash->Label2->text(), QString("quenlo"));
    QCOMPARE(splash->Label3->text(), QString("by"));
    QVERIFY(splash->Timer2.isActive());
    QCOMPARE(splash->Timer2.interval(), 3000);
    // Without the animation file the splash goes on without animation.
    QCOMPARE(testsupport::takeShownAniGifMessages(), QStringList { "File docs\\images\\animation2.gif not found" });
    QVERIFY(!splash->Logo->Timer3.isActive());
}

// Most rows take one thing away from Everything. Rows with two things wrong fix the order of the
// checks, because only the first failure is reported: the group list comes before the scenery
// file, and plans before traffic.
void TestStartup::check_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("message"); // empty: the main window opens
    const QString missing = kMsgConfigMissing;
    QTest::newRow("all there") << int(Everything) << "";
    QTest::newRow("no group list") << (Everything & ~Groups) << missing;
    QTest::newRow("no settings, no older files") << (Everything & ~Settings) << missing;
    QTest::newRow("no settings, older files") << ((Everything & ~Settings) | LegacyFiles) << "";
    QTest::newRow("settings too short") << ((Everything & ~Settings) | ShortSettings) << missing;
    QTest::newRow("plans folder missing") << (Everything & ~PlansFolder) << kMsgPlansInvalid;
    QTest::newRow("plans folder with trailing separator") << (Everything | PlansAtRoot) << kMsgPlansInvalid;
    QTest::newRow("wildcards read back are letters") << (Everything | WildcardFolders) << kMsgPlansInvalid;
    QTest::newRow("traffic folder missing") << (Everything & ~TrafficFolder) << kMsgTrafficInvalid;
    QTest::newRow("plans checked before traffic") << (Everything & ~PlansFolder & ~TrafficFolder) << kMsgPlansInvalid;
    QTest::newRow("no scenery file") << (Everything & ~SceneryFile) << kMsgNoSimFolder;
    QTest::newRow("group list checked first") << (Everything & ~Groups & ~SceneryFile) << missing;
}

void TestStartup::check()
{
    QFETCH(int, setup);
    QFETCH(QString, message);
    makeProgramFolder(setup);

    FrmSplash* splash = Forms::ref<FrmSplash>();
    splash->Show();
    // Calling the timer method directly runs the folder check without the 3000 ms wait.
    splash->Timer2_Timer();

    QVERIFY(!Forms::isLoaded("FrmSplash"));
    if (message.isEmpty()) {
        QVERIFY(Forms::isLoaded("frmSG"));
        QVERIFY(!Forms::isLoaded("FrmSetup"));
        QVERIFY(!Forms::isLoaded("FrmMsgBox"));
        return;
    }
    QVERIFY(!Forms::isLoaded("frmSG"));
    QVERIFY(Forms::isLoaded("FrmSetup"));
    QVERIFY(Forms::loaded("FrmSetup")->isVisible());
    FrmMsgBox* notice = Forms::get<FrmMsgBox>();
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->errorLook());
    QCOMPARE(notice->Label3->text(), message);
    // Only the failed simulator folder leaves "nosim" in NoSimFlag; the other failures must leave
    // it empty.
    const bool noSim = message == QLatin1String(kMsgNoSimFolder);
    QCOMPARE(NoSimFlag, noSim ? QString("nosim") : QString());
    // The notice shown over the set-up window is the last one loaded.
    QCOMPARE(Forms::all().last(), notice);
}

void TestStartup::emptyFolderWritesNothing()
{
    FrmSplash* splash = Forms::ref<FrmSplash>();
    splash->Timer2_Timer();
    QVERIFY(Forms::isLoaded("FrmSetup"));
    QCOMPARE(Forms::get<FrmMsgBox>()->Label3->text(), QString(kMsgConfigMissing));
    // A failed check must leave the folder as it found it, without even a new empty settings file.
    QCOMPARE(entries(), QStringList());
}

void TestStartup::legacyFilesConvertedOnce()
{
    makeProgramFolder((Everything & ~Settings) | LegacyFiles);
    FrmSplash* splash = Forms::ref<FrmSplash>();
    splash->Timer2_Timer();
    QVERIFY(Forms::isLoaded("frmSG"));
    SettingsRecord record;
    QCOMPARE(readSettings(record), SettingsRead::Read);
    // Reading the settings back shows that the conversion wrote a usable file, with seven lines.
    QCOMPARE(record.linesRead, 7);
    // Once converted, the older files must be gone, so a later start finds nothing to convert
    // again.
    for (const QString& name : legacySettingsFiles())
        QVERIFY(!QFile::exists(name));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
