// The widest line of a long list, as the aircraft finder's and the visualizer's result lists
// scroll to it: the same width as laying out every line.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

#include "frame/kit/ListWidth.h"

class TestListWidth : public QObject {
    Q_OBJECT
private slots:
    void widestLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << QStringList();
        QTest::newRow("leading blanks count")
            << QStringList { "Boeing 737-800 Jet", "          Boeing 737-800          ----DUPLICATE----",
                   "b737/aircraft.cfg" };
        QTest::newRow("kerning pairs") << QStringList { "AVAVAVAVAVAVAVAV", "To To To To To T", "WAWAWAWAWAWAWAWA" };
        QTest::newRow("letters beyond Latin-1")
            << QStringList { QString::fromUtf8("Z\u00fcrich  is  Kloten"), QString::fromUtf8("\u6771\u4eac  is  Haneda") };
        QStringList many;
        for (int i = 0; i < 5000; ++i)
            many << QStringLiteral("K%1  is  Field %1  at  Austin  Texas  USA").arg(i);
        many << QStringLiteral("KXYZ  is  Field with the longest name of them all  at  Austin  Texas  USA");
        QTest::newRow("thousands, the widest last") << many;
        QStringList alike(100, QStringLiteral("iiiiiiiiiiiiiiiiiiii"));
        alike << QStringLiteral("iiiiiiiiiiiiiiiiiiiii");
        QTest::newRow("a hundred near the widest") << alike;
    }
    void widestLine()
    {
        QFETCH(QStringList, lines);
        for (const QFont& font : { QApplication::font(), QFont(QStringLiteral("Verdana"), 9) }) {
            const QFontMetrics metrics(font);
            int exact = 0;
            for (const QString& line : lines)
                exact = std::max(exact, metrics.horizontalAdvance(line));
            QCOMPARE(widestLineWidth(metrics, lines), exact);
        }
    }
};

QTEST_MAIN(TestListWidth)
#include "tst_ListWidth.moc"
