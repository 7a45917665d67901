// The data the bench measures on, generated once per size by the driver: the demo's airport
// records cloned to any count with their airport list, an aircraft list, aircraft folders of
// realistic description files, a folder tree for the drive search, a large text plan, plans to
// merge, and a main-window folder of many groups, traffic files and text plans. Also the floor's
// own unpack of QL.ql with libzip, so that no floor goes through the program's loaders.

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "mapview/database/ZipArchive.h"

namespace bench {

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The floors' read: the file's bytes by plain read() calls into a buffer of its size, no
// stream or device layer in between.
inline QByteArray readPlain(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        bytes = QByteArray(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    return bytes;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first member of a zip archive held in `archive`, unpacked with libzip alone.
inline QByteArray unpackFirstMember(const QByteArray& archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    QByteArray bytes;
    if (zip) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            if (zip_file_t* member = zip_fopen_index(zip, 0, 0)) {
                bytes = QByteArray(qsizetype(stat.size), Qt::Uninitialized);
                const zip_int64_t got = zip_fread(member, bytes.data(), stat.size);
                bytes.resize(got < 0 ? 0 : qsizetype(got));
                zip_fclose(member);
            }
        }
        zip_discard(zip);
    } else if (source) {
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return bytes;
}

// The lines of `bytes`, split at line feeds with a carriage return before them dropped.
inline QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The floors' split: where each line of `bytes` starts, found with memchr; no object per line
// (a line's end is the next one's start, less its line feed and a carriage return before it).
inline std::vector<qsizetype> lineStarts(const QByteArray& bytes)
{
    std::vector<qsizetype> starts;
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    for (const char* at = begin; at < end;) {
        starts.push_back(at - begin);
        const void* feed = std::memchr(at, '\n', std::size_t(end - at));
        at = feed ? static_cast<const char*>(feed) + 1 : end;
    }
    return starts;
}

inline QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// "N47*26.94'" from 47.449: degrees padded to `width` digits, minutes with two decimals.
inline QByteArray coordinate(char plus, char minus, double value, int width)
{
    const double a = std::min(std::abs(value), width == 2 ? 89.99 : 179.99);
    const int degrees = int(a);
    const double minutes = (a - degrees) * 60;
    return QByteArray(1, value >= 0 ? plus : minus) + QByteArray::number(degrees).rightJustified(width, '0') + '*'
        + QByteArray::number(minutes, 'f', 2).rightJustified(5, '0') + '\'';
}

// The demo's 12-field records (country|state|city|name|ICAO|IATA|lat|lon|elevation|type|link|)
// cloned to `count`: every clone a code of its own and a place a little off the original's.
// Writes the database QL.ql and TXT_MyPlans/Airports.txt under `root`, and an aircraft list of
// `aircraft` lines.
inline bool makeAirportFolder(const QString& demo, const QString& root, int count, int aircraft)
{
    const QList<QByteArray> demoRecords = splitLines(unpackFirstMember(readBytes(demo + QStringLiteral("/QL.ql"))));
    if (demoRecords.isEmpty())
        return false;
    QList<QByteArray> records, airports;
    records.reserve(count);
    airports.reserve(count);
    for (int i = 0; i < count; ++i) {
        QList<QByteArray> f = demoRecords.at(i % demoRecords.size()).split('|');
        if (f.size() < 12)
            continue;
        const int copy = i / int(demoRecords.size());
        const QByteArray code = airportCode(i).toLatin1();
        bool latRead = false, lonRead = false;
        const double baseLat = f.at(6).toDouble(&latRead);
        const double baseLon = f.at(7).toDouble(&lonRead);
        if (!latRead || !lonRead)
            continue;
        // Each copy a little north-east of the last, kept on the globe: the latitude held inside
        // the poles, the longitude wrapped at the 180th meridian.
        const double lat = std::clamp(baseLat + copy * 0.07, -89.9, 89.9);
        double lon = baseLon + copy * 0.11;
        if (lon > 180.0)
            lon -= 360.0;
        f[3] = copy ? f.at(3) + ' ' + QByteArray::number(copy + 1) : f.at(3);
        f[4] = code;
        f[6] = QByteArray::number(lat, 'f', 6);
        f[7] = QByteArray::number(lon, 'f', 6);
        records << f.join('|');
        airports << code + ',' + coordinate('N', 'S', lat, 2) + ',' + coordinate('E', 'W', lon, 3) + ','
                + QByteArray::number(std::max(0, f.at(8).toInt())).rightJustified(5, '0');
    }
    const QString member = root + QStringLiteral("/o.oco");
    if (!writeBytes(member, joinLines(records)))
        return false;
    const bool zipped = ZipArchiver::write(root + QStringLiteral("/QL.ql"), member);
    QFile::remove(member);
    QList<QByteArray> planes;
    static const char* const makers[] = { "Boeing 737-800", "Airbus A320", "Boeing 757-200", "Embraer 190",
        "Bombardier CRJ700", "Boeing 777-300ER", "Airbus A330-300", "ATR 72-500", "Dash 8 Q400", "MD-82" };
    for (int i = 0; i < aircraft; ++i)
        planes << "AC#" + QByteArray::number(i + 1) + ',' + QByteArray::number(250 + i * 37 % 300) + ",\""
                + makers[i % 10] + " Airline " + QByteArray::number(i % 311) + " livery " + QByteArray::number(i) + '"';
    return zipped && writeBytes(root + QStringLiteral("/TXT_MyPlans/Airports.txt"), joinLines(airports))
        && writeBytes(root + QStringLiteral("/TXT_MyPlans/Aircraft.txt"), joinLines(planes));
}

// `files` aircraft folders under `tree`, each an aircraft.cfg of 1 to 25 liveries with the
// sections such a file has besides, a panel and a sound folder beside it.
inline int makeAircraftTree(const QString& tree, int files)
{
    int titles = 0;
    for (int f = 0; f < files; ++f) {
        const int liveries = 1 + (f * 7) % 25;
        const QByteArray model = "Model " + QByteArray::number(f);
        QByteArray text;
        for (int t = 0; t < liveries; ++t, ++titles) {
            // Every fiftieth title repeats one of another file, as repaints of a livery do.
            const int shown = titles % 50 == 49 ? titles - 7 : titles;
            text += "[fltsim." + QByteArray::number(t) + "]\r\ntitle=" + model + " Airline "
                + QByteArray::number(shown % 311) + " livery " + QByteArray::number(shown)
                + "\r\nsim=aircraft\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" + QByteArray::number(t)
                + "\r\nkb_checklists=\r\nkb_reference=\r\natc_id=N" + QByteArray::number(1000 + shown)
                + "\r\natc_airline=Airline " + QByteArray::number(shown % 311)
                + "\r\natc_flight_number=" + QByteArray::number(shown % 9000) + "\r\nui_manufacturer=Maker "
                + QByteArray::number(f % 40) + "\r\nui_type=" + model + "\r\nui_variation=Airline "
                + QByteArray::number(shown % 311) + "\r\ndescription=A repaint of the " + model
                + " in the colours of its airline, for AI traffic only, with night lighting and a virtual "
                  "cockpit left out to keep the frame rate up.\r\natc_heavy=0\r\natc_parking_types=GATE,RAMP\r\n"
                  "atc_parking_codes=AAL\r\nvisual_damage=0\r\n\r\n";
        }
        text += "[General]\r\natc_type=MAKER\r\natc_model=M" + QByteArray::number(f % 90)
            + "\r\nperformance=Cruise speed 450 kts\r\nCategory=airplane\r\n\r\n[WEIGHT_AND_BALANCE]\r\n"
              "max_gross_weight=174200\r\nempty_weight=91300\r\nreference_datum_position=0,0,0\r\n"
              "empty_weight_CG_position=-3,0,0\r\n\r\n[GeneralEngineData]\r\nengine_type=1\r\nEngine.0=0,-15,-4\r\n"
              "Engine.1=0,15,-4\r\n\r\n[Reference Speeds]\r\nflaps_up_stall_speed=140\r\ncruise_speed=450\r\n"
              "max_indicated_speed=340\r\n\r\n[contact_points]\r\npoint.0=1,48,0,-11,1800,0,1.2,80,0.6,2.5,0.75,"
              "4,4,0,260,300\r\npoint.1=1,-5,-9,-11,1800,1,1.2,0,1.1,2.5,0.9,7,7,2,260,300\r\n"
              "point.2=1,-5,9,-11,1800,2,1.2,0,1.1,2.5,0.9,7,7,3,260,300\r\n\r\n[flaps.0]\r\ntype=1\r\n"
              "span-outboard=0.8\r\nextending-time=10\r\nflaps-position.0=0,0\r\nflaps-position.1=5,0\r\n"
              "flaps-position.2=15,0\r\nflaps-position.3=30,0\r\n";
        const QString folder = QStringLiteral("%1/Maker%2/%3").arg(tree).arg(f % 40).arg(QString::fromLatin1(model));
        writeBytes(folder + QStringLiteral("/aircraft.cfg"), text);
        writeBytes(folder + QStringLiteral("/panel/panel.cfg"), "[Window Titles]\r\nWindow00=Main Panel\r\n");
        writeBytes(folder + QStringLiteral("/sound/sound.cfg"), "[fltsim]\r\nalias=Generic\\sound\r\n");
    }
    return titles;
}

// Folders of 100 files, ten to a parent, with a small file of the searched name in one of
// them: no hit, so every walk goes over the whole tree.
inline int makeDriveTree(const QString& root, int files)
{
    int made = 0;
    int folders = 0;
    for (int top = 0; made < files; ++top) {
        for (int sub = 0; sub < 10 && made < files; ++sub) {
            const QString folder = QStringLiteral("%1/t%2/s%3").arg(root).arg(top, 3, 10, QLatin1Char('0')).arg(sub);
            QDir().mkpath(folder);
            ++folders;
            for (int i = 0; i < 100 && made < files; ++i, ++made) {
                QFile file(QStringLiteral("%1/file%2.dat").arg(folder).arg(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
            }
        }
    }
    writeBytes(root + QStringLiteral("/t000/s0/AirportIndex"), "too small");
    return folders;
}

// Plan lines with their comment lines, as the creator writes them, up to `bytes`.
inline QByteArray bigPlan(qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 256);
    for (int n = 0; text.size() < bytes; ++n) {
        text += "AC#" + QByteArray::number(n % 400 + 1) + ",N" + QByteArray::number(10000 + n % 90000)
            + ",100%,24Hr,IFR,07:15:00,TNG08:40:00,350,F," + QByteArray::number(n % 9000 + 100)
            + ",KLAX,10:05:00,12:20:00,290,F," + QByteArray::number(n % 9000 + 101) + ",KSFO\r\n";
        text += "//Plan entry above: leg " + QByteArray::number(n) + "\r\n";
    }
    return text;
}

// `count` plans of `lines` plan lines each under `plans`, named Plan000.txt on.
inline void makeMergePlans(const QString& plans, int count, int lines)
{
    for (int p = 0; p < count; ++p) {
        QByteArray plan;
        for (int l = 0; l < lines; ++l)
            plan += "AC#" + QByteArray::number(4000 + l % 50) + ",N" + QByteArray::number(100 + p)
                + "AB,100%,WEEK,IFR,1/07:05:00,1/09:40:00,350,F," + QByteArray::number(1000 + l)
                + ",KJFK,1/11:10:00,1/13:45:00,350,F," + QByteArray::number(1001 + l) + ",KLAX\r\n";
        writeBytes(QStringLiteral("%1/Plan%2.txt").arg(plans).arg(p, 3, 10, QLatin1Char('0')), plan);
    }
}

inline QString numbered(const char* stem, int i)
{
    return QString::fromLatin1(stem) + QString::number(i).rightJustified(4, QLatin1Char('0'));
}

} // namespace bench
