// Every notice text the program shows fits the label it is shown in, measured with that label's
// own font. The compile run's notices are made by driving the run into each failure, with the
// real program starter and real file failures; the other windows' texts are given with the
// longest names they may carry and with the failures of the calls whose messages they pass on.
#include <QtTest>

#include "ActionTestSupport.h"
#include "support/ProgramFolder.h"

#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/windows/FrmSplash.h"
#include "frame/windows/FrmStart.h"
#include "platform/fakes/Fakes.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "traffic/ttools/TToolsRun.h"
#include "traffic/window/TrafficActions.h"

#include <QFontMetrics>

namespace {

// Picks the label or labels that checkFits measures: MsgBox means Label3 and Label4 of FrmMsgBox,
// MsgBox2 means Label3 of FrmMsgBox2, and OneLine means LblVisi of FrmMsgBox2.
enum class Shown { MsgBox, MsgBox2, OneLine };

// What does not fit the label: "" when the text fits.
QString overflow(const QLabel* label, const QString& text)
{
    // The contents rectangle leaves out the label's frame, so only the space inside it counts as
    // room.
    const QRect room = label->contentsRect();
    // The text is wrapped at the label's width, and the height of 100000 leaves it free to grow
    // downwards. A text too long for the label therefore shows up as extra height, while a single
    // word that cannot be broken, such as a long file name, shows up as extra width. That is why
    // both sizes are compared. With a room of 200 x 40, three wrapped lines of 16 pixels need 48
    // and are reported.
    const QRect need = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
    if (need.width() <= room.width() && need.height() <= room.height())
        return QString();
    return QStringLiteral("%1 needs %2 x %3 pixels, %4 has %5 x %6 (%7 %8 pt)")
        .arg(text)
        .arg(need.width())
        .arg(need.height())
        .arg(label->objectName())
        .arg(room.width())
        .arg(room.height())
        .arg(label->font().family())
        .arg(label->font().pointSizeF());
}

// The labels a text may appear in: both looks of FrmMsgBox (the look follows the last answer).
QString checkFits(Shown shown, const QString& text)
{
    // Collects one entry per measured label. The box is built only to read its labels' size and
    // font and is never shown here.
    QStringList faults;
    if (shown == Shown::MsgBox) {
        FrmMsgBox box;
        faults << overflow(box.Label3, text) << overflow(box.Label4, text);
    } else {
        FrmMsgBox2 box;
        faults << overflow(shown == Shown::OneLine ? box.LblVisi : box.Label3, text);
    }
    // A text that fits leaves an empty string in the list. Two of them would join to a lone line
    // break, which is not empty, and the callers take any non-empty result as a failure.
    faults.removeAll(QString());
    return faults.join(QLatin1Char('\n'));
}

// A failure message of the file layer, made for real.
QString copyFailure(const ProgramFolder& folder, const QString& name)
{
    // A folder stands where the copy expects its source file, so there is no file content to read.
    // mkpath accepts a folder that is already there, so the same name can be used for several
    // failures.
    QDir().mkpath(folder.path(QStringLiteral("failures/") + name));
    QString error;
    platform::copyFileReplacing(
        folder.path(QStringLiteral("failures/") + name), folder.path(QStringLiteral("failures/copy")), &error);
    return error;
}

// Gets the message by writing to a path that is already a folder. The folder holds another one, so
// it can neither be opened as a file nor cleared away as an empty folder.
QString writeFailure(const ProgramFolder& folder, const QString& name)
{
    QDir().mkpath(folder.path(QStringLiteral("failures/") + name + QStringLiteral("/inside")));
    QString error;
    platform::writeLines(folder.path(QStringLiteral("failures/") + name), { QStringLiteral("x") }, &error);
    return error;
}

// Gets the message by asking for a file's removal where the path is a folder, which cannot be
// unlinked like a file.
QString deleteFailure(const ProgramFolder& folder, const QString& name)
{
    QDir().mkpath(folder.path(QStringLiteral("failures/") + name));
    QString error;
    platform::removeFile(folder.path(QStringLiteral("failures/") + name), &error);
    return error;
}

// Long names of the kind the texts carry; no text names a folder's whole path any more.
const QString kGroup = QStringLiteral("SouthwestSummer2026");
// Also the name of the real plan file that compileRunNotices puts in its program folder and hands
// to the run.
const QString kPlan = QStringLiteral("FlightPlansKLAX2026.txt");
const QString kTraffic = QStringLiteral("TrafficKLAX2026.bgl");
// Made up of "Quenlo", the text of kGroup and ".bgl", so it has to change along with kGroup.
const QString kFiled = QStringLiteral("QuenloSouthwestSummer2026.bgl");

} // namespace

// Each value is one way to break an otherwise complete program folder. The metatype declared below
// lets the enum be a column of the test table.
enum class RunFault { WindowsProgram, NotExecutable, PlanIsAFolder, SourceIsAFile, IniIsAFolder, ListsNotCopied };
Q_DECLARE_METATYPE(RunFault)

class TestNoticeTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not just once per function, so each
    // failure begins from a reset state.
    void init() { resetProgramState(); }
    void cleanup() { resetProgramState(); }

    void compileRunNotices_data();
    void compileRunNotices();
    void otherNotices_data();
    void otherNotices();
};

void TestNoticeTexts::compileRunNotices_data()
{
    QTest::addColumn<RunFault>("fault");
    QTest::newRow("TTools is a Windows program, no wine") << RunFault::WindowsProgram;
    QTest::newRow("TTools is not executable") << RunFault::NotExecutable;
    QTest::newRow("the plan cannot be copied") << RunFault::PlanIsAFolder;
    QTest::newRow("the source folder cannot be made") << RunFault::SourceIsAFile;
    QTest::newRow("TTools.ini cannot be written") << RunFault::IniIsAFolder;
    QTest::newRow("the lists cannot be copied") << RunFault::ListsNotCopied;
}

// Builds a complete program folder, breaks the one thing the row names, starts the run and
// measures the notice that comes up.
void TestNoticeTexts::compileRunNotices()
{
    QFETCH(RunFault, fault);
    // This row depends on there being no way to start a Windows program, so it has no meaning
    // where wine is found on the path.
    if (fault == RunFault::WindowsProgram && !QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        QSKIP("wine is installed here");
    ProgramFolder folder;
    QStringList lines = folder.settingsLines();
    lines[5] = QStringLiteral("0");
    folder.writeSettings(lines);
    // Both lists and the plan must be present, since a missing list has a notice of its own. The
    // plan's AC#1 is the aircraft that Aircraft.txt defines.
    folder.addPlan(QStringLiteral("Airports.txt"), "KLAX,33.94,-118.40,125\r\n");
    folder.addPlan(QStringLiteral("Aircraft.txt"), "AC#1,450,\"Boeing 737-800\"\r\n");
    folder.addPlan(kPlan, "AC#1\r\n");
    folder.write(QStringLiteral("ttools/TTools.exe"), "MZ\x90");
    // Nothing may reach a real window, whatever the run gets to.
    platform::FakeWindowSystem windows;
    platform::FakeKeyEvents keys;
    switch (fault) {
    case RunFault::WindowsProgram:
        break;
    case RunFault::NotExecutable:
        // The literal is split after \x7f because a hex escape takes in every hex digit that
        // follows, and the E of ELF is one.
        folder.write(QStringLiteral("ttools/TTools.exe"),
            "\x7f"
            "ELF\x02\x01\x01");
        break;
    case RunFault::PlanIsAFolder:
        // The plan file written above has to go first, as no folder can be made under a name that
        // a file holds.
        QFile::remove(folder.path(QStringLiteral("TXT_MyPlans/") + kPlan));
        QDir().mkpath(folder.path(QStringLiteral("TXT_MyPlans/") + kPlan));
        break;
    case RunFault::SourceIsAFile:
        // A plain file takes the name of the folder that the run needs, so the folder cannot be
        // created.
        folder.write(QStringLiteral("ttools/source"), "x");
        break;
    case RunFault::IniIsAFolder:
        QDir().mkpath(folder.path(QStringLiteral("ttools/TTools.ini/inside")));
        break;
    case RunFault::ListsNotCopied:
        // This also creates the source folder itself, so unlike the case of SourceIsAFile the
        // obstacle is only met at the list inside it.
        QDir().mkpath(folder.path(QStringLiteral("ttools/source/Airports.txt/inside")));
        break;
    }

    // The main window is loaded only now, when the settings, the files and the chosen fault are
    // all in place.
    RunTTools(*loadMainWindow(), kPlan + QStringLiteral(" TToolPlan3"));

    const QString shown = noticeShown();
    // An empty text would fit any label, so a run that gave no notice has to fail here.
    QVERIFY(!shown.isEmpty());
    const QString fault2 = checkFits(Shown::MsgBox, shown);
    QVERIFY2(fault2.isEmpty(), qPrintable(fault2));
}

// Runs once before the rows. The file failures are provoked while the table is built and kept as
// plain strings, so the folder may vanish when this function returns.
void TestNoticeTexts::otherNotices_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");
    ProgramFolder folder;
    // Each row is named after its own text, so a failing row shows which notice is too long. The
    // enum goes into the table as an int, and otherNotices turns it back.
    const auto box = [](const QString& text) { QTest::newRow(qPrintable(text)) << int(Shown::MsgBox) << text; };
    const auto box2 = [](const QString& text) { QTest::newRow(qPrintable(text)) << int(Shown::MsgBox2) << text; };
    const auto oneLine = [](const QString& text) { QTest::newRow(qPrintable(text)) << int(Shown::OneLine) << text; };

    // Start-up and set-up.
    box(QString::fromLatin1(kMsgConfigMissing));
    box(QString::fromLatin1(kMsgPlansInvalid));
    box(QString::fromLatin1(kMsgTrafficInvalid));
    box(QString::fromLatin1(kMsgNoSimFolder));
    box2(QString::fromLatin1(kAlreadyRunning));
    box(QStringLiteral("Please select desired text editor"));
    box(QStringLiteral("Please select folder for Flight Simulator"));
    box(QStringLiteral("Please select location of FS9.exe file"));
    box(QStringLiteral("Please select folder for .txt flight plan files"));
    box(QStringLiteral("Please select folder for bgl traffic files"));
    box(QStringLiteral(" FS9 folder not valid. Try again. See Help"));
    box(QStringLiteral("The file chosen is not an executable file"));
    // The fixed opening is joined to a real message of the file layer, so the whole text is
    // measured as one, here with the settings file's name in it.
    box(QStringLiteral("Settings not saved: ") + writeFailure(folder, QStringLiteral("QL_Settings.cfg")));

    // The compile run's fixed texts.
    for (const char* text : { "No Airports.txt file (see help)", "No Aircraft.txt file (see help)", "Not a .txt file",
             "No ttools folder in the program folder (see help)", "No TTools.exe in the ttools folder (see help)",
             "The TTools delay is not a number. Use Setup again.", "TTools could not be started",
             "The plan name cannot be passed to TTools - rename it",
             "The program folder name cannot be passed to TTools - rename it" })
        box(QString::fromLatin1(text));
    box(QString::fromLatin1(kTToolsUnreachable));
    box(QString::fromLatin1(kTToolsStillOpen));
    box(QStringLiteral("Can't send keys to TTools: No X display (DISPLAY is not set)"));
    box(QStringLiteral("Can't send keys to TTools: The X server has no XTest extension"));
    box(QStringLiteral("Can't copy ") + kTraffic + QStringLiteral(" to the traffic folder: ")
        + copyFailure(folder, kTraffic));

    // The main window and its actions.
    box2(QStringLiteral("Group list can't be read - groups not loaded"));
    box2(QStringLiteral("Group list missing - new empty list made"));
    box2(QStringLiteral("Group list missing - can't make a new one"));
    box(QStringLiteral("Duplicate text plan detected .. all not loaded"));
    box(QStringLiteral("Config conflict - settings file can't be read"));
    box(QStringLiteral("Config conflict fixed ...  please restart"));
    box(QStringLiteral("Config conflict - settings file can't be written"));
    box(QStringLiteral("Loading Aircraft and Airports"));
    box2(QStringLiteral("Can't write the group list - group not added"));
    box2(QStringLiteral("Group already exists - please choose new name"));
    box2(QStringLiteral("Can't delete the filed plan's info - group not deleted"));
    box2(QStringLiteral("Can't delete the filed plan - group not deleted"));
    box2(QStringLiteral("Can't write the group list - group not deleted"));
    box(QStringLiteral("Can't find Flight Sim. Use Setup again."));
    box(QStringLiteral("Can't start Flight Sim. Use Setup again."));
    // The one row measured against LblVisi instead of a Label3 or Label4.
    oneLine(QStringLiteral("Unable to start FS9 ... already running"));
    box(QStringLiteral("Can't find editor. Use Setup again."));
    box(QStringLiteral("Can't start editor. Use Setup again."));

    // Filing and archives, with the file layer's own failures.
    box(QStringLiteral("Can't find ") + kTraffic);
    box(QStringLiteral("FS9 flight plan not filed: ") + copyFailure(folder, kTraffic));
    // The info text's name is put together from the long group name, giving
    // QuenloSouthwestSummer2026.txt.
    box(QStringLiteral("Plan filed, but not its info text: ")
        + writeFailure(folder, QStringLiteral("Quenlo") + kGroup + QStringLiteral(".txt")));
    box(QStringLiteral("No filed plan info for group ") + kGroup);
    box(QStringLiteral("FS9 flight plan not deleted: ") + deleteFailure(folder, kFiled));
    box(QStringLiteral("Can't find ") + kPlan);
    box(QStringLiteral("Can't copy ") + kPlan + QStringLiteral(": ") + copyFailure(folder, kPlan));
    box(QStringLiteral("Copied, but ") + kPlan + QStringLiteral(" stays: ") + deleteFailure(folder, kPlan));
    box(QStringLiteral("Can't delete ") + kTraffic + QStringLiteral(": ") + deleteFailure(folder, kTraffic));
}

void TestNoticeTexts::otherNotices()
{
    QFETCH(int, shown);
    QFETCH(QString, text);
    const QString fault = checkFits(Shown(shown), text);
    // The message carries the text, the size it needs and the size and font of the label, one line
    // for each label that is too small.
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Supplies the application object that must exist before widgets are built or fonts measured.
QTEST_MAIN(TestNoticeTexts)
#include "tst_noticeTexts.moc"
