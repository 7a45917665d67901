// The set-up window: what it shows on load, its pickers and Select rules, Save's checks and
// the file it writes, and its close box.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>

#include "frame/kit/DriveList.h"
#include "frame/kit/Form.h"
#include "frame/windows/FrmMsgBox.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "support/FileBytes.h"
#include "support/ProgramState.h"
#include "support/StandInForm.h"

namespace {

QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

class TestSetup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunShowsDefaults();
    void tooShortFileLoadsDefaults();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void validSaveWritesEightLines();
    void saveRefusesWhatTheFileCannotHold_data();
    void saveRefusesWhatTheFileCannotHold();
    void delayBoxTakesOneLine();
    void selectRefusesWhatTheFileCannotHold_data();
    void selectRefusesWhatTheFileCannotHold();
    void savedFileRoundTrips_data();
    void savedFileRoundTrips();
    void failedWriteStaysOpen();
    void selectFile_data();
    void selectFile();
    void fileClickEnablesEditorOnlyForExternal_data();
    void fileClickEnablesEditorOnlyForExternal();
    void pickedFilePathAtRoot_data();
    void pickedFilePathAtRoot();
    void selectFolder_data();
    void selectFolder();
    void folderOpensOnDoubleClickOnly();
    void driveChangeMovesPickers();
    void driveOfPath_data();
    void driveOfPath();
    void airportInfoPresent_data();
    void airportInfoPresent();
    void closing_data();
    void closing();

private:
    FrmSetup* openSetup() { return Forms::ref<FrmSetup>(); }
    QString path(const QString& relative) const { return m_dir->path() + QLatin1Char('/') + relative; }
    // A simulator folder with (or without) the scenery file Save looks for.
    QString makeSimFolder(bool withSceneryFile);
    void fillValidChoices(FrmSetup* setup);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
};

void TestSetup::init()
{
    m_oldCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    resetModuleVars();
    ConfirmAnswer = 1;
    registerStandIns({ "frmSG" }, StandInFor::Unregistered);
    registerStandIns({ "frmBrowser" }, StandInFor::Unregistered);
}

void TestSetup::cleanup()
{
    Forms::setOnLastFormGone({});
    UnloadAllForms();
    flushPendingDeletes();
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

QString TestSetup::makeSimFolder(bool withSceneryFile)
{
    const QString sim = path(QStringLiteral("FS9"));
    QDir().mkpath(sim + QStringLiteral("/Scenery/World/scenery"));
    if (withSceneryFile)
        testsupport::writeBytes(sim + QStringLiteral("/Scenery/World/scenery/demcat19.bgl"), "bgl");
    return sim;
}

void TestSetup::fillValidChoices(FrmSetup* setup)
{
    QDir().mkpath(path(QStringLiteral("plans")));
    QDir().mkpath(path(QStringLiteral("traffic")));
    setup->LblSimPath->setText(makeSimFolder(true));
    setup->LblExeLoc->setText(path(QStringLiteral("FS9/fs9.exe")));
    setup->LblTxtPlans->setText(path(QStringLiteral("plans")));
    setup->LblBGL->setText(path(QStringLiteral("traffic")));
}

void TestSetup::firstRunShowsDefaults()
{
    Forms::show(QStringLiteral("frmSG"));
    FrmSetup* setup = openSetup();
    QVERIFY(setup);
    QVERIFY2(!Forms::isLoaded(QStringLiteral("frmSG")), "the set-up window replaces the main window");

    QVERIFY(setup->OptInternal->isChecked());
    QVERIFY(setup->OptXP->isChecked());
    QVERIFY(!setup->OptNoXP->isChecked());
    QVERIFY(setup->OptInternal->isEnabled() && setup->OptExternal->isEnabled());
    QCOMPARE(setup->LblEditor->text(), QStringLiteral("Internal Editor"));
    QVERIFY(!setup->Label12->isEnabled());
    QVERIFY(setup->LblSimPath->text().isEmpty());
    QVERIFY(setup->LblExeLoc->text().isEmpty());
    QVERIFY(setup->LblTxtPlans->text().isEmpty());
    QVERIFY(setup->LblBGL->text().isEmpty());
    QCOMPARE(setup->TxtTTdelay->text(), QStringLiteral("2"));
    QVERIFY(setup->ChkSound->isChecked());
    QVERIFY(setup->Dir1->isVisible() && setup->Drive1->isVisible() && setup->File1->isVisible());
    for (QPushButton* b :
        { setup->CmdSimFolder, setup->CmdExeLoc, setup->CmdTrafficFolder, setup->CmdBGL, setup->CmdEditor })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));

    setup->CmdSave_Click();
    QCOMPARE(MsgText, QStringLiteral("Please select folder for Flight Simulator"));
    QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox")));
    QVERIFY(!QFile::exists(QStringLiteral("QL_Settings.cfg")));
}

void TestSetup::tooShortFileLoadsDefaults()
{
    QVERIFY(testsupport::writeBytes(QStringLiteral("QL_Settings.cfg"), crlfLines({ "C:\\ed.exe", "/sim", "/sim/fs9.exe", "/p", "/t", "9" })));
    FrmSetup* setup = openSetup();
    QVERIFY(setup->OptInternal->isChecked());
    QVERIFY(setup->OptXP->isChecked());
    QCOMPARE(setup->LblEditor->text(), QStringLiteral("Internal Editor"));
    QVERIFY(setup->LblSimPath->text().isEmpty());
    QCOMPARE(setup->TxtTTdelay->text(), QStringLiteral("2"));
}

void TestSetup::saveChecksInOrder_data()
{
    QTest::addColumn<bool>("external");
    QTest::addColumn<QString>("cleared"); // the one value label left empty, or ""
    QTest::addColumn<bool>("sceneryFile");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("confirmAfter");

    QTest::newRow("External with no editor picked")
        << true << QString() << true << "Please select desired text editor" << 1;
    QTest::newRow("no simulator folder") << false << "LblSimPath" << true << "Please select folder for Flight Simulator"
                                         << 1;
    QTest::newRow("no executable") << false << "LblExeLoc" << true << "Please select location of FS9.exe file" << 1;
    QTest::newRow("no text plans folder")
        << false << "LblTxtPlans" << true << "Please select folder for .txt flight plan files" << 1;
    QTest::newRow("no traffic folder") << false << "LblBGL" << true << "Please select folder for bgl traffic files"
                                       << 1;
    QTest::newRow("simulator folder without its scenery file")
        << false << QString() << false << " FS9 folder not valid. Try again. See Help" << 0;
    // With the editor missing too, the editor is asked for first.
    QTest::newRow("editor comes before the simulator folder")
        << true << "LblSimPath" << true << "Please select desired text editor" << 1;
}

void TestSetup::saveChecksInOrder()
{
    QFETCH(bool, external);
    QFETCH(QString, cleared);
    QFETCH(bool, sceneryFile);
    QFETCH(QString, message);
    QFETCH(int, confirmAfter);

    FrmSetup* setup = openSetup();
    fillValidChoices(setup);
    if (!sceneryFile)
        QVERIFY(QFile::remove(path(QStringLiteral("FS9/Scenery/World/scenery/demcat19.bgl"))));
    if (external)
        setup->OptExternal->click();
    if (!cleared.isEmpty())
        setup->findChild<QLabel*>(cleared)->clear();

    ConfirmAnswer = 1;
    setup->CmdSave_Click();
    QCOMPARE(MsgText, message);
    QCOMPARE(ConfirmAnswer, confirmAfter);
    QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox")));
    QVERIFY(!QFile::exists(QStringLiteral("QL_Settings.cfg")));
    QVERIFY(SetupSaved.isEmpty());
    QVERIFY(Forms::get<FrmSetup>());
}

void TestSetup::validSaveWritesEightLines()
{
    FrmSetup* setup = openSetup();
    fillValidChoices(setup);
    setup->TxtTTdelay->setText(QStringLiteral("4"));
    setup->ChkSound->setChecked(false);

    setup->CmdSave_Click();
    QCOMPARE(testsupport::readBytes(QStringLiteral("QL_Settings.cfg")),
        crlfLines(
            { "Internal Editor", path("FS9"), path("FS9/fs9.exe"), path("plans"), path("traffic"), "4", "0", "True" }));
    QCOMPARE(SetupSaved, QStringLiteral("YES"));
    QVERIFY(Forms::isLoaded(QStringLiteral("frmSG")));
    QVERIFY(!Forms::get<FrmSetup>());
}

void TestSetup::saveRefusesWhatTheFileCannotHold_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("folder"); // made under the test folder and put into the label
    QTest::addColumn<QString>("value"); // put into the label as it is, when no folder is given
    QTest::addColumn<QString>("message");

    const QString lineBreak = QStringLiteral("This folder name holds a line break - please rename the folder");
    const QString notStorable
        = QStringLiteral("This name cannot be stored in the settings file - please rename the folder");
    QTest::newRow("line break in the text plans folder") << "LblTxtPlans"
                                                         << "my\nplans"
                                                         << "" << lineBreak;
    QTest::newRow("carriage return in the simulator folder") << "LblSimPath"
                                                             << "FS\r9"
                                                             << "" << lineBreak;
    QTest::newRow("traffic folder in Japanese letters")
        << "LblBGL" << QString::fromUtf8("\xe6\x9d\xb1\xe4\xba\xac") << "" << notStorable;
    QTest::newRow("executable in Japanese letters")
        << "LblExeLoc"
        << "" << QString::fromUtf8("/sim/\xe6\x9d\xb1.exe")
        << "This name cannot be stored in the settings file - please rename the file";
    QTest::newRow("text plans at the root") << "LblTxtPlans"
                                            << ""
                                            << "/"
                                            << "TXT_MyPlans path invalid - please select";
    QTest::newRow("traffic at a drive root") << "LblBGL"
                                             << ""
                                             << "C:\\"
                                             << "BGL_Traffic path invalid - please select";
}

void TestSetup::saveRefusesWhatTheFileCannotHold()
{
    QFETCH(QString, label);
    QFETCH(QString, folder);
    QFETCH(QString, value);
    QFETCH(QString, message);

    FrmSetup* setup = openSetup();
    fillValidChoices(setup);
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(path(folder)));
        value = path(folder);
    }
    setup->findChild<QLabel*>(label)->setText(value);

    ConfirmAnswer = 1;
    setup->CmdSave_Click();
    QCOMPARE(MsgText, message);
    QCOMPARE(ConfirmAnswer, 0);
    QVERIFY(!QFile::exists(QStringLiteral("QL_Settings.cfg")));
    QVERIFY(SetupSaved.isEmpty());
    QVERIFY(Forms::get<FrmSetup>());
}

void TestSetup::delayBoxTakesOneLine()
{
    FrmSetup* setup = openSetup();
    fillValidChoices(setup);
    setup->TxtTTdelay->clear();
    setup->TxtTTdelay->insert(QStringLiteral("3\n4")); // as a paste puts it
    QCOMPARE(setup->TxtTTdelay->text(), QStringLiteral("3"));
    setup->TxtTTdelay->setText(QStringLiteral("5\r\n6"));
    QCOMPARE(setup->TxtTTdelay->text(), QStringLiteral("5"));

    setup->CmdSave_Click();
    QCOMPARE(testsupport::readBytes(QStringLiteral("QL_Settings.cfg")),
        crlfLines(
            { "Internal Editor", path("FS9"), path("FS9/fs9.exe"), path("plans"), path("traffic"), "5", "1", "True" }));
}

void TestSetup::selectRefusesWhatTheFileCannotHold_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("line break") << "pick/a\nb"
                                << "This folder name holds a line break - please rename the folder";
    QTest::newRow("Japanese letters") << QString::fromUtf8("pick/\xe6\x9d\xb1\xe4\xba\xac")
                                      << "This name cannot be stored in the settings file - please rename the folder";
}

void TestSetup::selectRefusesWhatTheFileCannotHold()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(path(folder)));

    FrmSetup* setup = openSetup();
    setup->LblBGL->setText(QStringLiteral("/old/traffic"));
    QVERIFY(setup->Dir1->setPath(path(folder)));
    setup->CmdBGL->click();
    QCOMPARE(setup->LblBGL->text(), QStringLiteral("/old/traffic"));
    QCOMPARE(MsgText, message);
    QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox")));
}

void TestSetup::savedFileRoundTrips_data()
{
    QTest::addColumn<QStringList>("fileLines");
    QTest::addColumn<QStringList>("savedLines");

    const QString editor = QStringLiteral("/opt/editor/notepad.exe");
    QTest::newRow("outside editor, eight lines") << QStringList { editor, "@sim", "@sim/fs9.exe", "@plans", "@traffic",
        "7", "0", "False" } << QStringList { editor, "@sim", "@sim/fs9.exe", "@plans", "@traffic", "7", "0", "False" };
    // Off Windows the version code is 0, so a file without its style line gets the normal style.
    QTest::newRow("seven lines gain the style line")
        << QStringList { "Internal Editor", "@sim", "@sim/fs9.exe", "@plans", "@traffic", "2", "1" }
        << QStringList { "Internal Editor", "@sim", "@sim/fs9.exe", "@plans", "@traffic", "2", "1", "False" };
    QTest::newRow("sound 1.9 is on, style line in other case is not XP")
        << QStringList { "internal editor", "@sim", "@sim/fs9.exe", "@plans", "@traffic", "x", "1.9", "true" }
        << QStringList { "internal editor", "@sim", "@sim/fs9.exe", "@plans", "@traffic", "x", "1", "False" };
}

void TestSetup::savedFileRoundTrips()
{
    QFETCH(QStringList, fileLines);
    QFETCH(QStringList, savedLines);
    makeSimFolder(true);
    for (QStringList* lines : { &fileLines, &savedLines })
        for (QString& line : *lines)
            line.replace(QStringLiteral("@sim"), path(QStringLiteral("FS9"))).replace(QLatin1Char('@'), path({}));
    QVERIFY(testsupport::writeBytes(QStringLiteral("QL_Settings.cfg"), crlfLines(fileLines)));

    FrmSetup* setup = openSetup();
    const bool internal = fileLines.at(0) == QLatin1String("Internal Editor");
    QCOMPARE(setup->OptInternal->isChecked(), internal);
    QCOMPARE(setup->OptExternal->isChecked(), !internal);
    QCOMPARE(setup->Label12->isEnabled(), !internal);
    QCOMPARE(setup->LblEditor->text(), fileLines.at(0));
    QCOMPARE(setup->LblSimPath->text(), fileLines.at(1));
    QCOMPARE(setup->TxtTTdelay->text(), fileLines.at(5));

    setup->CmdSave_Click();
    QCOMPARE(testsupport::readBytes(QStringLiteral("QL_Settings.cfg")), crlfLines(savedLines));
    QCOMPARE(SetupSaved, QStringLiteral("YES"));
}

void TestSetup::failedWriteStaysOpen()
{
    // A folder where the settings file should be: the write cannot replace it.
    QVERIFY(QDir().mkdir(QStringLiteral("QL_Settings.cfg")));
    FrmSetup* setup = openSetup();
    fillValidChoices(setup);

    setup->CmdSave_Click();
    QVERIFY(!MsgText.isEmpty());
    QCOMPARE(ConfirmAnswer, 0);
    QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox")));
    QVERIFY(SetupSaved.isEmpty());
    QVERIFY(Forms::get<FrmSetup>());
    QVERIFY(!Forms::isLoaded(QStringLiteral("frmSG")));
    QVERIFY(QFileInfo(QStringLiteral("QL_Settings.cfg")).isDir());
}

void TestSetup::selectFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");

    QTest::newRow("upper-case EXE") << "X.EXE" << true;
    QTest::newRow("exe inside the name") << "setup.exe.bak" << true;
    QTest::newRow("not an executable") << "readme.txt" << false;
}

void TestSetup::selectFile()
{
    QFETCH(QString, file);
    QFETCH(bool, taken);
    QDir().mkpath(path(QStringLiteral("bin")));
    for (const char* name : { "X.EXE", "setup.exe.bak", "readme.txt" })
        QVERIFY(testsupport::writeBytes(path(QStringLiteral("bin/") + QLatin1String(name)), "x"));

    FrmSetup* setup = openSetup();
    setup->LblExeLoc->setText(QStringLiteral("/before/fs9.exe"));
    QVERIFY(setup->Dir1->setPath(path(QStringLiteral("bin"))));
    QCOMPARE(setup->File1->Path(), path(QStringLiteral("bin")));
    QStringList listed;
    for (int i = 0; i < setup->File1->ListCount(); ++i)
        listed.append(setup->File1->List(i));
    QCOMPARE(listed, (QStringList { "setup.exe.bak", "X.EXE" }));

    // A file outside the list's pattern reaches Select File only through a wider pattern.
    if (!taken)
        setup->File1->setPattern(QStringLiteral("*"));
    const QList<QListWidgetItem*> found = setup->File1->findItems(file, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    setup->File1->setListIndex(setup->File1->row(found.first()));
    QCOMPARE(setup->File1->FileName(), file);
    QVERIFY(setup->CmdExeLoc->isEnabled());
    QVERIFY(!setup->CmdSimFolder->isEnabled());

    setup->CmdExeLoc->click();
    if (taken) {
        QCOMPARE(setup->LblExeLoc->text(), path(QStringLiteral("bin/") + file));
        QVERIFY(MsgText.isEmpty());
    } else {
        QCOMPARE(setup->LblExeLoc->text(), QStringLiteral("/before/fs9.exe"));
        QCOMPARE(MsgText, QStringLiteral("The file chosen is not an executable file"));
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmMsgBox")));
    }
    for (QPushButton* b :
        { setup->CmdSimFolder, setup->CmdExeLoc, setup->CmdTrafficFolder, setup->CmdBGL, setup->CmdEditor })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
}

void TestSetup::fileClickEnablesEditorOnlyForExternal_data()
{
    QTest::addColumn<bool>("external");
    QTest::newRow("internal editor") << false;
    QTest::newRow("outside editor") << true;
}

void TestSetup::fileClickEnablesEditorOnlyForExternal()
{
    QFETCH(bool, external);
    QDir().mkpath(path(QStringLiteral("bin")));
    QVERIFY(testsupport::writeBytes(path(QStringLiteral("bin/edit.exe")), "x"));

    FrmSetup* setup = openSetup();
    if (external)
        setup->OptExternal->click();
    QVERIFY(setup->Dir1->setPath(path(QStringLiteral("bin"))));
    setup->File1->setListIndex(0);
    QCOMPARE(setup->CmdEditor->isEnabled(), external);
    QVERIFY(setup->CmdExeLoc->isEnabled());

    if (external) {
        setup->CmdEditor->click();
        QCOMPARE(setup->LblEditor->text(), path(QStringLiteral("bin/edit.exe")));
        QVERIFY(!setup->CmdEditor->isEnabled() && !setup->CmdExeLoc->isEnabled());
    }
}

void TestSetup::pickedFilePathAtRoot_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root") << "/"
                          << "/edit.exe";
    QTest::newRow("folder") << "/opt/tools"
                            << "/opt/tools/edit.exe";
}

void TestSetup::pickedFilePathAtRoot()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(pickedFilePath(folder, QStringLiteral("edit.exe")), expected);
}

void TestSetup::selectFolder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("highlightChild");

    QTest::newRow("simulator, highlighted child") << "CmdSimFolder"
                                                  << "LblSimPath" << true;
    QTest::newRow("text plans, open folder") << "CmdTrafficFolder"
                                             << "LblTxtPlans" << false;
    QTest::newRow("traffic, highlighted child") << "CmdBGL"
                                                << "LblBGL" << true;
}

void TestSetup::selectFolder()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(bool, highlightChild);
    QDir().mkpath(path(QStringLiteral("pick/Alpha")));
    QDir().mkpath(path(QStringLiteral("pick/Sim")));

    FrmSetup* setup = openSetup();
    QVERIFY(setup->Dir1->setPath(path(QStringLiteral("pick"))));
    QVERIFY(setup->CmdSimFolder->isEnabled() && setup->CmdTrafficFolder->isEnabled() && setup->CmdBGL->isEnabled());
    QVERIFY(!setup->CmdEditor->isEnabled() && !setup->CmdExeLoc->isEnabled());
    QCOMPARE(setup->Dir1->ListCount(), 2);
    QCOMPARE(setup->Dir1->List(1), path(QStringLiteral("pick/Sim")));
    if (highlightChild)
        setup->Dir1->setListIndex(1); // clicked once, not opened

    setup->findChild<QPushButton*>(button)->click();
    const QString expected = path(highlightChild ? QStringLiteral("pick/Sim") : QStringLiteral("pick"));
    QCOMPARE(setup->findChild<QLabel*>(label)->text(), expected);
    QCOMPARE(setup->Dir1->Path(), expected);
    QCOMPARE(setup->File1->Path(), expected);
    QVERIFY(!setup->CmdSimFolder->isEnabled() && !setup->CmdTrafficFolder->isEnabled() && !setup->CmdBGL->isEnabled());
}

void TestSetup::folderOpensOnDoubleClickOnly()
{
    QDir().mkpath(path(QStringLiteral("pick/Sim")));
    QVERIFY(testsupport::writeBytes(path(QStringLiteral("pick/Sim/fs9.exe")), "x"));
    FrmSetup* setup = openSetup();
    QVERIFY(setup->Dir1->setPath(path(QStringLiteral("pick"))));
    setup->File1_Click(); // a file chosen earlier: the folder buttons went grey
    QVERIFY(!setup->CmdSimFolder->isEnabled());

    QListWidgetItem* sim = setup->Dir1->item(setup->Dir1->count() - 1);
    const QPoint at = setup->Dir1->visualItemRect(sim).center();
    QTest::mouseClick(setup->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(setup->Dir1->Path(), path(QStringLiteral("pick")));
    QCOMPARE(setup->Dir1->ListIndex(), 0);

    QTest::mouseDClick(setup->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(setup->Dir1->Path(), path(QStringLiteral("pick/Sim")));
    QCOMPARE(setup->File1->Path(), path(QStringLiteral("pick/Sim")));
    QCOMPARE(setup->File1->ListCount(), 1);
    QVERIFY(setup->CmdSimFolder->isEnabled() && setup->CmdTrafficFolder->isEnabled() && setup->CmdBGL->isEnabled());
    QVERIFY(!setup->CmdEditor->isEnabled() && !setup->CmdExeLoc->isEnabled());
    // The chain leads back up: the open folder is highlighted, its parent just above it.
    QCOMPARE(setup->Dir1->ListIndex(), -1);
    QCOMPARE(setup->Dir1->List(-2), path(QStringLiteral("pick")));
    QCOMPARE(
        setup->Dir1->List(-1 - int(QDir::cleanPath(path("pick/Sim")).count(QLatin1Char('/')))), QStringLiteral("/"));
}

void TestSetup::driveChangeMovesPickers()
{
    FrmSetup* setup = openSetup();
    {
        const QSignalBlocker block(setup->Drive1);
        setup->Drive1->setCurrentIndex(setup->Drive1->findText(QStringLiteral("/")));
    }
    setup->Drive1_Change();
    QCOMPARE(setup->Dir1->Path(), QStringLiteral("/"));
    QCOMPARE(setup->File1->Path(), QStringLiteral("/"));
    QCOMPARE(setup->Dir1->List(-1), QStringLiteral("/"));
}

void TestSetup::driveOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");
    QTest::newRow("under a mounted drive") << "/home/pilot/fs9"
                                           << "/home";
    QTest::newRow("the drive itself") << "/home"
                                      << "/home";
    QTest::newRow("a name that only begins like the drive") << "/homework/x"
                                                            << "/";
    QTest::newRow("elsewhere") << "/opt"
                               << "/";
}

void TestSetup::driveOfPath()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    QCOMPARE(DriveList::driveOf({ "/", "/home", "/boot/efi" }, path), drive);
}

void TestSetup::airportInfoPresent_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("no airport database") << false;
    QTest::newRow("airport database present") << true;
}

void TestSetup::airportInfoPresent()
{
    QFETCH(bool, present);
    if (present)
        QVERIFY(testsupport::writeBytes(QStringLiteral("QL.ql"), "PK"));
    FrmSetup* setup = openSetup();
    QCOMPARE(setup->CmdICAO->isEnabled(), !present);
    for (QWidget* w : { static_cast<QWidget*>(setup->Label21), static_cast<QWidget*>(setup->Label22),
             static_cast<QWidget*>(setup->Line1), static_cast<QWidget*>(setup->Line2),
             static_cast<QWidget*>(setup->Line3) })
        QCOMPARE(w->isVisible(), present);
    QCOMPARE(setup->Label21->text(), QStringLiteral("Info already present"));
}

void TestSetup::closing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box ends the program") << true;
    QTest::newRow("unload by code closes only this window") << false;
}

void TestSetup::closing()
{
    QFETCH(bool, closeBox);
    bool ended = false;
    Forms::setOnLastFormGone([&ended] { ended = true; });
    Forms::show(QStringLiteral("frmBrowser"));
    FrmSetup* setup = openSetup();

    QVERIFY(Forms::unload(setup, closeBox ? UnloadMode::FormControlMenu : UnloadMode::FormCode));
    QVERIFY(!Forms::get<FrmSetup>());
    QCOMPARE(Forms::isLoaded(QStringLiteral("frmBrowser")), !closeBox);
    flushPendingDeletes();
    QCOMPARE(ended, closeBox);
}

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
