#pragma once
// The two zip components of the airport database archive, on libzip. The archive holds one
// member, stored under its bare name, so that unpacking it into any folder gives
// <folder>/<member>. Both report a failure with false and a reason; the archiver leaves no
// half-written file under the name it was asked to write.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The largest member either component handles. A real airport index is a few MB (about 4 MB at
// 24,000 airports); this leaves ample room and keeps a small archive that unpacks to gigabytes
// (a zip bomb) from taking the memory and the scratch folder of its reader.
inline constexpr qint64 kLargestMemberBytes = 64ll * 1024 * 1024;

class ZipArchiver {
public:
    // Writes `archivePath` holding one member named `memberName` with the bytes of the file
    // `memberSource`. The archive is written beside its final place under a scratch name,
    // read back and checked, and only then put in place of an older archive of that name.
    // Refused: a source larger than kLargestMemberBytes, which no reader would take.
    static bool write(const QString& archivePath, const QString& memberSource,
        const QString& memberName = QStringLiteral("o.oco"), QString* error = nullptr);
};

class ZipExtractor {
public:
    // The bytes of the member `memberName`. Refused: a file that is not a zip archive or is cut
    // short, a member larger than kLargestMemberBytes, a member whose name would lead out of the
    // archive's folder ("../o.oco", "/etc/o.oco", "C:\o.oco"), a member that does not unpack to
    // its recorded size and checksum, an archive without that member.
    static bool read(
        const QString& archivePath, const QString& memberName, QByteArray& bytes, QString* error = nullptr);
};
