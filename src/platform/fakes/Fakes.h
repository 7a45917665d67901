#pragma once
// Recording stand-ins for the calls that would act on the machine: starting programs, key
// events, other programs' windows, sound. Each puts itself in place for its lifetime and puts
// the real one back when it goes.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/Keys.h"
#include "platform/Process.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace platform {

class FakeLauncher final : public Launcher {
public:
    struct Call {
        QString program;
        QStringList args;
        QString workingFolder;
        bool detached = false;
        qint64 pid = 0; // 0 when the start failed
    };
    // The state of a child started by start(), shared with the Child the caller holds.
    struct ChildState {
        qint64 pid = 0;
        bool running = true;
        int exitCode = 0;
        int polls = 0; // calls of running()
        void end(int code = 0)
        {
            running = false;
            exitCode = code;
        }
    };

    FakeLauncher();
    ~FakeLauncher() override;
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    StartResult startDetached(const QString& program, const QStringList& args, const QString& workingFolder) override;
    std::unique_ptr<Child> start(
        const QString& program, const QStringList& args, const QString& workingFolder, StartResult* result) override;

    // What the next starts answer; ok with a fresh pid unless set to a failure.
    void failWith(int error, const QString& message);
    void succeed();

    // Whether a successful start reports a Windows program started by wine.
    bool throughWine = false;
    QList<Call> calls;
    QList<std::shared_ptr<ChildState>> children; // one per successful start(), in order
    // Called after each successful start with the call and the child's state (nullptr for a
    // detached start), e.g. to end the child at once or make the files a program would make.
    std::function<void(const Call&, ChildState*)> onStart;
    // Called from every running() poll, e.g. to end the child after some polls.
    std::function<void(ChildState&)> onPoll;

private:
    StartResult next();
    StartResult m_result;
    qint64 m_nextPid = 4000;
    // Children reach onPoll through this, and stop calling it once the fake has gone.
    std::shared_ptr<FakeLauncher*> m_self;
};

class FakeKeyEvents final : public KeyEvents {
public:
    struct Event {
        bool down = false;
        int virtualKey = 0;
        bool operator==(const Event& other) const = default;
    };

    FakeKeyEvents();
    ~FakeKeyEvents() override;
    FakeKeyEvents(const FakeKeyEvents&) = delete;
    FakeKeyEvents& operator=(const FakeKeyEvents&) = delete;

    bool available(QString* error) override;
    bool keyDown(int virtualKey) override;
    bool keyUp(int virtualKey) override;

    // The events as text for readable comparisons: "+18 +67 -67 -18" (+ down, - up).
    QString trace() const;
    void clear() { events.clear(); }

    QList<Event> events;
    bool isAvailable = true;
    QString unavailableError = QStringLiteral("No X display (DISPLAY is not set)");
    std::function<void(const Event&)> onEvent;
};

class FakeWindowSystem final : public WindowSystem {
public:
    struct FakeWindow {
        WindowId id = 0;
        qint64 pid = 0;
        QString title;
        bool shown = true; // mapped on screen; a hidden window takes no focus
    };

    FakeWindowSystem();
    ~FakeWindowSystem() override;
    FakeWindowSystem(const FakeWindowSystem&) = delete;
    FakeWindowSystem& operator=(const FakeWindowSystem&) = delete;

    bool available(QString* error) override;
    WindowId findTopLevelWindow(qint64 pid) override;
    QString windowTitle(WindowId window) override;
    bool requestClose(WindowId window) override;
    // Gives a shown window the focus (unless refuseFocus) and answers whether it has it.
    bool activate(WindowId window) override;
    bool hasInputFocus(WindowId window) override;
    qint64 focusedWindowPid() override;
    WindowId findShownTopLevelWindow(qint64 pid) override;

    // A window of a process; windows of one process are found in the order they were added.
    WindowId addWindow(qint64 pid, const QString& title, bool shown = true);
    void setTitle(WindowId window, const QString& title);
    void setShown(WindowId window, bool shown);
    // Another program takes the focus, as a user's click would (0: no window has it).
    void setFocus(WindowId window) { focused = window; }
    void removeWindow(WindowId window);

    QList<FakeWindow> windows;
    QList<WindowId> closeRequests;
    QList<WindowId> activations;
    QList<qint64> lookups; // pids asked for by findTopLevelWindow and findShownTopLevelWindow
    bool isAvailable = true;
    WindowId focused = 0; // the window with the input focus
    bool refuseFocus = false; // activation asks, but the focus stays where it is
    std::function<void(WindowId)> onCloseRequest;
    std::function<void(WindowId)> onActivate; // after each activation request

private:
    WindowId m_nextId = 0x400001;
};

class FakeSound final : public Sound {
public:
    FakeSound();
    ~FakeSound() override;
    FakeSound(const FakeSound&) = delete;
    FakeSound& operator=(const FakeSound&) = delete;

    bool libraryPresent() override { return present; }
    void playAsync(const QString& wavPath) override { plays.append(wavPath); }

    bool present = true;
    QStringList plays;
};

// The running processes a test chooses, in place of the machine's process table.
class FakeProcessTable final {
public:
    explicit FakeProcessTable(QStringList names = {});
    ~FakeProcessTable();
    FakeProcessTable(const FakeProcessTable&) = delete;
    FakeProcessTable& operator=(const FakeProcessTable&) = delete;

    ProcessTable table;
};

// The roots of the fixed drives a test chooses, in place of the machine's mount table.
class FakeDriveRoots final {
public:
    explicit FakeDriveRoots(QStringList list = {});
    ~FakeDriveRoots();
    FakeDriveRoots(const FakeDriveRoots&) = delete;
    FakeDriveRoots& operator=(const FakeDriveRoots&) = delete;

    QStringList roots;
};

// Records the files it is asked to open and answers as told.
class FakeAssociationOpener final : public AssociationOpener {
public:
    FakeAssociationOpener();
    ~FakeAssociationOpener() override;
    FakeAssociationOpener(const FakeAssociationOpener&) = delete;
    FakeAssociationOpener& operator=(const FakeAssociationOpener&) = delete;

    bool open(const QString& path, QString* error) override;

    QStringList opened; // every path asked for, in order, also the failed ones
    bool succeeds = true;
    QString failure = QStringLiteral("No program is associated with the file");
};

} // namespace platform
