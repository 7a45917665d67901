#pragma once
// Finds the first file of a given name on the fixed drives: the roots in the order the system
// lists them, each walked depth-first, every entry of a folder examined before its first
// sub-folder is entered. No symbolic link is followed, a folder that cannot be listed is passed
// over, and each root is walked on its own file system only: a mount point met on the way is a
// root of its own later in the list (walked there, not twice) or no fixed drive at all.
//
// The search hands control back (the caller's yield, which runs the event loop) after its first
// entry and then whenever it has walked for kYieldEveryMs since it last did, checked after every
// entry and every folder, so windows stay alive while whole drives are walked without a yield's
// cost on every entry. It stops at the first hit.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

struct FileSearchRule {
    QString wantedName; // the whole file name
    Qt::CaseSensitivity letters = Qt::CaseInsensitive; // how names are compared
    // Whether a candidate (a file of the wanted name) is a hit; empty: every candidate is.
    std::function<bool(const QString& path, qint64 size)> isHit;
};

class FixedDriveSearch {
public:
    // Called now and then (see above); returning false ends the search without a hit.
    using Yield = std::function<bool()>;
    static constexpr qint64 kYieldEveryMs = 12;

    explicit FixedDriveSearch(FileSearchRule rule, Yield yield = {});

    // The full path of the first hit under the roots, in their order; empty when there is none.
    QString findFirst(const QStringList& roots);
    // The same over the fixed drives of the machine (platform::fixedDriveRoots()).
    QString findOnFixedDrives();

    // Whether the yield ended the last search.
    bool stopped() const { return m_stopped; }
    // Entries examined by the last search.
    qint64 entriesSeen() const { return m_entries; }

    // The clock the yields are timed by, in milliseconds; empty: the time since the search began.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    bool walkRoot(const QByteArray& root, const QList<QByteArray>& otherRoots, QString& hit);
    qint64 now() const;
    // Yields when it is time; false when the yield ended the search.
    bool yieldWhenDue();

    FileSearchRule m_rule;
    Yield m_yield;
    std::function<qint64()> m_clock;
    QElapsedTimer m_started;
    qint64 m_lastYield = 0;
    bool m_stopped = false;
    qint64 m_entries = 0;
    // The wanted name as bytes when it is plain ASCII: most names are then told apart without
    // being decoded.
    QByteArray m_asciiName;
};
