// Save's checks of the set-up window on its values alone: the values a window test cannot
// easily type, and the order of the checks that refuse at the end.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "frame/windows/SetupValues.h"

// Feeds rows of choices to setupSaveCheck() and compares the number and the message it gives. 0
// with an empty message means there is nothing to object to; otherwise the number belongs to the
// first check that failed.
class TestSetupValues : public QObject {
    Q_OBJECT

private slots:
    void saveCheck_data();
    void saveCheck();
};

void TestSetupValues::saveCheck_data()
{
    QTest::addColumn<bool>("internalEditor");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("plans"); // "" for a folder that is fine
    QTest::addColumn<QString>("delay");
    // False leaves demcat19.bgl out of the simulator folder.
    QTest::addColumn<bool>("sceneryFile");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("message");

    const QString internal = QString::fromLatin1(kInternalEditorText);
    // One character of three UTF-8 bytes that Windows-1252 has no code for.
    const QString japanese = QString::fromUtf8("\xe6\x9d\xb1");
    QTest::newRow("everything fine") << true << internal << ""
                                     << "2" << true << 0 << "";
    QTest::newRow("outside editor fine") << false << "/opt/ed.exe"
                                         << ""
                                         << "2" << true << 0 << "";
    QTest::newRow("outside editor that cannot be stored")
        << false << ("/opt/" + japanese + ".exe") << ""
        << "2" << true << 7 << "This name cannot be stored in the settings file - please rename the file";
    QTest::newRow("delay that cannot be stored")
        << true << internal << "" << japanese << true << 7 << "The TTools close delay cannot be stored - type a number";
    // Full-width digits look like a number but are no Windows-1252 text.
    QTest::newRow("delay in full-width digits") << true << internal << "" << QString::fromUtf8("\xef\xbc\x92") << true
                                                << 7 << "The TTools close delay cannot be stored - type a number";
    // Two faults at once: the delay (7) must be reported and not the drive root (8).
    QTest::newRow("a value that cannot be stored comes before a drive root")
        << true << internal << "C:\\" << japanese << true << 7
        << "The TTools close delay cannot be stored - type a number";
    // Again two faults: the drive root (8) wins over the missing scenery file (6). Together with
    // the row above this fixes the order 7, 8, 6.
    QTest::newRow("a drive root comes before the simulator folder")
        << true << internal << "C:\\"
        << "2" << false << 8 << "TXT_MyPlans path invalid - please select";
    // The message starts with a blank, and the comparison is exact.
    QTest::newRow("simulator folder without its scenery file")
        << true << internal << ""
        << "2" << false << 6 << " FS9 folder not valid. Try again. See Help";
}

void TestSetupValues::saveCheck()
{
    QFETCH(bool, internalEditor);
    QFETCH(QString, editor);
    QFETCH(QString, plans);
    QFETCH(QString, delay);
    QFETCH(bool, sceneryFile);
    QFETCH(int, failed);
    QFETCH(QString, message);

    // A new folder for each row, so a scenery file made for one cannot satisfy the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sim = dir.filePath(QStringLiteral("FS9"));
    // The folders are made in every row, so a result of 6 comes from the missing file and not from
    // a missing folder.
    QVERIFY(QDir().mkpath(sim + QStringLiteral("/Scenery/World/scenery")));
    if (sceneryFile) {
        // Opening for writing creates the file; it stays empty, since its presence is enough for
        // the check.
        QFile marker(sim + QStringLiteral("/Scenery/World/scenery/demcat19.bgl"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }

    SetupChoices choices;
    choices.internalEditor = internalEditor;
    choices.editor = editor;
    choices.simPath = sim;
    choices.exeLoc = sim + QStringLiteral("/fs9.exe");
    // An empty column stands for a good folder, whose path is known only at run time. Neither this
    // folder nor the traffic folder or fs9.exe is created, so a result of 0 also shows that the
    // check does not require them to exist.
    choices.txtPlans = plans.isEmpty() ? dir.filePath(QStringLiteral("plans")) : plans;
    choices.bgl = dir.filePath(QStringLiteral("traffic"));
    choices.delay = delay;

    // Filled first, so rows that expect "" prove that the message is cleared on success and not
    // merely left alone.
    QString said = QStringLiteral("left over");
    QCOMPARE(setupSaveCheck(choices, &said), failed);
    QCOMPARE(said, message);
}

QTEST_GUILESS_MAIN(TestSetupValues)
#include "tst_SetupValues.moc"
