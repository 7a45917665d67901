#pragma once
// Lowers this process's limit of open files for the life of the object, the way a user's shell
// limit or a busy process leaves it.

#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>

class FileLimit {
public:
    // No new file can be opened while this lives.
    static rlim_t noneFree()
    {
        const int lowest = ::fcntl(0, F_DUPFD, 0); // the lowest free number
        ::close(lowest);
        return rlim_t(lowest);
    }

    explicit FileLimit(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = soft < m_old.rlim_max ? soft : m_old.rlim_max;
        m_ok = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

    bool ok() const { return m_ok; }

private:
    rlimit m_old {};
    bool m_ok = false;
};
