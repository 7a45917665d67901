#pragma once
// Indexed sets of controls of one kind (the plan creator's leg panels, the editor's texts, a row
// of option buttons). A window builds index 0 as the template with the control factories and
// keeps it hidden; every later index is made with load(i) and starts as a copy of the template
// as it is at that moment, so the window sets a look once on the template instead of on every
// control. A leg panel is the controls that share one index: a slot object may bundle several
// arrays.
//
// Choices a window can rely on:
// - a loaded control starts hidden, whatever the template shows (the window shows it once it
//   has placed it), as a control loaded into a set always did;
// - the new control has the template's parent, so a control in a frame is loaded into the same
//   frame; its object name is the set's name with the index, "Text1(3)";
// - index 0 and the controls made at build time (adopt) are never unloaded; only loaded ones are;
// - an index that is not loaded, or loading one that already is, throws ControlIndexError, never
//   undefined behaviour;
// - unload(i) hides the control and destroys it once the current event has been handled, so a
//   handler of that very control may unload it;
// - the copy is copyControlProperties(from, to), chosen by the static type T; a window with a
//   control class of its own adds an overload beside that class;
// - a command button's caption colour belongs to the program's button colours (button.h), not to
//   the button, and is not copied: the window gives each loaded button its colour, as it releases
//   each one when it closes;
// - a loaded command button takes Return and keypad Enter as a click while it has the focus, as
//   every one makeButton makes does (Controls.h);
// - signals are not copied: setOnLoaded connects every index once.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include "frame/kit/Controls.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

class ControlIndexError : public std::out_of_range {
public:
    ControlIndexError(const QString& arrayName, int index, const char* what)
        : std::out_of_range(
            QStringLiteral("%1(%2): %3").arg(arrayName).arg(index).arg(QLatin1String(what)).toStdString())
        , m_arrayName(arrayName)
        , m_index(index)
    {
    }
    const QString& arrayName() const { return m_arrayName; }
    int index() const { return m_index; }

private:
    QString m_arrayName;
    int m_index;
};

// "Text1(3)": the object name of a control of a set.
inline QString controlArrayName(const QString& arrayName, int index)
{
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}

// --- property copies, the most specific overload for the static type wins ------------------
// Every overload copies the QWidget part first. Visibility is not copied (a loaded control
// starts hidden); the contents of lists and combos are not copied, but a model of the window's
// own (not the control's built-in one) is shared, so the lists of all legs show one model.

inline void copyControlProperties(const QWidget& from, QWidget& to)
{
    to.setGeometry(from.geometry());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setStyleSheet(from.styleSheet());
    to.setEnabled(from.isEnabled());
    to.setToolTip(from.toolTip());
    to.setWhatsThis(from.whatsThis());
    to.setFocusPolicy(from.focusPolicy());
    to.setSizePolicy(from.sizePolicy());
    to.setMinimumSize(from.minimumSize());
    to.setMaximumSize(from.maximumSize());
    to.setLayoutDirection(from.layoutDirection());
    if (from.testAttribute(Qt::WA_SetCursor))
        to.setCursor(from.cursor());
    to.setAttribute(Qt::WA_TransparentForMouseEvents, from.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The exact twips of the template's place (Controls.h), so the copy steps on from them.
    for (const char* name : { "quenloTwips", "quenloTwipsPixels" })
        to.setProperty(name, from.property(name));
}

inline void copyFrameProperties(const QFrame& from, QFrame& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setFrameShape(from.frameShape());
    to.setFrameShadow(from.frameShadow());
    to.setLineWidth(from.lineWidth());
    to.setMidLineWidth(from.midLineWidth());
}

// Labels, and pictures (a label showing a pixmap).
inline void copyControlProperties(const QLabel& from, QLabel& to)
{
    copyFrameProperties(from, to);
    to.setTextFormat(from.textFormat());
    to.setAlignment(from.alignment());
    to.setWordWrap(from.wordWrap());
    to.setIndent(from.indent());
    to.setMargin(from.margin());
    to.setScaledContents(from.hasScaledContents());
    to.setTextInteractionFlags(from.textInteractionFlags());
    to.setOpenExternalLinks(from.openExternalLinks());
    const QPixmap picture = from.pixmap();
    if (!picture.isNull())
        to.setPixmap(picture);
    else
        to.setText(from.text());
}

inline void copyControlProperties(const QLineEdit& from, QLineEdit& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setMaxLength(from.maxLength());
    to.setText(from.text());
    to.setAlignment(from.alignment());
    to.setReadOnly(from.isReadOnly());
    to.setEchoMode(from.echoMode());
    to.setFrame(from.hasFrame());
    to.setPlaceholderText(from.placeholderText());
    to.setTextMargins(from.textMargins());
}

inline void copyButtonProperties(const QAbstractButton& from, QAbstractButton& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setText(from.text());
    to.setIcon(from.icon());
    to.setIconSize(from.iconSize());
    to.setCheckable(from.isCheckable());
    to.setAutoRepeat(from.autoRepeat());
    to.setAutoExclusive(from.autoExclusive());
}

inline void copyControlProperties(const QAbstractButton& from, QAbstractButton& to)
{
    copyButtonProperties(from, to);
}

inline void copyControlProperties(const QPushButton& from, QPushButton& to)
{
    copyButtonProperties(from, to);
    to.setFlat(from.isFlat());
    to.setAutoDefault(from.autoDefault());
    // Only one button of a window is the default one: the copy never takes it over.
    to.setDefault(false);
    takeEnterAsClick(&to);
}

// An option button starts unchosen: a copy of a chosen template would take the choice away
// from the template, since option buttons of one frame exclude each other.
inline void copyControlProperties(const QRadioButton& from, QRadioButton& to)
{
    copyButtonProperties(from, to);
    to.setChecked(false);
}

inline void copyControlProperties(const QCheckBox& from, QCheckBox& to)
{
    copyButtonProperties(from, to);
    to.setTristate(from.isTristate());
    to.setCheckState(from.checkState());
}

// A frame; the controls inside it are not copied (each is a set of its own).
inline void copyControlProperties(const QGroupBox& from, QGroupBox& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setTitle(from.title());
    to.setAlignment(from.alignment());
    to.setFlat(from.isFlat());
    to.setCheckable(from.isCheckable());
    to.setChecked(from.isChecked());
}

inline void copyItemViewProperties(const QListView& from, QListView& to)
{
    copyFrameProperties(from, to);
    to.setSelectionMode(from.selectionMode());
    to.setSelectionBehavior(from.selectionBehavior());
    to.setEditTriggers(from.editTriggers());
    to.setHorizontalScrollBarPolicy(from.horizontalScrollBarPolicy());
    to.setVerticalScrollBarPolicy(from.verticalScrollBarPolicy());
    to.setUniformItemSizes(from.uniformItemSizes());
    to.setAlternatingRowColors(from.alternatingRowColors());
    to.setViewMode(from.viewMode());
}

inline void copyControlProperties(const QListView& from, QListView& to)
{
    copyItemViewProperties(from, to);
    // A shared model of the window's own; a list widget's built-in items are its own.
    QAbstractItemModel* model = from.model();
    if (model && model->parent() != &from && !qobject_cast<const QListWidget*>(&from)
        && !qobject_cast<QListWidget*>(&to)) {
        to.setModel(model);
        to.setModelColumn(from.modelColumn());
    }
}

inline void copyControlProperties(const QListWidget& from, QListWidget& to)
{
    copyItemViewProperties(from, to);
    to.setSortingEnabled(from.isSortingEnabled());
}

inline void copyControlProperties(const QComboBox& from, QComboBox& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setEditable(from.isEditable());
    to.setMaxVisibleItems(from.maxVisibleItems());
    to.setInsertPolicy(from.insertPolicy());
    to.setSizeAdjustPolicy(from.sizeAdjustPolicy());
    to.setFrame(from.hasFrame());
    QAbstractItemModel* model = from.model();
    if (model && model->parent() != &from) {
        to.setModel(model);
        to.setModelColumn(from.modelColumn());
    }
    if (from.isEditable() && to.lineEdit() && from.lineEdit())
        to.lineEdit()->setMaxLength(from.lineEdit()->maxLength());
}

// --- the set ---------------------------------------------------------------------------------

template <class T> class ControlArray {
public:
    static_assert(std::is_base_of_v<QWidget, T>, "a control array holds widgets");

    struct Entry {
        int index;
        T* control;
    };

    // Skips controls destroyed from outside (their window went first).
    class const_iterator {
    public:
        using Map = std::map<int, QPointer<T>>;
        const_iterator(typename Map::const_iterator it, typename Map::const_iterator end)
            : m_it(it)
            , m_end(end)
        {
            skipGone();
        }
        Entry operator*() const { return Entry { m_it->first, m_it->second.data() }; }
        const_iterator& operator++()
        {
            ++m_it;
            skipGone();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_it == other.m_it; }
        bool operator!=(const const_iterator& other) const { return m_it != other.m_it; }

    private:
        void skipGone()
        {
            while (m_it != m_end && m_it->second.isNull())
                ++m_it;
        }
        typename Map::const_iterator m_it;
        typename Map::const_iterator m_end;
    };

    // The template becomes index 0 and is hidden (unless hideTemplate is false: a set whose
    // index 0 is a control the user sees, such as the first of a row of option buttons).
    ControlArray(const QString& name, T* templateControl, bool hideTemplate = true)
        : m_name(name)
    {
        if (!templateControl)
            throw ControlIndexError(name, 0, "the template is missing");
        adopt(0, templateControl);
        if (hideTemplate)
            templateControl->hide();
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const QString& name() const { return m_name; }

    // A control built with the window (not loaded from the template) takes its index in the set.
    void adopt(int index, T* control)
    {
        if (index < 0)
            throw ControlIndexError(m_name, index, "an index is never negative");
        if (isLoaded(index))
            throw ControlIndexError(m_name, index, "this index is already loaded");
        control->setObjectName(controlArrayName(m_name, index));
        m_controls[index] = control;
        m_builtIn.push_back(index);
        announce(index, control);
    }

    // Makes index i as a copy of the template (hidden, same parent).
    T* load(int index)
    {
        if (index < 0)
            throw ControlIndexError(m_name, index, "an index is never negative");
        if (isLoaded(index))
            throw ControlIndexError(m_name, index, "this index is already loaded");
        const T& from = at(0);
        auto* control = new T(from.parentWidget());
        control->hide();
        copyControlProperties(from, *control);
        control->setObjectName(controlArrayName(m_name, index));
        m_controls[index] = control;
        announce(index, control);
        return control;
    }

    void unload(int index)
    {
        T& control = at(index);
        if (std::find(m_builtIn.begin(), m_builtIn.end(), index) != m_builtIn.end())
            throw ControlIndexError(m_name, index,
                index == 0 ? "the template cannot be unloaded" : "a control built with the window cannot be unloaded");
        m_controls.erase(index);
        control.hide();
        control.setObjectName(QString());
        control.deleteLater();
    }

    // Unloads every loaded index but the template and the built-in controls.
    void unloadAll()
    {
        for (int index : indexes())
            if (std::find(m_builtIn.begin(), m_builtIn.end(), index) == m_builtIn.end())
                unload(index);
    }

    bool isLoaded(int index) const
    {
        const auto it = m_controls.find(index);
        return it != m_controls.end() && !it->second.isNull();
    }

    T& at(int index) const
    {
        const auto it = m_controls.find(index);
        if (it == m_controls.end() || it->second.isNull())
            throw ControlIndexError(m_name, index, "this index is not loaded");
        return *it->second;
    }
    T& operator[](int index) const { return at(index); }
    // The control at index, or nullptr when it is not loaded: for code that asks first.
    T* find(int index) const { return isLoaded(index) ? m_controls.at(index).data() : nullptr; }

    // The index of a control of the set (a handler's sender), or -1.
    int indexOf(const QObject* control) const
    {
        for (const auto& [index, pointer] : m_controls)
            if (pointer.data() == control)
                return index;
        return -1;
    }

    // The number of loaded controls, the template included.
    int count() const { return int(indexes().size()); }
    // Loaded indexes in increasing order, the template included.
    std::vector<int> indexes() const
    {
        std::vector<int> result;
        for (const auto& [index, pointer] : m_controls)
            if (!pointer.isNull())
                result.push_back(index);
        return result;
    }

    // Iterates (index, control) over the loaded indexes in increasing order, template included.
    // Do not load or unload while iterating; iterate over indexes() for that.
    const_iterator begin() const { return const_iterator(m_controls.begin(), m_controls.end()); }
    const_iterator end() const { return const_iterator(m_controls.end(), m_controls.end()); }

    // Called for every control that joins the set, and at once for those already in it: a window
    // connects a control's signals to its handler with the index here, once for all indexes.
    void setOnLoaded(std::function<void(int index, T* control)> action)
    {
        m_onLoaded = std::move(action);
        if (m_onLoaded)
            for (const auto& [index, pointer] : m_controls)
                if (!pointer.isNull())
                    m_onLoaded(index, pointer.data());
    }

private:
    void announce(int index, T* control)
    {
        if (m_onLoaded)
            m_onLoaded(index, control);
    }

    QString m_name;
    std::map<int, QPointer<T>> m_controls;
    std::vector<int> m_builtIn;
    std::function<void(int, T*)> m_onLoaded;
};
