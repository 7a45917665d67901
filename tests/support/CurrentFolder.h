#pragma once
// A temporary folder that is the current folder while the object lives; the folder that was
// current comes back before the temporary one goes.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder()
        : m_old(QDir::currentPath())
    {
        m_entered = m_dir.isValid() && QDir::setCurrent(m_dir.path());
    }
    ~TemporaryCurrentFolder() { QDir::setCurrent(m_old); }
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    // Made and current.
    bool isValid() const { return m_entered; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QString m_old;
    bool m_entered = false;
};
