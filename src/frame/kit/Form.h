#pragma once
// The life cycle every window of the program shares: a window is loaded on first use (which
// runs Form_Load), shown, hidden and unloaded (destroyed; its next use loads a fresh one).
// Sizes and places are in twips, 15 twips a pixel.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    return static_cast<int>(twips / kTwipsPerPixel + 0.5);
}
inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Why a window is being unloaded, as Form_QueryUnload is told.
enum class UnloadMode { FormControlMenu = 0, FormCode = 1 };

// How a window sits on a desktop. A window manager offers a close box, Alt+F4, resize and
// maximise on every window; the frame says which of them the window takes, as its design does.
struct WindowFrame {
    enum class Border { None, FixedSingle, Sizable };
    Border border = Border::FixedSingle;
    // false: the window's system menu lost Close, so a close from the window manager is refused
    // (the program's own unload still closes it).
    bool closeBox = true;
    bool minimiseButton = false;
    bool maximiseButton = false; // a sizable window only
    bool taskBar = true; // false: a tool window, not in the task bar
    bool staysOnTop = false;
    // false: shown without taking the keyboard, and never given it (a notice is read, not
    // answered, and leaves the focus where it was)
    bool takesFocus = true;
};

// The frames the windows use. A window takes its frame from here, so the rules of each kind
// (fixed or sizable border, close box or none) are written once.
namespace WindowFrames {
// Dialogs, the splash and the version box: no border, no control box, not in the task bar,
// above the other windows.
inline constexpr WindowFrame borderless {
    .border = WindowFrame::Border::None, .closeBox = false, .taskBar = false, .staysOnTop = true
};
// The notices: borderless, and they leave the keyboard where it was.
inline constexpr WindowFrame notice {
    .border = WindowFrame::Border::None, .closeBox = false, .taskBar = false, .staysOnTop = true, .takesFocus = false
};
// A fixed single border whose close box closes the window as its own close says.
inline constexpr WindowFrame fixedWithClose {};
// The same, not in the task bar (the docs browser).
inline constexpr WindowFrame fixedToolWithClose { .taskBar = false };
// A fixed single border with a minimise button (the main window and its reload window).
inline constexpr WindowFrame fixedWithMinimise { .minimiseButton = true };
// A fixed single border whose system menu lost Close: left through its own commands only.
inline constexpr WindowFrame fixedWithoutClose { .closeBox = false };
// The same with a minimise button (the visualizer).
inline constexpr WindowFrame fixedWithMinimiseWithoutClose { .closeBox = false, .minimiseButton = true };
// A sizable border without minimise, maximise or close box (the text editor, left through Return).
inline constexpr WindowFrame sizableWithoutClose { .border = WindowFrame::Border::Sizable, .closeBox = false };
} // namespace WindowFrames

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& formName, QWidget* parent = nullptr);
    ~Form() override;

    const QString& formName() const { return m_formName; }

    // Handlers a window overrides.
    virtual void Form_Load() { }
    // Return true to cancel the unload.
    virtual bool Form_QueryUnload(UnloadMode) { return false; }
    virtual void Form_Unload() { }
    // Called on every repaint before the outline and the top line are drawn.
    virtual void Form_Paint() { }

    void Show();
    void Hide();
    bool isUnloading() const { return m_unloading; }

    // Size of the whole window in twips.
    void setSizeTwips(int width, int height);
    int widthTwips() const;
    int heightTwips() const;
    void moveTwips(int left, int top);
    int leftTwips() const;
    int topTwips() const;

    // Centres the window on the screen plus TopOffset and LeftOffset (the desktop work area).
    void centre(int extraLeftTwips = 0);

    // Borderless dialogs and notices: a rounded outline (20 by 20 pixel corners) with a
    // one-pixel frame in the given colour. Set when the window loads.
    void setRoundedOutline(const QColor& frame);
    QColor outlineColour() const { return m_outline; }
    bool hasRoundedOutline() const { return m_outline.isValid(); }

    // A line across the client area at one unit of a scale `scaleHeight` units high
    // (1 pixel when scaleHeight is 0), drawn on every repaint.
    void setTopLine(const QColor& colour, double scaleHeight = 0);

    // Borderless, not in the task bar (WindowFrames::borderless).
    void makeBorderless();
    // Gives the window its frame. A window without a sizable border keeps the size it has when
    // it shows (and any size set later through setSizeTwips), and its size hints say so.
    void setWindowFrame(const WindowFrame& frame);
    bool hasFixedSize() const { return m_frame.border != WindowFrame::Border::Sizable; }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Forms;
    void applyOutlineMask();

    QString m_formName;
    WindowFrame m_frame { .border = WindowFrame::Border::Sizable };
    QColor m_outline;
    QColor m_topLine;
    double m_topLineScale = 0;
    bool m_unloading = false;
    bool m_loaded = false;
};

// The collection of loaded windows and the registry of window classes by name.
class Forms {
public:
    using Factory = std::function<Form*()>;

    // Registers a window class under its name; windows of other folders open it by name.
    static void registerForm(const QString& name, Factory factory);
    static bool isRegistered(const QString& name);

    // The loaded window of that name, or nullptr.
    static Form* loaded(const QString& name);
    static bool isLoaded(const QString& name) { return loaded(name) != nullptr; }
    // The loaded window of that name, loading it first (through the registry) when needed.
    static Form* load(const QString& name);
    // Loads when needed and shows.
    static Form* show(const QString& name);
    // Unloads the window of that name when it is loaded. Form_QueryUnload is asked with
    // FormCode; returns false when the window cancelled.
    static bool unload(const QString& name);
    static bool unload(Form* form, UnloadMode mode = UnloadMode::FormCode);

    // Loaded windows, in the order they were loaded.
    static QList<Form*> all();
    // Unloads every loaded window but `last`, then `last` itself.
    static void unloadAll(Form* last = nullptr);

    // What happens when the last window is gone (the program ends); tests put their own in.
    static void setOnLastFormGone(std::function<void()> action);

    // A window asked for (load, show) by a name no window is registered under is no silent
    // nothing: the name is written to the debug log as a critical message, and a program run
    // with QUENLO_STRICT_WINDOW_NAMES set in its environment (every test does) stops with a
    // fatal error, so the test fails.

    // Typed access by the window class's own kName. ref() registers the class on first use when
    // nothing is registered under its name yet; a registration there (a test's stand-in) is kept.
    template <class T> static T* get() { return qobject_cast<T*>(loaded(QString::fromLatin1(T::kName))); }
    template <class T> static T* ref()
    {
        if (T* t = get<T>())
            return t;
        if (!isRegistered(QString::fromLatin1(T::kName)))
            registerForm(QString::fromLatin1(T::kName), [] { return new T; });
        return qobject_cast<T*>(load(QString::fromLatin1(T::kName)));
    }

private:
    friend class Form;
    static void adopt(Form* form);
    static void forget(Form* form);
};

// UnloadAllForms as every window runs it: every loaded window, then the caller.
void UnloadAllForms(Form* caller = nullptr);
