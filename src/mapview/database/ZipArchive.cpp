/*
 * Writes and reads zip archives through libzip, holding the member whole in memory. Writing builds
 * a one-member archive under a scratch name beside the target, reads it back through the helpers
 * that extraction uses, compares it with the source bytes and only then renames it over the
 * target. Reading goes through the names of all members before it unpacks the wanted one. Failures
 * return false through one helper, which fills in the message if the caller gave a place for it.
 */
#include "ZipArchive.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <zip.h>

namespace {

// The result is false in every case, so a caller can set the message and leave in a single return
// statement.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// For a failed zip_open, which gives a code but no archive to ask. The text is copied into a
// QString before zip_error_fini releases the error.
QString zipError(int code)
{
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&err));
    zip_error_fini(&err);
    return text;
}

// The message belongs to the archive handle, so it has to be fetched before zip_discard frees that
// handle.
QString archiveError(zip_t* archive)
{
    return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(archive)));
}

// A scratch name beside the final file: a dot first and a suffix of our own, so that no
// listing of the program takes it for one of its files.
QString scratchPathFor(const QString& path)
{
    // The scratch file shares the target's folder because replaceWith relies on rename(), which
    // cannot move a file to another file system.
    const QFileInfo info(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate(), 36) + QLatin1String(".quenlo-tmp");
        // exists() follows links and is false for one whose target is gone; the second test keeps
        // such a name from being chosen.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    // After 100 taken names the result is empty, and write() gives up before it has created
    // anything.
    return QString();
}

bool replaceWith(const QString& scratch, const QString& path)
{
    // rename() puts the new file in place in one step: the old one stays whole until then.
    return std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) == 0;
}

// A member name that stays inside the folder it is unpacked into: no root, no drive, no "..".
bool isSafeMemberName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // Refuses "C:x" and any other name with a colon as its second character.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    // Both kinds of slash separate parts: "a\..\b" becomes "a", "..", "b" and is refused, while
    // "a..b" is one part and passes.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    return true;
}

// Owns an archive opened for reading and releases it on every return path; zip_discard closes it
// without writing. Do not copy a Reader that holds an archive: both copies would discard the same
// handle.
struct Reader {
    zip_t* archive = nullptr;
    ~Reader()
    {
        if (archive)
            zip_discard(archive);
    }
};

// Reads the member at `index` whole, checking its size and checksum.
bool readMember(zip_t* archive, zip_uint64_t index, QByteArray& bytes, QString* error)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return fail(error, QStringLiteral("The archive's member cannot be read: %1").arg(archiveError(archive)));
    // Tested before the buffer is sized, so a huge size stated in the archive cannot claim the
    // memory for it.
    if (st.size > zip_uint64_t(kLargestMemberBytes))
        return fail(error, QStringLiteral("The archive's member is too large"));
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return fail(error, QStringLiteral("The archive's member cannot be opened: %1").arg(archiveError(archive)));
    bytes.resize(qsizetype(st.size));
    zip_int64_t got = 0;
    // One zip_fread may deliver less than asked for, so reading goes on until the stated size is
    // reached. An early end (0) or an error (-1) leaves got short, which the test after the close
    // turns into a failure.
    while (got < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, st.size - zip_uint64_t(got));
        if (n <= 0)
            break;
        got += n;
    }
    // One more read reaches the end of the member, where libzip checks the checksum.
    char extra = 0;
    // 0 is the only good outcome: 1 means that the member holds more than its stated size, and -1
    // stands for a read error or a loop that ended short. An empty member skips the loop and is
    // checked by this read alone.
    const zip_int64_t tail = got == zip_int64_t(st.size) ? zip_fread(file, &extra, 1) : -1;
    // Copied before zip_fclose, which frees the handle that holds the error.
    const QString reason = QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file)));
    zip_fclose(file);
    if (got != zip_int64_t(st.size) || tail != 0)
        return fail(error, QStringLiteral("The archive's member is damaged: %1").arg(reason));
    return true;
}

bool openForReading(const QString& archivePath, Reader& reader, QString* error)
{
    int code = 0;
    // ZIP_CHECKCONS makes the open itself fail when the archive's own records disagree with each
    // other.
    reader.archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!reader.archive)
        return fail(error, QStringLiteral("%1 is not a readable archive: %2").arg(archivePath, zipError(code)));
    return true;
}

} // namespace

bool ZipArchiver::write(
    const QString& archivePath, const QString& memberSource, const QString& memberName, QString* error)
{
    // Stricter than the rule for reading: "a/b" passes isSafeMemberName but is refused as a name
    // to write.
    if (!isSafeMemberName(memberName) || memberName.contains(QLatin1Char('/'))
        || memberName.contains(QLatin1Char('\\')))
        return fail(error, QStringLiteral("%1 is not a bare file name").arg(memberName));
    QFile source;
    if (!platform::openPlainForReading(memberSource, source))
        return fail(error, QStringLiteral("%1 cannot be read: it is no plain file that can be opened").arg(memberSource));
    if (source.size() > kLargestMemberBytes)
        return fail(error, QStringLiteral("%1 is too large for the archive").arg(memberSource));
    // One byte past the cap tells a file that grew since it was measured.
    const QByteArray bytes = source.read(kLargestMemberBytes + 1);
    if (bytes.size() > kLargestMemberBytes)
        return fail(error, QStringLiteral("%1 is too large for the archive").arg(memberSource));
    // read() hands back whatever it got before an error, so a short result shows up only here.
    if (source.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(memberSource, source.errorString()));
    source.close();

    const QString scratch = scratchPathFor(archivePath);
    if (scratch.isEmpty())
        return fail(error, QStringLiteral("No scratch name free beside %1").arg(archivePath));
    const auto cleanUp = [&scratch] { QFile::remove(scratch); };

    int code = 0;
    // ZIP_EXCL makes the open fail if a file has taken the scratch name since scratchPathFor
    // looked.
    zip_t* archive = zip_open(QFile::encodeName(scratch).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive)
        return fail(error, QStringLiteral("%1 cannot be written: %2").arg(archivePath, zipError(code)));
    // The buffer lives until zip_close has written it.
    zip_source_t* data = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    const QByteArray name = memberName.toUtf8();
    const zip_int64_t index = data ? zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        const QString reason = archiveError(archive);
        // zip_file_add takes over the source only when it succeeds; after a failure it is still
        // ours to free.
        if (data)
            zip_source_free(data);
        zip_discard(archive);
        cleanUp();
        return fail(error, QStringLiteral("%1 cannot be written: %2").arg(archivePath, reason));
    }
    // This only records the method and level; the compressing happens in zip_close.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    if (zip_close(archive) != 0) {
        const QString reason = archiveError(archive);
        // A failed zip_close leaves the archive open, so the handle still has to be released.
        zip_discard(archive);
        cleanUp();
        return fail(error, QStringLiteral("%1 cannot be written: %2").arg(archivePath, reason));
    }

    // Read it back before it takes the place of the old one.
    {
        // Lives in a block of its own, so the scratch archive is closed before it is renamed.
        Reader reader;
        QByteArray back;
        QString reason;
        bool whole = openForReading(scratch, reader, &reason) && zip_get_num_entries(reader.archive, 0) == 1;
        // The name and the contents are looked at only once the archive has opened with exactly
        // one entry, so index 0 is valid here.
        if (whole)
            whole = QString::fromUtf8(zip_get_name(reader.archive, 0, ZIP_FL_ENC_GUESS)) == memberName
                && readMember(reader.archive, 0, back, &reason) && back == bytes;
        if (!whole) {
            cleanUp();
            return fail(error, QStringLiteral("%1 was not written whole %2").arg(archivePath, reason));
        }
    }
    if (!replaceWith(scratch, archivePath)) {
        cleanUp();
        return fail(error, QStringLiteral("%1 cannot be replaced").arg(archivePath));
    }
    return true;
}

bool ZipExtractor::read(const QString& archivePath, const QString& memberName, QByteArray& bytes, QString* error)
{
    Reader reader;
    if (!openForReading(archivePath, reader, error))
        return false;
    const zip_int64_t count = zip_get_num_entries(reader.archive, 0);
    zip_int64_t wanted = -1;
    // The loop goes on after a match: an unsafe name further down still refuses the whole archive.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(reader.archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            return fail(error, QStringLiteral("%1 holds a member without a name").arg(archivePath));
        const QString name = QString::fromUtf8(raw);
        if (!isSafeMemberName(name))
            return fail(
                error, QStringLiteral("%1 holds a member that leads out of its folder: %2").arg(archivePath, name));
        // When several members share the name, the first one counts.
        if (name == memberName && wanted < 0)
            wanted = i;
    }
    if (wanted < 0)
        return fail(error, QStringLiteral("%1 holds no %2").arg(archivePath, memberName));
    // readMember resizes the buffer before it reads, so after a failure bytes may hold part of the
    // member; use it only when the result is true.
    return readMember(reader.archive, zip_uint64_t(wanted), bytes, error);
}
