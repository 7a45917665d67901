/*
 * Draws buttons with a caption colour of their own by answering their paint events in an event
 * filter. SetButtonForeColor enters the button in a shared list, keeps its colour and parent as
 * properties on it, and has the parent's one ParentSubclass watch it. On a paint event the filter
 * checks parent and list, then drawButtonCaption paints bevel, icon, focus frame and caption.
 * RemoveButtonColor deletes the parent's filter object but drops only the one button's entry, so
 * the others can be picked up at the next take-over. Handlers on destroyed clear the entries of
 * buttons and parents that go away.
 */
#include "frame/kit/button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "frame/kit/VbColour.h"

namespace {

constexpr const char* kNumberProp = "quenloButtonNumber";
constexpr const char* kColourProp = "quenloCaptionColour";
constexpr const char* kParentProp = "quenloCaptionParent";
constexpr const char* kSubclassProp = "quenloCaptionSubclass";
constexpr const char* kWatchedProp = "quenloCaptionWatched";

struct Entry {
    QString key;
    QPointer<QAbstractButton> button;
    const QObject* parent = nullptr; // compared only, never used once it is gone
};

QList<Entry>& collection()
{
    static QList<Entry> entries;
    return entries;
}

int indexOfKey(const QString& key)
{
    const QList<Entry>& entries = collection();
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).key == key)
            return i;
    return -1;
}

// The number is made at the first request and kept as a property, so the key stays the same
// through removal and a new registration. The counter is raised first: the first button gets 1001
// and so the key K1001.
quint64 buttonNumber(const QAbstractButton* button)
{
    static quint64 next = 1000;
    const QVariant number = button->property(kNumberProp);
    if (number.isValid())
        return number.toULongLong();
    // A number of its own for the button's life, never given to another button.
    const quint64 mine = ++next;
    const_cast<QAbstractButton*>(button)->setProperty(kNumberProp, mine);
    return mine;
}

// The parent recorded at registration, which need not be the current parentWidget(); null once the
// property is cleared.
QObject* parentOf(const QAbstractButton* button)
{
    return button->property(kParentProp).value<QObject*>();
}

void drawButtonCaption(QAbstractButton* button, const QColor& colour)
{
    QPainter painter(button);
    QStyle* style = button->style();

    // The button as it draws itself, without its caption.
    QStyleOptionButton option;
    option.initFrom(button);
    bool flat = false;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        flat = push->isFlat();
        if (flat)
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    else if (button->isChecked())
        option.state |= QStyle::State_On;
    if (!flat && !button->isDown())
        option.state |= QStyle::State_Raised;
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    if (!button->icon().isNull()) {
        // option.text is never set, so the label step draws the icon alone and the caption isn't
        // painted twice.
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        style->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
    }
    if (button->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, button);
    }

    // The caption, centred; one pixel right and down while the button is held pressed.
    const QString caption = button->text();
    const int flags
        = style->styleHint(QStyle::SH_UnderlineShortcut, &option, button) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const QSize text = button->fontMetrics().size(flags, caption);
    const bool pressed = button->isDown() && button->hasFocus();
    // Halved below, so 2 moves the caption by one pixel: width 100 and text width 40 give x = 30,
    // or 31 when pressed.
    const int shift = pressed ? 2 : 0;
    const int x = (button->width() - text.width() + shift) / 2;
    const int y = (button->height() - text.height() + shift) / 2;
    painter.setPen(colour);
    painter.setFont(button->font());
    painter.drawText(QRect(QPoint(x, y), text), Qt::AlignCenter | flags, caption);
}

// The take-over of one parent: installed on the parent and on each of its registered buttons,
// it draws their captions in their colours. Deleting it gives the parent back.
class ParentSubclass : public QObject {
public:
    explicit ParentSubclass(QObject* parent)
        : QObject(parent)
    {
        parent->installEventFilter(this);
    }

    void watch(QAbstractButton* button) { button->installEventFilter(this); }

protected:
    // Returning true ends the event here, so the button's own paint handler doesn't draw over the
    // coloured caption. Returning false lets the event go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || parentOf(button) != parent() || !IsButtonRegistered(ButtonKey(button)))
            return false;
        drawButtonCaption(button, vbColour(button->property(kColourProp).toUInt()));
        return true;
    }
};

ParentSubclass* subclassOf(const QObject* parent)
{
    // A dynamic_cast, because ParentSubclass has no Q_OBJECT macro, which qobject_cast needs.
    return dynamic_cast<ParentSubclass*>(parent->property(kSubclassProp).value<QObject*>());
}

bool unsubclassParent(QObject* parent)
{
    if (!parent)
        return false;
    ParentSubclass* subclass = subclassOf(parent);
    if (!subclass)
        return false;
    // Cleared before the delete, so subclassOf can't find a dangling pointer. The entries stay in
    // the list for a later take-over.
    parent->setProperty(kSubclassProp, QVariant());
    delete subclass; // its filters go with it
    // The parent's buttons draw themselves plain again.
    for (const Entry& entry : std::as_const(collection()))
        if (entry.parent == parent && entry.button)
            entry.button->update();
    return true;
}

// Runs from the parent's destroyed signal, so the pointer is only compared. A button that is still
// alive loses both properties.
void releaseParentButtons(const QObject* parent)
{
    QList<Entry>& entries = collection();
    // Goes backwards, because removeAt shifts the entries behind i.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).parent != parent)
            continue;
        if (QAbstractButton* button = entries.at(i).button) {
            button->setProperty(kColourProp, QVariant());
            button->setProperty(kParentProp, QVariant());
        }
        entries.removeAt(i);
    }
}

void dropButton(const QString& key)
{
    const int i = indexOfKey(key);
    if (i >= 0)
        collection().removeAt(i);
}

} // namespace

QString ButtonKey(const QAbstractButton* button)
{
    return QStringLiteral("K") + QString::number(buttonNumber(button));
}

bool IsButtonRegistered(const QString& key)
{
    const int i = indexOfKey(key);
    // An entry whose button is gone counts as not registered, since its QPointer is null.
    return i >= 0 && collection().at(i).button;
}

bool IsParentSubclassed(const QObject* parent)
{
    return parent && subclassOf(parent);
}

std::optional<quint32> ShownCaptionColour(const QAbstractButton* button)
{
    if (!button || !IsButtonRegistered(ButtonKey(button)))
        return std::nullopt;
    // Being registered isn't enough: once the parent is given back, the colour is still stored but
    // not drawn.
    if (!IsParentSubclassed(parentOf(button)))
        return std::nullopt;
    return button->property(kColourProp).toUInt();
}

bool SetButtonForeColor(QAbstractButton* button, quint32 vbColour)
{
    if (!button)
        return false;
    const QString key = ButtonKey(button);
    // A known button only gets the new number. The parent is not taken over here, so the caption
    // stays plain if another button's removal has given the parent back.
    if (IsButtonRegistered(key)) {
        button->setProperty(kColourProp, vbColour);
        button->update();
        return true;
    }
    QWidget* parent = button->parentWidget();
    if (!parent)
        return false;

    collection().append(Entry { key, button, parent });
    button->setProperty(kColourProp, vbColour);
    button->setProperty(kParentProp, QVariant::fromValue<QObject*>(parent));
    // A button that goes away by itself leaves no entry behind.
    if (!button->property(kWatchedProp).toBool()) {
        // The mark outlives RemoveButtonColor, so registering again adds no second handler; the
        // captured key still fits because the button's number never changes.
        button->setProperty(kWatchedProp, true);
        QObject::connect(button, &QObject::destroyed, [key] { dropButton(key); });
    }
    if (!parent->property(kWatchedProp).toBool()) {
        parent->setProperty(kWatchedProp, true);
        const QObject* gone = parent;
        QObject::connect(parent, &QObject::destroyed, [gone] { releaseParentButtons(gone); });
    }

    ParentSubclass* subclass = subclassOf(parent);
    if (!subclass) {
        subclass = new ParentSubclass(parent);
        parent->setProperty(kSubclassProp, QVariant::fromValue<QObject*>(subclass));
        // Taking the parent over again brings back every registered button's colour.
        for (const Entry& entry : std::as_const(collection()))
            if (entry.parent == parent && entry.button && entry.button != button) {
                // Their earlier filter was deleted with the old ParentSubclass, so these buttons
                // need the new one.
                subclass->watch(entry.button);
                entry.button->update();
            }
    }
    subclass->watch(button);
    return true;
}

bool RemoveButtonColor(QAbstractButton* button)
{
    if (!button)
        return false;
    const QString key = ButtonKey(button);
    if (!IsButtonRegistered(key))
        return false;
    // Must come before kParentProp is cleared, as parentOf reads it. With buttons A and B on one
    // parent, removing A turns B plain too, though B keeps its entry and colour.
    const bool result = unsubclassParent(parentOf(button));
    dropButton(key);
    button->setProperty(kColourProp, QVariant());
    button->setProperty(kParentProp, QVariant());
    button->update();
    return result;
}
