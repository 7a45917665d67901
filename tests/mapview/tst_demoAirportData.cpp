// The demo's committed airport data: the archive holds the index byte for byte, and the index
// keeps the rules the database readers rely on.
#include <QFile>
#include <QSet>
#include <QTest>

#include "mapview/database/AirportDatabase.h"
#include "mapview/database/ZipArchive.h"
#include "platform/TextFile.h"

namespace {

// QUENLO_SOURCE_DIR has to be a string literal supplied by the build, because it is joined to the
// rest of the path at compile time. The name is converted as Latin-1, so keep demo file names
// within it.
QString demoFile(const char* name)
{
    return QStringLiteral(QUENLO_SOURCE_DIR "/resources/demo/") + QString::fromLatin1(name);
}

} // namespace

// The index is loaded once into m_db, and the later tests read it by record number. QtTest runs
// none of them when initTestCase fails, so they need no check of their own that the data is there.
class TestDemoAirportData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QByteArray index;
        QVERIFY(platform::readBytes(demoFile("AirportIndex"), index));
        // A strict bound: an index of exactly 700000 bytes fails.
        QVERIFY(index.size() > 700000);
        QVERIFY(index.endsWith("\r\n"));
        QByteArray member;
        QVERIFY(ZipExtractor::read(demoFile("QL.ql"), QStringLiteral("o.oco"), member));
        // A byte comparison, so a checkout that turns the index's CR LF into LF fails here even
        // though the text looks the same.
        QCOMPARE(member, index);
        QString error;
        QVERIFY2(m_db.loadArchive(demoFile("QL.ql"), &error), qPrintable(error));
        QVERIFY(m_db.recordCount() > 5000);
    }

    void everyRecordHasItsFields()
    {
        // line(i) and record(i) are two views of the same record. Five bars close five fields, and
        // an empty field still has its bar. The country is the one field that must hold text.
        for (int i = 0; i < m_db.recordCount(); ++i)
            QVERIFY2(m_db.line(i).count(QLatin1Char('|')) >= 5 && !m_db.record(i).country.isEmpty(),
                qPrintable(m_db.line(i)));
    }

    void countriesAndStatesStandTogether()
    {
        QSet<QString> countriesDone;
        QHash<QString, QSet<QString>> statesDone;
        QString country, state;
        for (int i = 0; i < m_db.recordCount(); ++i) {
            const AirportRecord r = m_db.record(i);
            // A new country also starts a new state. Without resetting state here, a country whose
            // first two records share state Y, after one that ended in X, would find Y already in
            // its set and fail at its second record.
            if (r.country != country) {
                QVERIFY2(!countriesDone.contains(r.country), qPrintable(r.country));
                countriesDone.insert(r.country);
                country = r.country;
                statesDone[country].insert(r.state);
                state = r.state;
            } else if (r.state != state) {
                // Only these three countries must keep the records of a state together. Elsewhere
                // a state may come back later, though it is still noted in the set.
                const bool byState = QStringList { QStringLiteral("United States"), QStringLiteral("Canada"),
                    QStringLiteral("Australia") }
                                         .contains(country);
                QVERIFY2(!byState || !statesDone[country].contains(r.state),
                    qPrintable(country + QLatin1Char('/') + r.state));
                statesDone[country].insert(r.state);
                state = r.state;
            }
            // The words may stand anywhere in the line, so a longer country name containing them,
            // or a mention in another field, fails the comparison.
            if (m_db.line(i).contains(QLatin1String("United States")))
                QCOMPARE(r.country, QStringLiteral("United States"));
        }
        // If one of the three were absent, the state rule above would pass without having tested
        // it.
        for (const char* name : { "United States", "Canada", "Australia" })
            QVERIFY(countriesDone.contains(QString::fromLatin1(name)));
        // A null QString equals an empty one, so this asks for a United States record with no
        // state.
        QVERIFY(statesDone.value(QStringLiteral("United States")).contains(QString()));
    }

    void everyAirportOfTheListHasItsRecord()
    {
        QStringList lines;
        QVERIFY(platform::readLines(demoFile("TXT_MyPlans/Airports.txt"), lines));
        QVERIFY(lines.size() > 4000);
        for (const QString& line : lines) {
            const QString code = line.section(QLatin1Char(','), 0, 0);
            const int i = m_db.findByIcao(code);
            // The index is tested first so that record() is not asked for a negative row. The code
            // must then match exactly, letter case included.
            QVERIFY2(i >= 0 && m_db.record(i).icao == code, qPrintable(code));
        }
    }

private:
    AirportDatabase m_db;
};

QTEST_GUILESS_MAIN(TestDemoAirportData)
#include "tst_demoAirportData.moc"
