// The widest line of a long list, as the aircraft finder's and the visualizer's result lists
// scroll to it: the same width as laying out every line.
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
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
        QTest::newRow("leading blanks count") << QStringList { "Boeing 737-800 Jet",
            "          Boeing 737-800          ----DUPLICATE----", "b737/aircraft.cfg" };
        QTest::newRow("kerning pairs") << QStringList { "AVAVAVAVAVAVAVAV", "To To To To To T", "WAWAWAWAWAWAWAWA" };
        QTest::newRow("letters beyond Latin-1") << QStringList { QStringLiteral("Zurich"),
            QString::fromUtf8("\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9") };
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
            QCOMPARE(widestLineWidth(font, lines), exact);
        }
    }

    // Kerning draws "AVAV..." a few pixels narrower than its letters' advances add up to, and a
    // line of narrow letters is as wide as their unrounded advances, far from their rounded ones:
    // the plain line is the wider one on the screen although the kerned one has the larger sum.
    void aKernedLineIsNotTakenForTheWidest()
    {
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        const QFontMetricsF unrounded(font);
        const QString kerned = QStringLiteral("AV").repeated(5) + QString(10, QLatin1Char('x'));
        const auto sumOf = [&](const QString& line) {
            qreal sum = 0;
            for (QChar c : line)
                sum += unrounded.horizontalAdvance(c);
            return sum;
        };
        if (metrics.horizontalAdvance(kerned) >= sumOf(kerned) - 2)
            QSKIP("the font has no kerning for A and V");
        QString plain;
        while (metrics.horizontalAdvance(plain) <= metrics.horizontalAdvance(kerned))
            plain += QLatin1Char('i');
        QVERIFY(sumOf(plain) < sumOf(kerned));
        QCOMPARE(widestLineWidth(font, { kerned, plain }), metrics.horizontalAdvance(plain));
    }
};

QTEST_MAIN(TestListWidth)
#include "tst_ListWidth.moc"
