#include "FixedDriveSearch.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/System.h"

namespace {

QByteArray withoutTrailingSlash(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

QByteArray childPath(const QByteArray& folder, const char* name)
{
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path += name;
}

// A folder listed once; its sub-folders, in the order met, wait to be walked.
struct Level {
    QList<QByteArray> subFolders;
    qsizetype next = 0;
};

bool isAscii(const char* name)
{
    for (; *name; ++name)
        if (static_cast<unsigned char>(*name) >= 0x80)
            return false;
    return true;
}

// Equal ignoring the case of ASCII letters (never the locale's idea of case).
bool asciiEqualIgnoringCase(const char* a, const char* b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (; *a && *b; ++a, ++b)
        if (lower(static_cast<unsigned char>(*a)) != lower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

} // namespace

FixedDriveSearch::FixedDriveSearch(FileSearchRule rule, Yield yield)
    : m_rule(std::move(rule))
    , m_yield(std::move(yield))
{
    bool ascii = true;
    for (const QChar c : m_rule.wantedName)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        m_asciiName = m_rule.wantedName.toLatin1();
}

qint64 FixedDriveSearch::now() const
{
    return m_clock ? m_clock() : m_started.elapsed();
}

bool FixedDriveSearch::yieldWhenDue()
{
    if (!m_yield || now() - m_lastYield < kYieldEveryMs)
        return true;
    if (!m_yield()) {
        m_stopped = true;
        return false;
    }
    m_lastYield = now(); // the time in the event loop is not walking time
    return true;
}

QString FixedDriveSearch::findOnFixedDrives()
{
    return findFirst(platform::fixedDriveRoots());
}

QString FixedDriveSearch::findFirst(const QStringList& roots)
{
    m_stopped = false;
    m_entries = 0;
    m_started.start();
    // The first yield comes with the first entry: what waits (the window's own repaint, a timer
    // already due) runs before the walk takes its first stretch of time.
    m_lastYield = now() - kYieldEveryMs;
    QList<QByteArray> encoded;
    for (const QString& root : roots) {
        const QByteArray path = withoutTrailingSlash(QFile::encodeName(root));
        if (!path.isEmpty() && !encoded.contains(path))
            encoded.append(path);
    }
    for (const QByteArray& root : encoded) {
        QString hit;
        if (walkRoot(root, encoded, hit))
            return hit;
        if (m_stopped)
            return QString();
    }
    return QString();
}

// True with `hit` set at the first hit; false when the root holds none or the yield said stop.
bool FixedDriveSearch::walkRoot(const QByteArray& root, const QList<QByteArray>& otherRoots, QString& hit)
{
    struct stat rootStat { };
    if (::stat(root.constData(), &rootStat) != 0 || !S_ISDIR(rootStat.st_mode))
        return false;
    // Roots walked on their own: never entered from another root.
    QSet<QByteArray> ownRoots(otherRoots.cbegin(), otherRoots.cend());
    ownRoots.remove(root);

    QList<Level> stack;
    QByteArray folder = root;
    while (true) {
        Level level;
        if (DIR* dir = ::opendir(folder.constData())) {
            const int fd = ::dirfd(dir);
            while (dirent* entry = ::readdir(dir)) {
                const char* name = entry->d_name;
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                    continue;
                ++m_entries;
                unsigned char type = entry->d_type;
                struct stat st { };
                bool haveStat = false;
                if (type == DT_UNKNOWN) {
                    if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                        haveStat = true;
                        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
                    }
                }
                if (type == DT_DIR) {
                    if ((haveStat || ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) && S_ISDIR(st.st_mode)
                        && st.st_dev == rootStat.st_dev) {
                        QByteArray path = childPath(folder, name);
                        if (!ownRoots.contains(path))
                            level.subFolders.append(std::move(path));
                    }
                } else if (type == DT_REG) {
                    // An ASCII name against an ASCII wanted name: compared as bytes, as the
                    // text comparison would compare them.
                    const bool same = !m_asciiName.isEmpty() && isAscii(name)
                        ? (m_rule.letters == Qt::CaseSensitive ? std::strcmp(name, m_asciiName.constData()) == 0
                                                               : asciiEqualIgnoringCase(name, m_asciiName.constData()))
                        : QFile::decodeName(name).compare(m_rule.wantedName, m_rule.letters) == 0;
                    if (same && (haveStat || ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                        && S_ISREG(st.st_mode)) {
                        const QString path = QFile::decodeName(childPath(folder, name));
                        if (!m_rule.isHit || m_rule.isHit(path, qint64(st.st_size))) {
                            ::closedir(dir);
                            hit = path;
                            return true;
                        }
                    }
                }
                if (!yieldWhenDue()) {
                    ::closedir(dir);
                    return false;
                }
            }
            ::closedir(dir);
        }
        if (!yieldWhenDue())
            return false;
        stack.append(std::move(level));
        // The next folder: the first unwalked sub-folder of the deepest level that has one.
        while (!stack.isEmpty() && stack.last().next >= stack.last().subFolders.size())
            stack.removeLast();
        if (stack.isEmpty())
            return false;
        Level& top = stack.last();
        folder = top.subFolders.at(top.next++);
    }
}
