// The editor's rules without a window: tab captions, the text a plan is shown as, the save name.
#include <QtTest>

#include "authoring/editor/EditorText.h"
#include "authoring/files/PlanFiles.h"

#include <QTemporaryDir>

// Each rule is called directly with strings or a small file, so no window is needed. Qt Test runs
// a test once for each row that the function with the _data suffix adds, and starts each row with
// fresh fetched values.
class TestEditorText : public QObject {
    Q_OBJECT
private slots:
    void tabCaption_data();
    void tabCaption();
    void textOfFile_data();
    void textOfFile();
    void unreadableFileGivesEmptyText();
    void saveName_data();
    void saveName();
    void lineEndsOfAText_data();
    void lineEndsOfAText();
    void editorLineCap_data();
    void editorLineCap();
};

// Each path has two expected results: the caption, which loses its blanks, and the file name,
// which keeps them. The caption can therefore not be used to find the file again: "my plan.txt"
// shows as "myplan.txt".
void TestEditorText::tabCaption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("native path") << "/plans/KLAX.txt"
                                 << "KLAX.txt"
                                 << "KLAX.txt";
    // The folder part must be cut at a backslash too, also on a system where the backslash is an
    // ordinary character in file names.
    QTest::newRow("backslash path") << "c:\\quenlo\\TXT_MyPlans\\KLAX.txt"
                                    << "KLAX.txt"
                                    << "KLAX.txt";
    QTest::newRow("blank in the name") << "/plans/my plan.txt"
                                       << "myplan.txt"
                                       << "my plan.txt";
    // Blanks at the front, between letters and before the dot all go from the caption, while the
    // file name keeps even its leading blank.
    QTest::newRow("every blank goes") << "/plans/ a b  c .txt"
                                      << "abc.txt"
                                      << " a b  c .txt";
    QTest::newRow("blank in the folder only") << "/my plans/KLAX.txt"
                                              << "KLAX.txt"
                                              << "KLAX.txt";
    QTest::newRow("no folder") << "plan.txt"
                               << "plan.txt"
                               << "plan.txt";
}

void TestEditorText::tabCaption()
{
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QCOMPARE(editorTabCaption(path), caption);
    QFETCH(QString, file);
    QCOMPARE(editorFileName(path), file);
}

void TestEditorText::textOfFile_data()
{
    // The first tab's text box is given the file as it is; only a last line without a line end
    // gets one (its save writes every line end as CR LF).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF ends kept") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    QTest::newRow("no final line end gets one") << QByteArray("a\r\nb") << "a\r\nb\n";
    QTest::newRow("LF only") << QByteArray("a\nb\n") << "a\nb\n";
    QTest::newRow("CR only, the last line given an end") << QByteArray("a\rb") << "a\rb\n";
    // A lone CR counts as a line end, so nothing is added. In the row "a\rb" above, the last line
    // has no end and gets an LF.
    QTest::newRow("ending in a lone CR") << QByteArray("a\r") << "a\r";
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << "a\r\n\r\nb\r\n";
    QTest::newRow("empty file") << QByteArray() << "";
    // Byte 0x95 is a bullet in Windows-1252 but a control character in Latin-1, so this row fails
    // if the file is decoded as Latin-1. The line has no end, hence the LF behind the bullet.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x95") << QString::fromUtf8("café •\n");
}

void TestEditorText::textOfFile()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // QFile buffers what is written. Without the close, the read below could find the file still
    // empty.
    file.close();
    QFETCH(QString, text);
    // The string starts with other content to show that the read replaces it and doesn't append to
    // it.
    QString read = QStringLiteral("old");
    QVERIFY(readEditorText(path, read));
    QCOMPARE(read, text);
}

// A failed read must also empty the string it was given, so that a caller never goes on with the
// text of an earlier file.
void TestEditorText::unreadableFileGivesEmptyText()
{
    QTemporaryDir dir;
    QString text = QStringLiteral("old");
    QVERIFY(!readEditorText(dir.filePath(QStringLiteral("missing.txt")), text));
    QCOMPARE(text, QString());
    // The first call has emptied the string, so it is filled again; otherwise the second check
    // would pass without the folder case clearing anything.
    text = QStringLiteral("old");
    QVERIFY(!readEditorText(dir.path(), text)); // a folder
    QCOMPARE(text, QString());
}

void TestEditorText::saveName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    // The caption of an unnamed text is no file name, so nothing is proposed.
    QTest::newRow("new text: the dialog's date name") << "New File"
                                                      << "";
    QTest::newRow("a plan: its caption") << "myplan.txt"
                                         << "myplan.txt";
    // The comparison with "New File" respects case: a plan really called "new file" keeps its name
    // as the proposal.
    QTest::newRow("a plan named like the caption, case aside") << "new file"
                                                               << "new file";
    QTest::newRow("no tab") << ""
                            << "";
}

void TestEditorText::saveName()
{
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QCOMPARE(saveNameForCaption(caption), proposed);
}

void TestEditorText::lineEndsOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ends"); // one letter a line end: w CR LF, n LF, r CR
    QTest::newRow("none") << "one line"
                          << "";
    QTest::newRow("CR LF") << "a\r\nb\r\n"
                           << "ww";
    QTest::newRow("LF, no end on the last line") << "a\nb\nc"
                                                 << "nn";
    // CR LF is read as a pair, but LF CR is not. The text gives w after a, n after b, r after c,
    // then n and r after d, with an empty line between those two.
    QTest::newRow("mixed, LF CR read as two") << "a\r\nb\nc\rd\n\re"
                                              << "wnrnr";
    QTest::newRow("a CR at the very end") << "a\r"
                                          << "r";
}

void TestEditorText::lineEndsOfAText()
{
    QFETCH(QString, text);
    QFETCH(QString, ends);
    QString found;
    // Spells the list of line ends as letters, so that a failure prints both sequences in a
    // readable form.
    for (const LineEnd end : lineEndsOf(text))
        found += end == LineEnd::CrLf ? QLatin1Char('w') : end == LineEnd::Lf ? QLatin1Char('n') : QLatin1Char('r');
    QCOMPARE(found, ends);
}

void TestEditorText::editorLineCap_data()
{
    // Lines as the text box counts them: CR LF, CR and LF each end one, a last line without an
    // end is one more.
    QTest::addColumn<QString>("unit"); // repeated: one line each
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("shown");
    // The unit is repeated kLargestPlanLines times. With an empty tail the text ends exactly that
    // many lines and still fits.
    QTest::newRow("CR LF at the cap") << "\r\n" << "" << true;
    QTest::newRow("LF at the cap") << "\n" << "" << true;
    QTest::newRow("CR at the cap") << "\r" << "" << true;
    // The cap is used up by the line ends, and the "x" behind them is one line more, so the text
    // is refused.
    QTest::newRow("a last line without an end over it") << "\n" << "x" << false;
    // The tail follows a complete CR LF, so its CR can't pair with anything and ends a line of its
    // own: the cap plus one.
    QTest::newRow("one line end more") << "\r\n" << "\r" << false;
}

void TestEditorText::editorLineCap()
{
    QFETCH(QString, unit);
    QFETCH(QString, tail);
    QFETCH(bool, shown);
    const QString text = unit.repeated(kLargestPlanLines) + tail;
    QCOMPARE(planTextFits(text), shown);
}

// This main creates a QCoreApplication without a GUI. A test that builds a widget can't be added
// here without changing it.
QTEST_GUILESS_MAIN(TestEditorText)
#include "tst_EditorText.moc"
