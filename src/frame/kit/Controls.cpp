/*
 * Builds Qt widgets from places in twips and optional looks. A control factory creates its widget
 * under the given parent and hands it to made, which places it and then applies font and colours.
 * Placing leaves the exact twips and the resulting pixels on the widget as dynamic properties,
 * which twipsOf reads back. Fonts go through a shared cache of resolved families, emptied when
 * addWindowsFonts loads new ones. Two event filters, each owned by the widget it watches, handle
 * Enter on buttons and the menu bar's layout.
 */
#include "frame/kit/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QEvent>
#include <QHash>
#include <QMenuBar>
#include <QPointer>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QAbstractItemModel>

#include "frame/kit/Form.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/button.h"

namespace {

// The twips a control was last placed at, with the pixel place they gave.
constexpr const char* kTwipsProp = "quenloTwips";
// twipsOf uses the kept twips only while this rectangle equals the control's geometry, so both
// properties must be written together.
constexpr const char* kTwipsPixelsProp = "quenloTwipsPixels";

template <class T> T* made(T* control, QAnyStringView name, const Twips& place, const Look& look)
{
    placeControl(control, name, place);
    applyLook(control, look);
    return control;
}

} // namespace

// The place { 1200, 1110, 1530, 315 } at 15 twips a pixel gives 80, 74, 102 and 21. Width is
// rounded by itself and not from the right edge, so neighbours that touch in twips can end up a
// pixel off.
QRect Twips::pixels() const
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

namespace {

// The family a window's font family really is drawn in, found once per family.
QHash<QString, QString>& resolvedFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

QString resolveFamily(const QString& family)
{
    auto& resolved = resolvedFamilies();
    if (auto it = resolved.constFind(family); it != resolved.constEnd())
        return *it;
    // Free look-alikes, by preference, of the families the windows name that a system may lack.
    // Without them fontconfig answers with whatever it likes best, and for Impact that is a
    // dingbats font (URW D050000L), whose "^" is a florette.
    static const QHash<QString, QStringList> lookAlikes {
        { QStringLiteral("Impact"),
            { QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans Narrow"),
                QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                QStringLiteral("DejaVu Sans") } },
    };
    const QStringList present = QFontDatabase::families();
    // With no look-alike present either, the asked family stays and Qt's own font matching
    // decides. The answer is cached in both cases, so a font that appears later goes unnoticed
    // until the cache is cleared.
    QString chosen = family;
    if (!present.contains(family, Qt::CaseInsensitive)) {
        for (const QString& lookAlike : lookAlikes.value(family))
            if (present.contains(lookAlike, Qt::CaseInsensitive)) {
                chosen = lookAlike;
                break;
            }
    }
    resolved.insert(family, chosen);
    return chosen;
}

} // namespace

QFont windowsFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont font(resolveFamily(family));
    // The floating-point setter keeps sizes such as 8.25 and 9.75; setPointSize takes whole
    // numbers only.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QStringList addWindowsFonts(const QStringList& folders)
{
    QStringList added;
    // Read once, before anything is loaded: Tahoma has two files, and a fresh list would show the
    // family after tahoma.ttf and skip tahomabd.ttf.
    const QStringList present = QFontDatabase::families();
    const struct {
        const char* family;
        const char* file;
    } fonts[] = { { "Tahoma", "tahoma.ttf" }, { "Tahoma", "tahomabd.ttf" }, { "MS Sans Serif", "ms_sans_serif.ttf" } };
    for (const auto& font : fonts) {
        const QString family = QString::fromLatin1(font.family);
        if (present.contains(family, Qt::CaseInsensitive))
            continue;
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(font.file));
            // A file that exists but does not load gives -1, and the search goes on to the next
            // folder.
            if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                if (!added.contains(family))
                    added << family;
                break;
            }
        }
    }
    // Cached answers were chosen from the old list of families, so the next windowsFont call has
    // to look again.
    if (!added.isEmpty())
        resolvedFamilies().clear();
    return added;
}

QFont tahoma(double pointSize, bool bold, bool italic)
{
    return windowsFont(QStringLiteral("Tahoma"), pointSize, bold, italic);
}

void setForeColour(QWidget* control, quint32 colourNumber)
{
    const QColor colour = vbColour(colourNumber);
    QPalette palette = control->palette();
    // The Disabled group is left out, so a disabled control keeps its own greyed text.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    control->setPalette(palette);
}

void setBackColour(QWidget* control, quint32 colourNumber)
{
    const QColor colour = vbColour(colourNumber);
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
        palette.setColor(role, colour);
    control->setPalette(palette);
    // A plain label does not paint its Window colour by itself; without this the new back colour
    // would not show behind it.
    control->setAutoFillBackground(true);
}

// Unset fields leave the control as it is, so a second look adds to an earlier one instead of
// resetting it. Word wrap is the exception: it is written to a label each time, and a default Look
// turns it off.
void applyLook(QWidget* control, const Look& look)
{
    if (look.font)
        control->setFont(*look.font);
    if (look.fore) {
        // A command button's caption colour is the program's own (the style draws it otherwise).
        if (auto* button = qobject_cast<QPushButton*>(control))
            SetButtonForeColor(button, *look.fore);
        else
            setForeColour(control, *look.fore);
    }
    if (look.back)
        setBackColour(control, *look.back);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (look.alignment)
            label->setAlignment(look.alignment);
        label->setWordWrap(look.wordWrap);
    } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        if (look.alignment)
            text->setAlignment(look.alignment);
    }
}

void placeControl(QWidget* control, QAnyStringView name, const Twips& place)
{
    control->setObjectName(name.toString());
    placeTwips(control, place);
}

void placeTwips(QWidget* control, const Twips& place)
{
    const QRect pixels = place.pixels();
    control->setGeometry(pixels);
    control->setProperty(kTwipsProp, QRect(place.left, place.top, place.width, place.height));
    // These are the pixels asked for. If the control's minimum or maximum size made setGeometry
    // grant others, twipsOf sees the difference and reports the real size.
    control->setProperty(kTwipsPixelsProp, pixels);
}

// Stepping by 310 twips shows why the twips are kept: that is no whole number of pixels, so
// reading back from pixels would give a multiple of 15 and the error could add up over the steps.
Twips twipsOf(const QWidget* control)
{
    const QRect pixels = control->geometry();
    if (control->property(kTwipsPixelsProp).toRect() == pixels) {
        const QRect t = control->property(kTwipsProp).toRect();
        return { t.x(), t.y(), t.width(), t.height() };
    }
    // Moved by other means (a layout, the user): its pixels are what counts.
    return { pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()), pixelsToTwips(pixels.width()),
        pixelsToTwips(pixels.height()) };
}

QLabel* makeLabel(QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look)
{
    return made(new QLabel(caption, parent), name, place, look);
}

QLineEdit* makeTextBox(QWidget* parent, QAnyStringView name, const Twips& place, const QString& text, const Look& look)
{
    return made(new QLineEdit(text, parent), name, place, look);
}

QPlainTextEdit* makeTextArea(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& text, const Look& look)
{
    return made(new QPlainTextEdit(text, parent), name, place, look);
}

namespace {

// Clicks its command button on Return or keypad Enter while the button has the focus. A held key
// clicks once: its repeats are taken and dropped, so a window the click opens does not get them.
class EnterClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Shift and the keypad flag are let through: keypad Enter arrives with KeypadModifier set,
        // so a test for no modifiers at all would miss it.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void takeEnterAsClick(QAbstractButton* button)
{
    // The button owns the filter and deletes it with itself. A second call adds another filter,
    // but Qt asks the newest first and that one takes the key, so a press still clicks once.
    button->installEventFilter(new EnterClicks(button));
}

QPushButton* makeButton(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look)
{
    auto* button = made(new QPushButton(caption, parent), name, place, look);
    takeEnterAsClick(button);
    return button;
}

QRadioButton* makeOption(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look)
{
    return made(new QRadioButton(caption, parent), name, place, look);
}

QCheckBox* makeCheckBox(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look)
{
    return made(new QCheckBox(caption, parent), name, place, look);
}

QGroupBox* makeFrame(QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look)
{
    return made(new QGroupBox(caption, parent), name, place, look);
}

QListWidget* makeList(QWidget* parent, QAnyStringView name, const Twips& place, const Look& look)
{
    return made(new QListWidget(parent), name, place, look);
}

QListView* makeListView(
    QWidget* parent, QAnyStringView name, const Twips& place, QAbstractItemModel* model, const Look& look)
{
    auto* list = new QListView(parent);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true); // long lists of codes: no measuring of every line
    // The view does not own the model, which must be kept and deleted elsewhere; a null model
    // leaves the list empty.
    if (model)
        list->setModel(model);
    return made(list, name, place, look);
}

QComboBox* makeCombo(QWidget* parent, QAnyStringView name, const Twips& place, ComboStyle style, const Look& look)
{
    auto* combo = new QComboBox(parent);
    // Qt has no combo with a list always open: the simple style is a text box with a drop-down.
    combo->setEditable(style != ComboStyle::DropdownList);
    // Without NoInsert, Qt would add typed text to the list when Enter is pressed.
    if (combo->isEditable())
        combo->setInsertPolicy(QComboBox::NoInsert);
    return made(combo, name, place, look);
}

namespace {

// Keeps a window's menu bar and client area placed as the window is resized.
class MenuBarPlacer : public QObject {
public:
    MenuBarPlacer(QWidget* window, QMenuBar* bar, QWidget* client)
        : QObject(window)
        , m_window(window)
        , m_bar(bar)
        , m_client(client)
    {
        // The window is also the placer's parent, so the placer lives as long as it does and
        // m_window can be a plain pointer. Calling place() here lays things out without waiting
        // for a resize.
        window->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the window's own resize handler, which lays out the client's controls.
        if (watched == m_window && event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    // Asks for the bar's size hint each time, so changed menus or fonts count from the next
    // resize. With a 25 pixel bar in a 600 by 400 window, the client gets y 25 and height 375.
    void place()
    {
        if (!m_bar || !m_client)
            return;
        const int height = m_bar->sizeHint().height();
        m_bar->setGeometry(0, 0, m_window->width(), height);
        m_client->setGeometry(0, height, m_window->width(), m_window->height() - height);
    }

    QWidget* m_window;
    // Guarded pointers, since the bar or the client may be deleted before the window; place() then
    // does nothing.
    QPointer<QMenuBar> m_bar;
    QPointer<QWidget> m_client;
};

} // namespace

QMenuBar* makeMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    return bar;
}

// The client must be a direct child of the window, because its geometry is given in the window's
// coordinates. Each call adds a further placer, so one call per window is enough.
void placeMenuBar(QWidget* window, QMenuBar* bar, QWidget* client)
{
    new MenuBarPlacer(window, bar, client);
}
