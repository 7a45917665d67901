// Reading a creator plan back: the marks looked for anywhere in the text, and the comment cut
// from its own line.

#include "authoring/creator/PlanLine.h"
#include "authoring/creator/PlanReader.h"

#include <QtTest>

#include <optional>

namespace {
// Writes '*' as kCreatorMark and then '@' as kAppendedMark. The passes run one after the other, so
// the creator mark must not itself contain '@', or the second pass would change it.
QString marked(const char* text)
{
    QString t = QString::fromLatin1(text);
    t.replace(QLatin1Char('*'), kCreatorMark).replace(QLatin1Char('@'), kAppendedMark);
    return t;
}
} // namespace

// The table functions feed the tests of the same name, one run for each row. Neither function
// under test needs a file or a window: both take the text as a string.
class TestPlanReader : public QObject {
    Q_OBJECT
private slots:
    // '*' stands for the creator mark, '@' for the appended mark.
    void legCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("legs"); // 0: refused
        QTest::newRow("two legs") << marked("line\r\n//2* (d) Plan entry above: x") << 2;
        // Both 5 and 3 stand before a creator mark. 3 is expected although it comes second, so the
        // place in the text doesn't decide.
        QTest::newRow("lowest count wins, wherever it is") << marked("//5* a\r\nb //3* c") << 3;
        QTest::newRow("mark first in the text") << marked("*//4*") << 4;
        QTest::newRow("appended mark at the very end") << marked("//2* x\r\n@") << 0;
        QTest::newRow("appended mark before the creator mark") << marked("@ //2*") << 0;
        QTest::newRow("no creator mark") << marked("//2 plan") << 0;
        QTest::newRow("mark without a count") << marked("plan *") << 0;
        QTest::newRow("only nine legs") << marked("//9*") << 0;
        QTest::newRow("one leg") << marked("//1*") << 0;
        QTest::newRow("one slash") << marked("/2*") << 0;
    }
    void legCount()
    {
        QFETCH(QString, text);
        QFETCH(int, legs);
        // A refused text comes back without a value and is folded into 0, which is why the table
        // can hold plain numbers.
        QCOMPARE(creatorLegCount(text).value_or(0), legs);
    }

    void comment_data()
    {
        // The comment begins behind the first "above: " and runs to the end of the text, so a
        // second "above: " on a later line stays part of it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("comment");
        QTest::newRow("to the end of the text") << "L\r\n//2 Plan entry above: hi there\r\nabove: no\r\n"
                                                << "hi there\r\nabove: no\r\n";
        QTest::newRow("line feed only") << "L\n above: one\nabove: two"
                                        << "one\nabove: two";
        QTest::newRow("last line") << "L\r\nPlan entry above: tail"
                                   << "tail";
        // The word ends the text here, with no colon behind it; the result must be empty.
        QTest::newRow("nothing behind it") << "L above"
                                           << "";
        QTest::newRow("no comment") << "L\r\nnothing"
                                    << "";
    }
    void comment()
    {
        QFETCH(QString, text);
        QFETCH(QString, comment);
        QCOMPARE(loadedComment(text), comment);
    }
};

QTEST_MAIN(TestPlanReader)
#include "tst_PlanReader.moc"
