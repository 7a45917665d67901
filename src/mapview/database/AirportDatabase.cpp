#include "AirportDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ZipArchive.h"
#include "platform/System.h"
#include "platform/TextFile.h"

#include <cerrno>
#include <csignal>

namespace {

constexpr const char* kScratchPrefix = "/.airports-";

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

void AirportDatabase::removeScratchLeftovers(const QString& tempFolder)
{
    const QDir folder(tempFolder.isEmpty() ? platform::tempFolder() : tempFolder);
    const QString prefix = QString::fromLatin1(kScratchPrefix + 1);
    const QFileInfoList found = folder.entryInfoList(
        { prefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const qint64 self = QCoreApplication::applicationPid();
    for (const QFileInfo& entry : found) {
        // .airports-<pid>-XXXXXX; a name without a process (an older build's) is a leftover too.
        const QString rest = entry.fileName().mid(prefix.size());
        bool numbered = false;
        const qint64 pid = rest.left(rest.indexOf(QLatin1Char('-'))).toLongLong(&numbered);
        // This process loads one database at a time, so a folder of its own is no longer in use.
        if (numbered && pid != self && processRuns(pid))
            continue;
        QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

bool AirportDatabase::loadFromProgramFolder(const QString& programFolder, QString* error)
{
    const QDir folder(programFolder.isEmpty() ? QDir::currentPath() : programFolder);
    return loadArchive(folder.absoluteFilePath(QString::fromLatin1(kArchiveName)), error);
}

bool AirportDatabase::loadArchive(const QString& archivePath, QString* error)
{
    clear();
    if (!QFileInfo(archivePath).isFile()) {
        if (error)
            *error = QStringLiteral("%1 is missing").arg(archivePath);
        return false;
    }
    removeScratchLeftovers();
    // A folder of its own for each load, so that no other reader's o.oco is taken or removed;
    // its name carries the process, so that a leftover is known for one.
    QTemporaryDir scratch(platform::tempFolder() + QLatin1String(kScratchPrefix)
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    if (!scratch.isValid()) {
        if (error)
            *error = QStringLiteral("No scratch folder for the airport database");
        return false;
    }
    if (!ZipExtractor::extract(archivePath, scratch.path(), QString::fromLatin1(kMemberName), error))
        return false;
    QByteArray bytes;
    if (!platform::readBytes(scratch.filePath(QString::fromLatin1(kMemberName)), bytes) || bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The airport database is empty or unreadable");
        return false;
    }
    loadBytes(bytes);
    return true;
}

void AirportDatabase::loadBytes(const QByteArray& bytes)
{
    clear();
    const QString text = platform::fromAnsi(bytes);
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        if (end > start)
            m_lines.append(text.mid(start, end - start));
        if (end < size && text.at(end) == QLatin1Char('\r') && end + 1 < size && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    buildIndex();
}

void AirportDatabase::clear()
{
    m_index.clear();
    m_lines.clear();
}

void AirportDatabase::buildIndex()
{
    m_index.reserve(m_lines.size() * 3);
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringView line = m_lines.at(i);
        const qsizetype firstBar = line.indexOf(QLatin1Char('|'));
        if (firstBar <= 0)
            continue; // no country: a lookup passes over it
        qsizetype start = 0;
        while (true) {
            const qsizetype end = line.indexOf(QLatin1Char('|'), start);
            const QStringView field = line.mid(start, (end < 0 ? line.size() : end) - start);
            if (!m_index.contains(field))
                m_index.insert(field, i);
            if (end < 0)
                break;
            start = end + 1;
        }
    }
}

int AirportDatabase::findByIcao(QStringView code) const
{
    // A code with a "|" in it would span two fields: the index knows single fields only.
    if (code.contains(QLatin1Char('|')))
        return scanFor(code);
    const auto it = m_index.constFind(code);
    return it == m_index.constEnd() ? -1 : it.value();
}

int AirportDatabase::scanFor(QStringView code) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringView line = m_lines.at(i);
        if (line.indexOf(QLatin1Char('|')) > 0 && airportLineHoldsCode(line, code))
            return i;
    }
    return -1;
}
