/*
 * Stands in for the platform services in tests: the fakes record what they are asked to do and
 * answer from fields the test sets. Apart from the child process, each fake installs itself in its
 * constructor and passes nullptr in its destructor, which puts the real service back, so its
 * lifetime is the span of the replacement. Fakes of one kind do not nest: when an inner one ends,
 * the real service returns, not the outer fake. Optional callbacks let a test change the state in
 * the middle of a call.
 */
#include "platform/fakes/Fakes.h"

#include <cerrno>

namespace platform {

namespace {

// Shares its state with the launcher's children list, so a test can end the process or set its
// exit code from outside. The weak pointer expires with the launcher, so a child that outlives it
// no longer reaches for onPoll.
class FakeChild final : public Child {
public:
    FakeChild(std::shared_ptr<FakeLauncher::ChildState> state, std::weak_ptr<FakeLauncher*> launcher)
        : m_state(std::move(state))
        , m_launcher(std::move(launcher))
    {
    }
    qint64 pid() const override { return m_state->pid; }
    // The callback runs before the answer is read, so it can end the process within the same poll.
    // If it clears running when polls reaches 3, three calls give true, true, false.
    bool running() override
    {
        ++m_state->polls;
        if (auto launcher = m_launcher.lock(); launcher && m_state->running && (*launcher)->onPoll)
            (*launcher)->onPoll(*m_state);
        return m_state->running;
    }
    int exitCode() const override { return m_state->exitCode; }

private:
    std::shared_ptr<FakeLauncher::ChildState> m_state;
    std::weak_ptr<FakeLauncher*> m_launcher;
};

} // namespace

FakeLauncher::FakeLauncher()
    : m_self(std::make_shared<FakeLauncher*>(this))
{
    succeed();
    setLauncher(this);
}

FakeLauncher::~FakeLauncher()
{
    setLauncher(nullptr);
}

// The failure holds for later starts too, until succeed() is called. An error of 0 becomes ENOENT,
// so a failed result carries a real error number.
void FakeLauncher::failWith(int error, const QString& message)
{
    m_result = StartResult {};
    m_result.ok = false;
    m_result.error = error ? error : ENOENT;
    m_result.message = message;
}

void FakeLauncher::succeed()
{
    m_result = StartResult {};
    m_result.ok = true;
}

// Works on a copy of the prepared result; only a successful start uses up a process id.
StartResult FakeLauncher::next()
{
    StartResult r = m_result;
    if (r.ok) {
        r.pid = m_nextPid++;
        r.throughWine = throughWine;
    }
    return r;
}

StartResult FakeLauncher::startDetached(const QString& program, const QStringList& args, const QString& workingFolder)
{
    calls.append({ program, args, workingFolder, true });
    const StartResult r = next();
    if (r.ok && onStart)
        onStart(calls.constLast(), nullptr);
    return r;
}

// The call is recorded before the outcome is known, so failed starts are listed too. onStart gets
// the state before the caller has the child, and can prepare it; for a detached start it gets
// nullptr.
std::unique_ptr<Child> FakeLauncher::start(
    const QString& program, const QStringList& args, const QString& workingFolder, StartResult* result)
{
    calls.append({ program, args, workingFolder, false });
    const StartResult r = next();
    if (result)
        *result = r;
    if (!r.ok)
        return nullptr;
    auto state = std::make_shared<ChildState>();
    state->pid = r.pid;
    children.append(state);
    if (onStart)
        onStart(calls.constLast(), state.get());
    // The child reads onPoll through the launcher, so a test may set it after the start.
    return std::make_unique<FakeChild>(state, m_self);
}

FakeKeyEvents::FakeKeyEvents()
{
    setKeyEvents(this);
}

FakeKeyEvents::~FakeKeyEvents()
{
    setKeyEvents(nullptr);
}

bool FakeKeyEvents::available(QString* error)
{
    if (!isAvailable && error)
        *error = unavailableError;
    return isAvailable;
}

bool FakeKeyEvents::keyDown(int virtualKey)
{
    if (!isAvailable)
        return false;
    events.append({ true, virtualKey });
    if (onEvent)
        onEvent(events.constLast());
    return true;
}

bool FakeKeyEvents::keyUp(int virtualKey)
{
    if (!isAvailable)
        return false;
    events.append({ false, virtualKey });
    if (onEvent)
        onEvent(events.constLast());
    return true;
}

// Writes the events in order, "+" for down and "-" for up: pressing and releasing A gives "+65
// -65".
QString FakeKeyEvents::trace() const
{
    QStringList parts;
    for (const Event& e : events)
        parts.append((e.down ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(e.virtualKey));
    return parts.join(QLatin1Char(' '));
}

FakeWindowSystem::FakeWindowSystem()
{
    setWindowSystem(this);
}

FakeWindowSystem::~FakeWindowSystem()
{
    setWindowSystem(nullptr);
}

bool FakeWindowSystem::available(QString* error)
{
    if (!isAvailable && error)
        *error = QStringLiteral("No X display (DISPLAY is not set)");
    return isAvailable;
}

// The lookup is recorded even when no display is available. With several windows of one process,
// the one added first wins.
WindowId FakeWindowSystem::findTopLevelWindow(qint64 pid)
{
    lookups.append(pid);
    if (!isAvailable)
        return 0;
    for (const FakeWindow& w : windows)
        if (w.pid == pid)
            return w.id;
    return 0;
}

QString FakeWindowSystem::windowTitle(WindowId window)
{
    for (const FakeWindow& w : windows)
        if (w.id == window)
            return w.title;
    return QString();
}

// The list is searched after the callback, so the answer reflects what the callback did to the
// windows.
bool FakeWindowSystem::requestClose(WindowId window)
{
    closeRequests.append(window);
    if (onCloseRequest)
        onCloseRequest(window);
    for (const FakeWindow& w : windows)
        if (w.id == window)
            return true;
    return false;
}

// A hidden or unknown window, or refuseFocus, leaves the focus where it was. onActivate runs
// before the final check, so a callback that moves the focus also decides the result.
bool FakeWindowSystem::activate(WindowId window)
{
    activations.append(window);
    for (const FakeWindow& w : windows) {
        if (w.id == window) {
            if (w.shown && !refuseFocus)
                focused = window;
            break;
        }
    }
    if (onActivate)
        onActivate(window);
    return hasInputFocus(window);
}

// Being focused is not enough: the window must also be shown. Hiding it keeps its id in focused,
// so showing it again brings the focus back.
bool FakeWindowSystem::hasInputFocus(WindowId window)
{
    if (!window || focused != window)
        return false;
    for (const FakeWindow& w : windows)
        if (w.id == window)
            return w.shown;
    return false;
}

qint64 FakeWindowSystem::focusedWindowPid()
{
    for (const FakeWindow& w : windows)
        if (w.id == focused && w.shown)
            return w.pid;
    return -1;
}

WindowId FakeWindowSystem::findShownTopLevelWindow(qint64 pid)
{
    lookups.append(pid);
    if (!isAvailable)
        return 0;
    for (const FakeWindow& w : windows)
        if (w.pid == pid && w.shown)
            return w.id;
    return 0;
}

WindowId FakeWindowSystem::addWindow(qint64 pid, const QString& title, bool shown)
{
    const WindowId id = m_nextId++;
    windows.append({ id, pid, title, shown });
    return id;
}

void FakeWindowSystem::setShown(WindowId window, bool shown)
{
    for (FakeWindow& w : windows)
        if (w.id == window)
            w.shown = shown;
}

void FakeWindowSystem::setTitle(WindowId window, const QString& title)
{
    for (FakeWindow& w : windows)
        if (w.id == window)
            w.title = title;
}

// The focus falls to 0, meaning no window, and does not pass to another one.
void FakeWindowSystem::removeWindow(WindowId window)
{
    windows.removeIf([window](const FakeWindow& w) { return w.id == window; });
    if (focused == window)
        focused = 0;
}

FakeSound::FakeSound()
{
    setSound(this);
}

FakeSound::~FakeSound()
{
    setSound(nullptr);
}

// Hands over the address of its own member, which the destructor withdraws before the member is
// gone.
FakeProcessTable::FakeProcessTable(QStringList names)
    : table { std::move(names) }
{
    setProcessTable(&table);
}

FakeProcessTable::~FakeProcessTable()
{
    setProcessTable(nullptr);
}

FakeDriveRoots::FakeDriveRoots(QStringList list)
    : roots(std::move(list))
{
    setFixedDriveRoots(&roots);
}

FakeDriveRoots::~FakeDriveRoots()
{
    setFixedDriveRoots(nullptr);
}

FakeAssociationOpener::FakeAssociationOpener()
{
    setAssociationOpener(this);
}

FakeAssociationOpener::~FakeAssociationOpener()
{
    setAssociationOpener(nullptr);
}

// The path is recorded whether or not the opening succeeds; *error is written only on failure.
bool FakeAssociationOpener::open(const QString& path, QString* error)
{
    opened.append(path);
    if (!succeeds && error)
        *error = failure;
    return succeeds;
}

} // namespace platform
