#include "frame/kit/Form.h"

#include <QCloseEvent>
#include <QHash>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "frame/kit/ModuleVars.h"
#include "frame/kit/Wait.h"
#include "platform/System.h"

namespace {

struct Registry {
    QHash<QString, Forms::Factory> factories;
    QList<Form*> loaded;
    std::function<void()> onLastGone;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void reportUnknownName(const QString& name)
{
    qCritical().noquote() << QStringLiteral("Forms: no window is registered under the name \"%1\"").arg(name);
    if (qEnvironmentVariableIsSet("QUENLO_STRICT_WINDOW_NAMES"))
        qFatal("Forms: a window was asked for by the unknown name \"%s\"", qPrintable(name));
}

QPainterPath outlinePath(const QSize& size)
{
    QPainterPath path;
    // Corner ellipses 20 by 20 pixels.
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
    return path;
}

} // namespace

Form::Form(const QString& formName, QWidget* parent)
    : QWidget(parent)
    , m_formName(formName)
{
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    Forms::forget(this);
}

void Form::Show()
{
    show();
    raise();
    // A shown window takes the keyboard (a dialog's text box is typed into at once); notices
    // leave the focus where it was.
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

void Form::Hide()
{
    hide();
}

void Form::setSizeTwips(int width, int height)
{
    if (hasFixedSize())
        setFixedSize(twipsToPixels(width), twipsToPixels(height));
    else
        resize(twipsToPixels(width), twipsToPixels(height));
    applyOutlineMask();
}

void Form::setVisible(bool visible)
{
    // Fixed when it shows, so the window's own layout code may size it freely before; the size
    // hints go out with the window, so the window manager offers no resize and no maximise.
    if (visible && hasFixedSize() && (minimumSize() != size() || maximumSize() != size()))
        setFixedSize(size());
    QWidget::setVisible(visible);
}

int Form::widthTwips() const
{
    return pixelsToTwips(width());
}
int Form::heightTwips() const
{
    return pixelsToTwips(height());
}
int Form::leftTwips() const
{
    return pixelsToTwips(x());
}
int Form::topTwips() const
{
    return pixelsToTwips(y());
}

void Form::moveTwips(int left, int top)
{
    move(twipsToPixels(left), twipsToPixels(top));
}

void Form::centre(int extraLeftTwips)
{
    const QRect screen = platform::screenRect();
    const int left = (pixelsToTwips(screen.width()) - widthTwips()) / 2 + LeftOffset + extraLeftTwips;
    const int top = (pixelsToTwips(screen.height()) - heightTwips()) / 2 + TopOffset;
    moveTwips(left + pixelsToTwips(screen.x()), top + pixelsToTwips(screen.y()));
}

void Form::makeBorderless()
{
    setWindowFrame(WindowFrames::borderless);
}

void Form::setWindowFrame(const WindowFrame& frame)
{
    m_frame = frame;
    Qt::WindowFlags flags = frame.taskBar ? Qt::Window : Qt::Tool;
    if (frame.border == WindowFrame::Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons asked for; the window manager reads them from the window's hints.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (frame.closeBox)
            flags |= Qt::WindowCloseButtonHint;
        if (frame.minimiseButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (frame.maximiseButton && frame.border == WindowFrame::Border::Sizable)
            flags |= Qt::WindowMaximizeButtonHint;
        if (frame.border == WindowFrame::Border::FixedSingle)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (frame.staysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (!frame.takesFocus)
        flags |= Qt::WindowDoesNotAcceptFocus;
    setWindowFlags(flags);
    setAttribute(Qt::WA_ShowWithoutActivating, !frame.takesFocus);
    if (!hasFixedSize()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::setRoundedOutline(const QColor& frame)
{
    m_outline = frame;
    applyOutlineMask();
    update();
}

void Form::applyOutlineMask()
{
    if (!m_outline.isValid())
        return;
    setMask(QRegion(outlinePath(size()).toFillPolygon().toPolygon()));
}

void Form::setTopLine(const QColor& colour, double scaleHeight)
{
    m_topLine = colour;
    m_topLineScale = scaleHeight;
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    Form_Paint();
    QWidget::paintEvent(event);
    if (!m_outline.isValid() && !m_topLine.isValid())
        return;
    QPainter painter(this);
    if (m_topLine.isValid()) {
        // The client area starts below the window's menu bar.
        int top = 0;
        if (const auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisible())
            top = bar->geometry().bottom() + 1;
        const double y = top + (m_topLineScale > 0 ? (height() - top) / m_topLineScale : 1.0);
        painter.setPen(QPen(m_topLine, 1));
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    if (m_outline.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(m_outline, 1));
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, width() - 1, height() - 1), 10, 10);
        painter.drawPath(path);
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyOutlineMask();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box (a spontaneous close) unloads through Form_QueryUnload with the control-menu
    // mode; a close by code unloads as code does.
    event->ignore();
    if (m_unloading)
        return;
    // A window without Close in its system menu cannot be closed from its frame, as on Windows;
    // under X the window manager still sends the close (Alt+F4, its own menu), and unloading on
    // it would end the program with the user's work in it.
    if (event->spontaneous() && !m_frame.closeBox)
        return;
    Forms::unload(this, event->spontaneous() ? UnloadMode::FormControlMenu : UnloadMode::FormCode);
}

// --- Forms ---------------------------------------------------------------------------------

void Forms::registerForm(const QString& name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

bool Forms::isRegistered(const QString& name)
{
    return registry().factories.contains(name);
}

Form* Forms::loaded(const QString& name)
{
    for (Form* f : std::as_const(registry().loaded))
        if (f->formName() == name && !f->m_unloading)
            return f;
    return nullptr;
}

Form* Forms::load(const QString& name)
{
    if (Form* f = loaded(name))
        return f;
    auto it = registry().factories.constFind(name);
    if (it == registry().factories.constEnd()) {
        reportUnknownName(name);
        return nullptr;
    }
    Form* form = (*it)();
    adopt(form);
    form->m_loaded = true;
    form->Form_Load();
    // A window may unload itself while it loads.
    return loaded(name) == form ? form : nullptr;
}

Form* Forms::show(const QString& name)
{
    Form* form = load(name);
    if (form)
        form->Show();
    return form;
}

bool Forms::unload(const QString& name)
{
    Form* form = loaded(name);
    return form ? unload(form) : true;
}

bool Forms::unload(Form* form, UnloadMode mode)
{
    if (!form || form->m_unloading)
        return true;
    if (form->Form_QueryUnload(mode))
        return false;
    if (form->m_unloading) // Form_QueryUnload may have unloaded it already
        return true;
    form->m_unloading = true;
    form->Form_Unload();
    forget(form);
    form->hide();
    // A window unloaded while a handler waits in a nested event loop is destroyed only when the
    // wait has ended, so that handler never runs on a destroyed window.
    whenNoWaitRuns([window = QPointer<Form>(form)] {
        if (window)
            window->deleteLater();
    });
    if (registry().loaded.isEmpty()) {
        // Checked again once the current handler has finished: a handler may unload its own
        // window and then load the next one.
        QTimer::singleShot(0, [] {
            if (registry().loaded.isEmpty() && registry().onLastGone)
                registry().onLastGone();
        });
    }
    return true;
}

QList<Form*> Forms::all()
{
    QList<Form*> result;
    for (Form* f : std::as_const(registry().loaded))
        if (!f->m_unloading)
            result.append(f);
    return result;
}

void Forms::unloadAll(Form* last)
{
    const QList<Form*> forms = all();
    for (Form* f : forms)
        if (f != last)
            unload(f);
    if (last)
        unload(last);
}

void Forms::setOnLastFormGone(std::function<void()> action)
{
    registry().onLastGone = std::move(action);
}

void Forms::adopt(Form* form)
{
    registry().loaded.append(form);
}

void Forms::forget(Form* form)
{
    registry().loaded.removeAll(form);
}

void UnloadAllForms(Form* caller)
{
    Forms::unloadAll(caller);
}
