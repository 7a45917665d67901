#pragma once
// A named pipe put in the place of a file, for tests of what reads that file. A reader that waits
// in the pipe's open is let go after two seconds (a writer opens and closes the pipe), and
// wasHeld() then tells so: a read that waits fails its test rather than hanging it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class PipeInPlace {
public:
    explicit PipeInPlace(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        QFile::remove(path);
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!m_done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
                    continue;
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_held = true;
                    ::close(fd);
                }
            }
        });
    }
    ~PipeInPlace()
    {
        m_done = true;
        m_thread.join();
    }
    PipeInPlace(const PipeInPlace&) = delete;
    PipeInPlace& operator=(const PipeInPlace&) = delete;

    bool made() const { return m_made; }
    bool wasHeld() const { return m_held; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_held { false };
    std::thread m_thread;
};
