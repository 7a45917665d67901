#pragma once
// Makes writes into a folder fail for as long as the object lives: the folder is made
// read-only, and where that does not stop this process (running as root) no further file may
// be opened instead.

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>

class WriteBlocker {
public:
    explicit WriteBlocker(const QString& folder)
        : m_folder(folder)
    {
        const QByteArray name = QFile::encodeName(folder);
        ::chmod(name.constData(), 0555);
        const QString probe = folder + QStringLiteral("/.probe");
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.close();
        QFile::remove(probe);
        ::chmod(name.constData(), 0755);
        m_limited = true;
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        // The lowest free descriptor becomes the limit, so the next open fails.
        const int next = ::dup(0);
        ::close(next);
        rlimit none = m_old;
        none.rlim_cur = rlim_t(next);
        ::setrlimit(RLIMIT_NOFILE, &none);
    }
    ~WriteBlocker()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_NOFILE, &m_old);
        } else {
            ::chmod(QFile::encodeName(m_folder).constData(), 0755);
        }
    }
    WriteBlocker(const WriteBlocker&) = delete;
    WriteBlocker& operator=(const WriteBlocker&) = delete;

private:
    QString m_folder;
    bool m_limited = false;
    rlimit m_old {};
};
