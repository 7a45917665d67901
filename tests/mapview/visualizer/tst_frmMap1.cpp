// The airport visualizer driven as a user drives it: its two loaders over the files of a program
// folder (and their failures), the type-ahead, the hub, the result-list click, Paint All, the
// notices and Return.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "frame/windows/FrameForms.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"
#include "mapview/MapviewForms.h"
#include "mapview/database/ZipArchive.h"
#include "mapview/visualizer/frmMap1.h"
#include "support/FileBytes.h"
#include "support/StandInForm.h"
#include "support/CurrentFolder.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Each line gets its CR LF, the last one too, and an empty list gives no bytes at all, which is
// how the empty archive member is made.
QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Eight airports and one empty line, which the loader must skip. Sorted, they stand at rows 0 to
// 7: DNMM, DRRN, EGLL, KSAN, KSEA, XEMP, XHUB, XNON. Tests below count on these rows, so an added
// airport changes their expected numbers.
const QStringList kAirports { "KSEA,N47*26.95',W122*18.67',00433", "KSAN,N32*44.01',W117*11.37',00017", "",
    "EGLL,N51*28.65',W000*27.68',00083", "DNMM,N06*34.66',E003*19.28',00135", "DRRN,N13*28.85',E002*11.04',00732",
    "XHUB,N47*59.9',W010*00.00',00001", "XEMP,N10*00.00',E010*00.00',1", "XNON,S10*00.00',E020*00.00',1" };

// Nine records with five different country names. XEMP and XNON have only a record without a
// country; XHUB has one with and, after it, one without, to show which of them is used.
const QStringList kRecords { "United States|Washington|Seattle|Seattle Tacoma Intl|KSEA|",
    "United States|California|San Diego|San Diego Intl|KSAN|", "United Kingdom||London|Heathrow|EGLL|",
    "Nigeria|Lagos|Lagos|Murtala Muhammed|DNMM|", "Niger||Niamey|Diori Hamani|DRRN|", "|||First Nameless|XEMP|",
    "|||Second Nameless|XNON|", "Testland|Hub State|Hub City|Hub Field|XHUB|", "|||Nameless Hub|XHUB|" };

} // namespace

// Tests build a program folder, show the window with runLoaders or open, and then call its
// handlers or send keys. Both loader timers are fired by hand, so the window is fully loaded when
// those helpers return. Each test starts with a new folder and with the module variables reset.
class TestFrmMap1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerFrameForms();
        registerMapviewForms();
        registerStandIns({ WindowNames::frmSG }, StandInFor::Unregistered);
        registerDocsStandIn();
    }

    void init()
    {
        m_program = std::make_unique<TemporaryCurrentFolder>();
        QVERIFY(m_program->isValid());
        resetModuleVars();
    }

    // The hook goes first, so unloading the last window does not call it. Windows are deleted
    // later through events, and those are sent here by hand because no event loop runs between
    // tests. The program folder is removed only after the windows are gone.
    void cleanup()
    {
        Forms::setOnLastFormGone({});
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_program.reset();
    }

    void loadsWithTheDatabase()
    {
        frmMap1* map = open(kAirports, kRecords);
        QVERIFY(map->HasDatabase);
        QCOMPARE(map->windowTitle(), QStringLiteral("quenlo airport visualizer"));
        // Nine lines in the file, less the empty one. LstICAOB below keeps all nine records, the
        // nameless ones and the second XHUB included.
        QCOMPARE(map->LstDepartModel.rowCount(), 8);
        QCOMPARE(map->LstDepart2().first(), QStringLiteral("DNMM,N06*34.66',E003*19.28',00135"));
        QCOMPARE(map->LstICAOB().size(), kRecords.size());
        QVERIFY(map->mnuSearch->menuAction()->isEnabled());
        // The mode in use is ticked and disabled, so it cannot be chosen again; the other modes
        // are enabled and not ticked.
        QVERIFY(map->mnuICAO->isChecked() && !map->mnuICAO->isEnabled());
        QVERIFY(map->mnuName->isEnabled() && !map->mnuName->isChecked());
        QVERIFY(map->mnuMouse->isEnabled() && !map->mnuMouse->isChecked());
        QVERIFY(map->mnuPaint->isEnabled() && !map->mnuUnpaint->isEnabled());
        QVERIFY(map->mnuDocsMain->menuAction()->isEnabled() && map->mnuReturn->isEnabled());
        QVERIFY(map->LstDepart->isVisible() && map->TxtSrch1->isVisible() && map->Label7->isVisible());
        QVERIFY(map->LblICAO->isVisible() && !map->LblLoad->isVisible());
        // The hour box and the Fly Now button are visible from the start but stay disabled until
        // an airport is chosen.
        QVERIFY(map->CboTime->isVisible() && !map->CboTime->isEnabled());
        QVERIFY(map->CmdFlyNow->isVisible() && !map->CmdFlyNow->isEnabled());
        QCOMPARE(ShownCaptionColour(map->CmdReturn), std::optional<quint32>(colours::White));
        QVERIFY(map->loadNotice().isEmpty());
        QVERIFY(!Forms::isLoaded(QStringLiteral("FrmMsgBox2")));

        // Niger after Nigeria is its own country; the cache is written from that list.
        QStringList countries;
        // The countries stand in the order of their first record and are not sorted. The three
        // records without a country add no entry.
        for (int i = 0; i < map->LstCountry->count(); ++i)
            countries << map->LstCountry->itemText(i);
        const QStringList expected { "United States", "United Kingdom", "Nigeria", "Niger", "Testland" };
        QCOMPARE(countries, expected);
        QCOMPARE(readBytes(QStringLiteral("Visualizer/Country.txt")), crlf(expected));

        // The frame cannot close it.
        QVERIFY(!Forms::unload(map, UnloadMode::FormControlMenu));
        QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmMap1)));
    }

    void reducedModes_data()
    {
        // Values that begin with "member:" are not file content but tell reducedModes which
        // archive to build. Other bytes are written to QL.ql as they stand.
        QTest::addColumn<QByteArray>("archive"); // "" for none
        QTest::addColumn<QString>("list"); // the airport list: "file", "none" or "folder"
        QTest::addColumn<QString>("notice");
        const QString noDatabase = QStringLiteral("Some modes not available ... see Docs");
        const QString badDatabase = QStringLiteral("Airport database unreadable ... see Docs");
        const QString noList = QStringLiteral("Airports file unreadable ... see Docs");
        // A database that is absent and one that cannot be read give different notices: the first
        // is an ordinary reduced mode, the second a fault in the file.
        QTest::newRow("no database") << QByteArray() << "file" << noDatabase;
        QTest::newRow("an archive that is no zip") << QByteArray("not a zip at all") << "file" << badDatabase;
        QTest::newRow("an archive without its member") << QByteArray("member:other") << "file" << badDatabase;
        QTest::newRow("an empty member") << QByteArray("member:empty") << "file" << badDatabase;
        // 64 MiB of "a\n": 33 million records of one letter, about 65 KB packed.
        QTest::newRow("tiny records at the member cap") << QByteArray("member:tiny") << "file" << badDatabase;
        QTest::newRow("no airport list, with the database") << QByteArray("member:records") << "none" << noList;
        // With both files absent the notice about the airport list wins, since one notice is shown
        // and not two.
        QTest::newRow("no airport list, no database") << QByteArray() << "none" << noList;
        QTest::newRow("a folder in place of the airport list") << QByteArray("member:records") << "folder" << noList;
    }
    void reducedModes()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, list);
        const bool withAirports = list == QLatin1String("file");
        QFETCH(QString, notice);
        if (withAirports)
            QVERIFY(writeBytes(QStringLiteral("TXT_MyPlans/Airports.txt"), crlf(kAirports)));
        else if (list == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(QStringLiteral("TXT_MyPlans/Airports.txt")));
        // The tiny case repeats two bytes kLargestMemberBytes / 2 times, so the member has just
        // the size limit. It is therefore not the size that makes the loader refuse it, but what
        // it holds.
        if (archive == "member:other")
            writeArchive(kRecords, QStringLiteral("other.txt"));
        else if (archive == "member:empty")
            writeArchive({}, QStringLiteral("o.oco"));
        else if (archive == "member:records")
            writeArchive(kRecords, QStringLiteral("o.oco"));
        else if (archive == "member:tiny")
            writeArchiveOf(QByteArray("a\n").repeated(kLargestMemberBytes / 2), QStringLiteral("o.oco"));
        else if (!archive.isEmpty())
            QVERIFY(writeBytes(QStringLiteral("QL.ql"), archive));

        // An expected message that does not come fails the test, so it is registered only where a
        // warning is due. A missing archive is no fault and gives none, hence the test for an
        // empty value. In this table no row meets both this condition and the next.
        if (!archive.isEmpty() && archive != "member:records")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("visualizer: .*")));
        if (!withAirports)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("visualizer: cannot read .*")));
        frmMap1* map = runLoaders();

        QCOMPARE(map->loadNotice(), notice);
        auto* box = Forms::get<FrmMsgBox2>();
        QVERIFY(box);
        QCOMPARE(box->LblVisi->text(), notice);
        QVERIFY(map->mnuSearch->menuAction()->isEnabled() && map->mnuReturn->isEnabled());
        // Of all the archives, only the one with real records under the expected member name
        // counts as a database.
        const bool database = archive == "member:records";
        QCOMPARE(map->HasDatabase, database);
        QCOMPARE(map->mnuName->isEnabled(), database);
        QCOMPARE(map->mnuMouse->isEnabled(), database);
        QVERIFY(map->LstDepart->isVisible() && map->TxtSrch1->isVisible());
        // The list comes from its own file, so an unusable database does not shorten it.
        QCOMPARE(map->LstDepartModel.rowCount(), withAirports ? 8 : 0);

        // Still usable: the ICAO search, Paint All, Airport Info.
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("ks"));
        QCOMPARE(map->icaoRow(), withAirports ? map->airports.findCodePrefix(u"KS") : -1);
        if (withAirports) {
            // 44.01 minutes are 0.7335 of a degree, so N32*44.01' shows as 32.73. The position
            // comes from the airport list; only the place names need the database.
            QCOMPARE(map->mLat11->text(), QStringLiteral("N 32.73"));
            QVERIFY(map->CmdFlyNow->isEnabled());
            QCOMPARE(map->TxtA->text(), database ? QStringLiteral("USA") : QString());
        }
        // Paint All with an empty list must be harmless and draw nothing.
        map->mnuPaint_Click();
        QCOMPARE(map->Picture1->hasDrawings(), withAirports);
        map->mnuInfo_Click();
        // The box is the one that showed the load notice; Airport Info writes new text into it.
        // The airports are counted from the list file and the countries from the database, so
        // either number can be 0 without the other.
        QCOMPARE(box->LblVisi->text(), QStringLiteral("There are %1 airports in database").arg(withAirports ? 8 : 0));
        QCOMPARE(box->Label3->text(), QStringLiteral("located in %1 countries").arg(database ? 5 : 0));
    }

    void countryCache_data()
    {
        // Null and empty mean different things here: QByteArray() stands for no cache file,
        // QByteArray("") for a file of no bytes.
        QTest::addColumn<QByteArray>("cache"); // null for none
        QTest::addColumn<int>("age"); // seconds the cache is older (+) or younger (-) than QL.ql
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<QByteArray>("afterwards");
        const QStringList built { "United States", "United Kingdom", "Nigeria", "Niger", "Testland" };
        // An empty cache that is younger than the archive is taken at its word: it gives no
        // countries and is not built again.
        QTest::newRow("present and empty: nothing to choose")
            << QByteArray("") << -60 << QStringList() << QByteArray("");
        // These names occur in no record, so seeing them proves that the cache was read. The empty
        // line is kept as an entry of its own.
        QTest::newRow("present and current: read unchanged")
            << QByteArray("Zed\r\n\r\nAlpha\r\n") << -60 << QStringList { "Zed", "", "Alpha" }
            << QByteArray("Zed\r\n\r\nAlpha\r\n");
        // "Zed" must be gone from both the box and the file, which shows that the cache is
        // replaced and not extended.
        QTest::newRow("older than the database: made again, not added to")
            << QByteArray("Zed\r\n") << 3600 << built << crlf(built);
        QTest::newRow("missing: made") << QByteArray() << 0 << built << crlf(built);
    }
    void countryCache()
    {
        QFETCH(QByteArray, cache);
        QFETCH(int, age);
        QFETCH(QStringList, countries);
        QFETCH(QByteArray, afterwards);
        QVERIFY(writeBytes(QStringLiteral("TXT_MyPlans/Airports.txt"), crlf(kAirports)));
        writeArchive(kRecords, QStringLiteral("o.oco"));
        const QString cachePath = QStringLiteral("Visualizer/Country.txt");
        if (!cache.isNull()) {
            QVERIFY(writeBytes(cachePath, cache));
            // The age is counted from the archive's own time, not from now, so a slow run cannot
            // change the result. An age of 3600 puts the cache an hour before the archive, -60 a
            // minute after it.
            const QDateTime archiveTime = QFileInfo(QStringLiteral("QL.ql")).lastModified();
            QFile f(cachePath);
            // The file has to be open for its time to be set, and ReadWrite leaves the content
            // just written in place.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(archiveTime.addSecs(-age), QFileDevice::FileModificationTime));
        }
        frmMap1* map = runLoaders();
        QStringList shown;
        for (int i = 0; i < map->LstCountry->count(); ++i)
            shown << map->LstCountry->itemText(i);
        QCOMPARE(shown, countries);
        QCOMPARE(readBytes(cachePath), afterwards);
    }

    void unwritableCache()
    {
        QVERIFY(writeBytes(QStringLiteral("TXT_MyPlans/Airports.txt"), crlf(kAirports)));
        writeArchive(kRecords, QStringLiteral("o.oco"));
        // A plain file with the folder's name keeps the cache from being created. The loader must
        // warn and go on: the five countries come from the records, and searching by name stays
        // enabled.
        QVERIFY(writeBytes(QStringLiteral("Visualizer"), "a file where the folder goes"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("visualizer: cannot .*Country.txt.*")));
        frmMap1* map = runLoaders();
        QCOMPARE(map->LstCountry->count(), 5);
        QVERIFY(map->mnuName->isEnabled());
    }

    void typeAhead()
    {
        frmMap1* map = open(kAirports, kRecords);
        // "k" is completed to KSAN, the first code beginning with it, and the added letters are
        // selected. The "s" typed next takes the place of that selection, so the typed part is
        // then "KS".
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("k"));
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KSAN"));
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("s"));
        // KSAN is the first code beginning with KS; the rest of it is highlighted.
        QCOMPARE(map->airports.codes().at(map->icaoRow()), QStringLiteral("KSAN"));
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KSAN"));
        // The selection starts after the letters typed, here two, so the next key replaces only
        // what was added.
        QCOMPARE(map->TxtSrch1->selectionStart(), 2);
        QCOMPARE(map->TxtSrch1->selectedText(), QStringLiteral("AN"));
        QVERIFY(map->Picture1->hasDrawings());
        QCOMPARE(map->TxtA->text(), QStringLiteral("USA"));
        QCOMPARE(map->TxtC->text(), QStringLiteral("San Diego"));

        // Typed over the selected "AN", this makes "KSE", which fits KSEA only; one letter is left
        // to add.
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("e"));
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KSEA"));
        QCOMPARE(map->TxtSrch1->selectedText(), QStringLiteral("A"));
        // Backspace after KSE was completed to KSEA leaves KS and offers nothing.
        QTest::keyClick(map->TxtSrch1, Qt::Key_Backspace);
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KS"));
        QVERIFY(!map->TxtSrch1->hasSelectedText());
        // AutoComplete is down after a deletion. If it were not, KS would be completed again at
        // once and Backspace could not shorten the text. The chosen row stays at KSEA although KS
        // alone would lead to KSAN.
        QVERIFY(!map->AutoComplete);
        QCOMPARE(map->airports.codes().at(map->icaoRow()), QStringLiteral("KSEA"));
        // The next key completes again.
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("a"));
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KSAN"));
        // The typed key takes the highlighted completion's place; a code no entry begins with keeps the text as typed
        // and the selection as it was.
        QTest::keyClicks(map->TxtSrch1, QStringLiteral("q"));
        QCOMPARE(map->TxtSrch1->text(), QStringLiteral("KSAq"));
        QCOMPARE(map->airports.codes().at(map->icaoRow()), QStringLiteral("KSAN"));
    }

    // Eight airports make the rows 0 to 7. At either end the key leaves the row as it is. With
    // nothing selected Down takes the first entry, while Up does nothing.
    void arrowKeys_data()
    {
        QTest::addColumn<int>("startRow"); // -1 for none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("Up at the first entry") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("Up with nothing selected") << -1 << int(Qt::Key_Up) << -1;
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("Down at the last entry") << 7 << int(Qt::Key_Down) << 7;
        QTest::newRow("Down with nothing selected") << -1 << int(Qt::Key_Down) << 0;
        QTest::newRow("Down") << 3 << int(Qt::Key_Down) << 4;
    }
    void arrowKeys()
    {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, row);
        frmMap1* map = open(kAirports, kRecords);
        map->selectIcaoRow(startRow);
        const QString before = map->TxtSrch1->text();
        // Puts the caret where a line edit's own handling of Up or Down could move it, so that an
        // unswallowed key would be noticed.
        map->TxtSrch1->setCursorPosition(1);
        QTest::keyClick(map->TxtSrch1, Qt::Key(key));
        QCOMPARE(map->icaoRow(), row);
        if (row == startRow) {
            // Swallowed: the caret of the box did not move either.
            QCOMPARE(map->TxtSrch1->text(), before);
            // With nothing selected the box is empty and the caret can only be at 0, hence the
            // smaller of 1 and the text's length.
            QCOMPARE(map->TxtSrch1->cursorPosition(), std::min<int>(1, int(before.size())));
        } else {
            QCOMPARE(map->TxtSrch1->text(), map->airports.codes().at(row));
        }
    }

    // The shown degrees are cut after two decimals, not rounded: N47*26.95' is 47.449 and shows as
    // 47.44, N51*28.65' is 51.4775 and shows as 51.47. Zeros at either end are dropped, so
    // W010*00.00' shows as "W 10".
    void hub_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("labels"); // TxtA, TxtB, TxtC, TxtD
        QTest::addColumn<bool>("stateShown");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::newRow("United States shows as USA")
            << "KSEA" << QStringList { "USA", "Washington", "Seattle", "Seattle Tacoma Intl" } << true << "N 47.44"
            << "W 122.31";
        // TxtB and its caption Label5 disappear together when the state is empty, so no caption is
        // left without a value.
        QTest::newRow("an empty state hides the state label")
            << "EGLL" << QStringList { "United Kingdom", "", "London", "Heathrow" } << false << "N 51.47"
            << "W 0.46";
        QTest::newRow("47 degrees 59.9 minutes; the record with a country wins over a nameless one")
            << "XHUB" << QStringList { "Testland", "Hub State", "Hub City", "Hub Field" } << true << "N 47.99"
            << "W 10";
        // A record without a country is still used when no better one has the code. Its empty
        // fields are shown as empty, and the name appears.
        QTest::newRow("only a record with an empty country: its fields")
            << "XEMP" << QStringList { "", "", "", "First Nameless" } << false << "N 10"
            << "E 10";
        QTest::newRow("south east") << "XNON" << QStringList { "", "", "", "Second Nameless" } << false << "S 10"
                                    << "E 20";
    }
    void hub()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, labels);
        QFETCH(bool, stateShown);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        frmMap1* map = open(kAirports, kRecords);
        // Choosing the row is all it takes: the one call fills the search box, the labels and the
        // position, and enables the flight controls.
        map->selectIcaoRow(map->airports.findCodePrefix(code));
        QCOMPARE(map->TxtSrch1->text(), code);
        QCOMPARE((QStringList { map->TxtA->text(), map->TxtB->text(), map->TxtC->text(), map->TxtD->text() }), labels);
        QCOMPARE(map->TxtB->isVisible(), stateShown);
        QCOMPARE(map->Label5->isVisible(), stateShown);
        QCOMPARE(map->mLat11->text(), lat);
        QCOMPARE(map->mLong11->text(), lon);
        QVERIFY(map->mLat11->isVisible() && map->TxtA->isVisible() && map->TxtD->isVisible());
        QVERIFY(!map->LblICAO->isVisible());
        QVERIFY(map->CmdFlyNow->isEnabled() && map->CboTime->isEnabled() && map->LblTime->isEnabled());
        QCOMPARE(ShownCaptionColour(map->CmdFlyNow), std::optional<quint32>(colours::Green));
        // Only the start is checked for each airport; hubMarkAndFlightLines compares whole lines.
        QVERIFY(map->FltLatitudeLine.startsWith(QStringLiteral("Latitude=")));
    }

    void hubMarkAndFlightLines()
    {
        frmMap1* map = open(kAirports, kRecords);
        // XHUB's 59.9 minutes tell whole degrees from exact ones: 47 gives y = 95.56, so row 96,
        // while the exact latitude would give row 93.
        map->selectIcaoRow(map->airports.findCodePrefix(u"XHUB"));
        // The mark stands on the whole degrees: y = 200 - 2.2222222 x 47, x = 400 - 2.2222222 x 10.
        const QImage& canvas = map->Picture1->canvas();
        // The map has its zero point at x = 400, y = 200, with 2.2222222 pixels to a degree. West
        // and north are subtracted, which gives the point 378, 96. The mark's arms must reach at
        // least 10 pixels to the right and upwards.
        const QPoint centre(qRound(400 - 2.2222222 * 10), qRound(200 - 2.2222222 * 47));
        QCOMPARE(canvas.pixelColor(centre), vbColour(colours::Red));
        QCOMPARE(canvas.pixelColor(centre + QPoint(10, 0)), vbColour(colours::Red));
        QCOMPARE(canvas.pixelColor(centre + QPoint(0, -10)), vbColour(colours::Red));
        // In the flight lines the * of the airport list becomes a degree sign with a blank after
        // it. The minutes are copied as written, so 59.9 gets no second decimal, and the altitude
        // keeps its leading zeros behind a plus sign. The sign is outside ASCII, hence fromUtf8.
        QCOMPARE(map->FltLatitudeLine, QString::fromUtf8("Latitude=N47° 59.9'"));
        QCOMPARE(map->FltLongitudeLine, QString::fromUtf8("Longitude=W010° 00.00'"));
        QCOMPARE(map->FltAltitudeLine, QStringLiteral("Altitude=+00001"));

        // Choosing another airport clears the first mark.
        map->selectIcaoRow(map->airports.findCodePrefix(u"KSEA"));
        QVERIFY(map->Picture1->canvas().pixelColor(centre) != vbColour(colours::Red));
    }

    // The position, the map mark and the flight controls need only the airport list. Without a
    // database the name labels stay empty and hidden.
    void hubWithoutDatabase()
    {
        QVERIFY(writeBytes(QStringLiteral("TXT_MyPlans/Airports.txt"), crlf(kAirports)));
        frmMap1* map = runLoaders();
        map->selectIcaoRow(map->airports.findCodePrefix(u"KSEA"));
        QCOMPARE(map->mLat11->text(), QStringLiteral("N 47.44"));
        QVERIFY(map->Picture1->hasDrawings());
        QVERIFY(map->CmdFlyNow->isEnabled());
        QVERIFY(map->TxtA->text().isEmpty() && map->TxtD->text().isEmpty());
        QVERIFY(!map->TxtA->isVisible());
    }

    // The code is the first four characters of the entry, whatever follows them. "KSE " therefore
    // includes the blank and must find nothing, although KSE alone would lead to KSEA.
    void resultListClick_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("chosen"); // "" for none
        QTest::newRow("a line of the rectangle search") << "KSEA  is  Seattle Tacoma Intl  at  Seattle"
                                                        << "KSEA";
        QTest::newRow("letters in another case") << "ksan ...... San Diego Intl"
                                                 << "KSAN";
        QTest::newRow("a code not in the airport list") << "ZZZZ  is  Nowhere"
                                                        << "";
        QTest::newRow("three letters and a blank") << "KSE  is  Nowhere"
                                                   << "";
    }
    void resultListClick()
    {
        QFETCH(QString, entry);
        QFETCH(QString, chosen);
        frmMap1* map = open(kAirports, kRecords);
        // Starts from a different airport, so that anything left over from it shows up in the
        // checks below.
        map->selectIcaoRow(map->airports.findCodePrefix(u"EGLL"));
        const QString before = map->FltLatitudeLine;
        // The search's own drawing stays.
        map->Picture1->clear();
        map->Picture1->drawMark(QPointF(700, 300), 10, Qt::blue);
        const QImage drawn = map->Picture1->canvas();
        // Fills the result list by hand in place of a real search. The click handler works from
        // the current row, so that is set before the call.
        map->LstFMatch->addItem(entry);
        map->LstFMatch->show();
        map->LblSrchCount->show();
        map->LstFMatch->setCurrentRow(0);
        map->LstFMatch_Click();

        // FromResultList tells the hub code that the choice came from this list and the drawing
        // must stay. It has to be down again afterwards, or the next ordinary choice would not
        // clear the map.
        QVERIFY(!map->FromResultList);
        QVERIFY(!map->LblSrchCount->isVisible());
        QCOMPARE(map->ResultICAO, entry.left(4));
        QCOMPARE(map->Picture1->canvas(), drawn);
        QVERIFY(!map->LstDepart->isVisible() && !map->TxtSrch1->isVisible());
        if (chosen.isEmpty()) {
            // An unknown code removes the old selection but leaves the flight lines of the airport
            // chosen before, so the disabled button is what keeps them from being used.
            QCOMPARE(map->icaoRow(), -1);
            QCOMPARE(map->FltLatitudeLine, before);
            // Nothing was chosen: Go There! must not start at the airport chosen before.
            QVERIFY(!map->CmdFlyNow->isEnabled());
        } else {
            QCOMPARE(map->airports.codes().at(map->icaoRow()), chosen);
            QVERIFY(map->FltLatitudeLine != before);
            QVERIFY(map->CmdFlyNow->isEnabled());
        }
    }

    void paintAndUnpaint()
    {
        frmMap1* map = open(kAirports, kRecords);
        // An airport is chosen first, so that its labels and the enabled button are there for
        // Paint All to take away.
        map->selectIcaoRow(0);
        map->mnuPaint_Click();
        QVERIFY(map->mnuPaint->isChecked() && !map->mnuPaint->isEnabled());
        QVERIFY(map->mnuUnpaint->isEnabled() && !map->mnuUnpaint->isChecked());
        QVERIFY(!map->mnuICAO->isChecked() && map->mnuICAO->isEnabled());
        QVERIFY(map->LblPaintNull->isVisible());
        QVERIFY(!map->LstDepart->isVisible() && !map->TxtSrch1->isVisible() && !map->TxtA->isVisible());
        QVERIFY(!map->CmdFlyNow->isEnabled() && !map->LblLoad->isVisible());

        // One red dot on every airport, where its exact position puts it.
        const QImage& canvas = map->Picture1->canvas();
        const QColor red = vbColour(colours::Red);
        // KSEA works out to x = 128.2 and y = 94.6, the pixel 128, 95. The dots use the minutes
        // too, unlike the hub mark, which would put the same airport at y = 96.
        QCOMPARE(
            canvas.pixelColor(qRound((180 - (122 + 18.67 / 60)) * 2.22222), qRound((90 - (47 + 26.95 / 60)) * 2.22222)),
            red);
        QCOMPARE(canvas.pixelColor(qRound((180 + 20) * 2.22222), qRound((90 + 10) * 2.22222)), red);
        // Counting the whole canvas proves more than probing known places: eight airports must
        // give eight red pixels, so each dot is a single pixel, no two coincide and nothing else
        // is red.
        int reds = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                reds += canvas.pixelColor(x, y) == red;
        QCOMPARE(reds, 8);

        // A press on the map keeps the dots while Paint All is ticked.
        map->Picture1_MouseDown(QPointF(10, 10), Qt::LeftButton);
        QVERIFY(map->Picture1->hasDrawings());

        map->mnuUnpaint_Click();
        QVERIFY(!map->Picture1->hasDrawings());
        QVERIFY(map->mnuPaint->isEnabled() && !map->mnuPaint->isChecked());
        map->Picture1_MouseDown(QPointF(10, 10), Qt::LeftButton);

        // Search by ICAO brings the search back, empty.
        map->mnuICAO_Click();
        QVERIFY(map->LstDepart->isVisible() && map->TxtSrch1->isVisible() && map->LblICAO->isVisible());
        QVERIFY(map->TxtSrch1->text().isEmpty() && map->icaoRow() == -1);
        QVERIFY(map->mnuICAO->isChecked() && !map->mnuICAO->isEnabled());
    }

    void modeSwitching()
    {
        frmMap1* map = open(kAirports, kRecords);
        // With an airport chosen the flight controls are on, so finding them off after the switch
        // means that changing the mode did it.
        map->selectIcaoRow(0);
        map->mnuName_Click();
        QVERIFY(map->mnuName->isChecked() && !map->mnuName->isEnabled());
        QVERIFY(map->mnuICAO->isEnabled() && !map->mnuICAO->isChecked());
        QVERIFY(map->mnuMouse->isEnabled() && !map->mnuMouse->isChecked());
        QVERIFY(!map->CmdFlyNow->isEnabled() && !map->CboTime->isEnabled());
        QVERIFY(map->LstCountry->isVisible() && !map->LstDepart->isVisible());
        // Changing straight from one mode to another must undo the first: its tick goes, its menu
        // entry is enabled again and its country box is hidden.
        map->mnuMouse_Click();
        QVERIFY(map->mnuMouse->isChecked() && !map->mnuMouse->isEnabled());
        QVERIFY(map->mnuName->isEnabled() && !map->mnuName->isChecked());
        QVERIFY(map->CmdConvert->isVisible() && !map->LstCountry->isVisible());
    }

    void docsAndSimHour()
    {
        // The hour is read before and after opening because it may change in between; either value
        // is accepted. The list starts with 1 AM, so the index is the hour less one, and hour 0 is
        // the last entry, 23. At 13:05 the index is 12.
        const int before = QTime::currentTime().hour();
        frmMap1* map = open(kAirports, kRecords);
        const int after = QTime::currentTime().hour();
        QVERIFY(map->CboTime->currentIndex() == (before == 0 ? 23 : before - 1)
            || map->CboTime->currentIndex() == (after == 0 ? 23 : after - 1));
        QCOMPARE(map->CboTime->count(), 24);

        map->mnuDocs_Click();
        // The cast relies on registerDocsStandIn having put a DocsStandIn under this name in
        // initTestCase.
        auto* docs = static_cast<DocsStandIn*>(Forms::loaded(QString::fromLatin1(WindowNames::frmBrowser)));
        QVERIFY(docs);
        QCOMPARE(docs->page, QStringLiteral("visualizer.html"));
        QVERIFY(!docs->findChild<QAction*>(QStringLiteral("mnuVisi"))->isEnabled());
        map->mnusun_Click();
        // A fresh docs window at the other page.
        docs = static_cast<DocsStandIn*>(Forms::loaded(QString::fromLatin1(WindowNames::frmBrowser)));
        QCOMPARE(docs->page, QStringLiteral("sunlight.html"));
        QVERIFY(docs->findChild<QAction*>(QStringLiteral("mnuVisi"))->isEnabled());

        // Return unloads the docs too.
        map->mnuReturn_Click();
        QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmBrowser)));
    }

    void returnLeadsBack()
    {
        frmMap1* map = open(kAirports, kRecords);
        const QPointer<frmMap1> alive(map);
        map->mnuReturn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmMap1)));
        QVERIFY(Forms::isLoaded(QString::fromLatin1(WindowNames::frmSG)));
    }

    // 32767 is the largest signed 16-bit number. Rows, counts and look-ups must all work beyond
    // it, so the last row is chosen as well as counted.
    void moreThan32767Airports()
    {
        QStringList lines;
        QStringList records;
        for (int i = 0; i < 40000; ++i) {
            // Writes i in base 36, padded with zeros, and keeps the last four digits. Four digits
            // allow 1679616 values, so 40000 codes are all different. Digits sort before letters,
            // so row i holds airport i: the last, 39999, is 0UV3.
            const QString code = QStringLiteral("%1").arg(i, 5, 36, QLatin1Char('0')).toUpper().right(4);
            // The remainders keep the degrees within the map, below 80 north and below 170 east.
            // In the records, i % 200 gives the 200 countries expected at the end.
            lines << QStringLiteral("%1,N%2*00.00',E%3*00.00',1").arg(code).arg(i % 80).arg(i % 170);
            records << QStringLiteral("Country%1||City|Field %2|%3|").arg(i % 200).arg(i).arg(code);
        }
        frmMap1* map = open(lines, records);
        QCOMPARE(map->LstDepartModel.rowCount(), 40000);
        QCOMPARE(map->LstICAOB().size(), 40000);
        // The last of the 40000 rows counted from 0. A name in TxtD shows that its record was
        // found as well.
        map->selectIcaoRow(39999);
        QCOMPARE(map->icaoRow(), 39999);
        QVERIFY(!map->TxtD->text().isEmpty());
        map->mnuInfo_Click();
        QCOMPARE(Forms::get<FrmMsgBox2>()->LblVisi->text(), QStringLiteral("There are 40000 airports in database"));
        QCOMPARE(Forms::get<FrmMsgBox2>()->Label3->text(), QStringLiteral("located in 200 countries"));
    }

private:
    void writeArchive(const QStringList& records, const QString& member) { writeArchiveOf(crlf(records), member); }
    // ZipArchiver packs a file and not bytes in memory, so the bytes go through a temporary file
    // in the program folder. It is removed again so that the loaders see nothing but QL.ql.
    void writeArchiveOf(const QByteArray& bytes, const QString& member)
    {
        const QString source = m_program->filePath(QStringLiteral(".member"));
        QVERIFY(writeBytes(source, bytes));
        QString error;
        QVERIFY2(ZipArchiver::write(QStringLiteral("QL.ql"), source, member, &error), qPrintable(error));
        QFile::remove(source);
    }

    // Shows the window and then runs its two loaders in their order, Timer1 before TmrLoad2,
    // without waiting for the timers. The program folder must be complete before this call, since
    // the loaders read it here.
    frmMap1* runLoaders()
    {
        auto* map = qobject_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
        if (!map)
            return nullptr;
        // The window shows first with its status line; the loaders come afterwards.
        if (!map->LblLoad->isVisible() || map->LblLoad->text() != QStringLiteral("Reading files")
            || !map->Timer1.isActive() || map->LstDepart->isVisible())
            qFatal("the window did not start with its status line and its first loader waiting");
        map->Timer1_Timer();
        map->TmrLoad2_Timer();
        return map;
    }

    // The usual start for a test: writes a readable airport list and a readable database, then
    // loads the window. Tests that want a file missing or damaged write their own and call
    // runLoaders.
    frmMap1* open(const QStringList& airports, const QStringList& records)
    {
        if (!writeBytes(QStringLiteral("TXT_MyPlans/Airports.txt"), crlf(airports)))
            qFatal("the airport list could not be written");
        writeArchive(records, QStringLiteral("o.oco"));
        return runLoaders();
    }

    // Created in init and dropped in cleanup. While it exists, relative names such as QL.ql and
    // Visualizer/Country.txt refer to its folder.
    std::unique_ptr<TemporaryCurrentFolder> m_program;
};

// Keys are sent and widgets painted here, so the tests need the full application object that this
// macro creates.
QTEST_MAIN(TestFrmMap1)
#include "tst_frmMap1.moc"
