/*
 * Turns an index file from outside into the program folder's archive in three steps: it reads the
 * index whole into memory, writes it to a scratch file and packs that file. Every way out removes
 * the scratch file first, and the result tells a failed copy from a failed archiving. A separate
 * cleanup clears the temporary files of writes that were cut short.
 */
#include "AirportIndexImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AirportDatabase.h"
#include "ZipArchive.h"
#include "platform/TextFile.h"

bool isAirportIndexHit(const QString&, qint64 size)
{
    // Strictly larger: a file of exactly 700000 bytes is no hit, one of 700001 is.
    return size > kAirportIndexMinimumBytes;
}

AirportIndexImport importAirportIndex(const QString& indexPath, const QString& programFolder, QString* error)
{
    const QDir folder(programFolder);
    const QString scratch = folder.absoluteFilePath(QString::fromLatin1(AirportDatabase::kMemberName));
    const QString archive = folder.absoluteFilePath(QString::fromLatin1(AirportDatabase::kArchiveName));
    // A folder that bears the scratch name is left alone. The link test is needed for a link whose
    // target is gone, for which isFile() is false.
    const auto removeScratch = [&scratch] {
        if (QFileInfo(scratch).isFile() || QFileInfo(scratch).isSymLink())
            QFile::remove(scratch);
    };

    // An index larger than the readers take would only make an archive they refuse, or fill
    // the disk with one: refused before a byte is copied.
    if (QFileInfo(indexPath).size() > kLargestMemberBytes) {
        if (error)
            *error = QStringLiteral("%1 is larger than any airport index").arg(indexPath);
        removeScratch();
        return AirportIndexImport::CopyFailed;
    }
    QByteArray bytes;
    if (!platform::readBytes(indexPath, bytes)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read").arg(indexPath);
        removeScratch();
        return AirportIndexImport::CopyFailed;
    }
    if (!platform::writeBytesAtomic(scratch, bytes, error)) {
        removeScratch();
        return AirportIndexImport::CopyFailed;
    }
    const bool archived
        = ZipArchiver::write(archive, scratch, QString::fromLatin1(AirportDatabase::kMemberName), error);
    removeScratch();
    // The archive's hidden attribute has nothing to stand for here.
    return archived ? AirportIndexImport::Done : AirportIndexImport::ArchiveFailed;
}

void removeImportLeftovers(const QString& programFolder)
{
    const QDir folder(programFolder);
    // The names start with a dot, so without QDir::Hidden the listing would pass over them.
    const QStringList leftovers = folder.entryList(
        { QStringLiteral(".QL.ql.*.quenlo-tmp"), QStringLiteral(".o.oco.*.quenlo-tmp") }, QDir::Files | QDir::Hidden);
    for (const QString& name : leftovers)
        QFile::remove(folder.absoluteFilePath(name));
}
