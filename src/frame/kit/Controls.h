#pragma once
// Control factories: every window makes its controls here, by the name the window knows the
// control by, at a place and size in twips as the window was designed, with the program's fonts
// and its colour numbers. So a window's layout reads as its design (one line a control) and
// every window measures, rounds, names and colours the same way. A control made here shows with
// its parent; a template for a ControlArray is made the same way and the array hides it.
//
//     auto* Label1 = makeLabel(this, "Label1", { 1200, 1110, 1530, 315 }, "Delete?",
//                              { .font = tahoma(9.75, false, true), .fore = colours::Black });
//     auto* Command1 = makeButton(this, "Command1", { 240, 1080, 735, 345 }, "Yes",
//                                 { .fore = colours::Green });

#include <QAnyStringView>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>

#include <optional>

class QAbstractItemModel;
class QMenuBar;

// A place and size in twips (15 twips a pixel). Each value is rounded to pixels on its own, as
// the windows were always placed.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QRect pixels() const;
    bool operator==(const Twips&) const = default;
};

// The program's font: Tahoma at a size in points (8 the windows' own size, 8.25, 9.75, 12,
// 14.25, 15.75 ... as designed), bold, italic.
QFont tahoma(double pointSize = 8, bool bold = false, bool italic = false);
// A font of a family the windows name, at a size in points. A family the system lacks is drawn in
// a free look-alike that has the characters the windows draw (Impact: a bold condensed sans).
QFont windowsFont(const QString& family, double pointSize, bool bold = false, bool italic = false);
// The windows are laid out for Tahoma and MS Sans Serif. Where the system has no such fonts,
// the free look-alikes that wine ships (Debian's fonts-wine) are taken into the program, so
// captions fit their controls as they were laid out; without them a wider font stands in.
// Returns the families added.
QStringList addWindowsFonts(const QStringList& folders = { QStringLiteral("/usr/share/wine/fonts") });

// How a control looks beyond its place. Colours are colour numbers (VbColour.h); an unset colour
// leaves the control's own. A label with no back colour is transparent, as labels are drawn.
struct Look {
    std::optional<QFont> font = std::nullopt; // unset: the parent's font (the window's tahoma(8))
    std::optional<quint32> fore = std::nullopt;
    std::optional<quint32> back = std::nullopt;
    Qt::Alignment alignment = {}; // labels and text boxes; none: the control's own
    bool wordWrap = false; // labels
};

// Colours of any widget by colour number: the text colour (window text, text and button text
// roles) and the back colour (window, base and button roles, filled).
void setForeColour(QWidget* control, quint32 colourNumber);
void setBackColour(QWidget* control, quint32 colourNumber);
// Applies a look to any control (what every factory does after making it).
void applyLook(QWidget* control, const Look& look);

// Places an existing control (a window's own class) at a place in twips and names it.
void placeControl(QWidget* control, QAnyStringView name, const Twips& place);
// Moves or sizes a control in twips, and reads its place back in twips. The twips given are
// kept with the control while it stays where they put it, so code that steps a control on
// ("the next leg button 300 twips lower") adds up exact twips instead of rounded pixels.
void placeTwips(QWidget* control, const Twips& place);
Twips twipsOf(const QWidget* control);

QLabel* makeLabel(QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption = QString(),
    const Look& look = Look());
QLineEdit* makeTextBox(QWidget* parent, QAnyStringView name, const Twips& place, const QString& text = QString(),
    const Look& look = Look());
// A text box of several lines (the editor's text, long notes).
QPlainTextEdit* makeTextArea(QWidget* parent, QAnyStringView name, const Twips& place, const QString& text = QString(),
    const Look& look = Look());
// Every command button makeButton makes, and every copy of one a control array loads, takes
// Return and keypad Enter as a click while it has the focus, as Space is: a focused command button
// is pressed by Enter on Windows and keyboard users rely on it. The button itself takes the key,
// so no other button of the window (a dialog's default one) is pressed instead. Option buttons
// and check boxes take Space only, as on Windows; a text box keeps its own Enter.
void takeEnterAsClick(QAbstractButton* button);

// A command button. Its caption colour goes through the program's button colours
// (SetButtonForeColor), so the window releases it with RemoveButtonColor as every window does.
QPushButton* makeButton(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look = Look());
QRadioButton* makeOption(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look = Look());
QCheckBox* makeCheckBox(
    QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption, const Look& look = Look());
// A frame: its controls are made with the frame as their parent, placed in twips inside it.
QGroupBox* makeFrame(QWidget* parent, QAnyStringView name, const Twips& place, const QString& caption = QString(),
    const Look& look = Look());
QListWidget* makeList(QWidget* parent, QAnyStringView name, const Twips& place, const Look& look = Look());
// A list showing a model the window shares between lists (the airport codes of every leg).
QListView* makeListView(
    QWidget* parent, QAnyStringView name, const Twips& place, QAbstractItemModel* model, const Look& look = Look());

// The three kinds of combo box by their numbers: a text box with a drop-down list, a text box
// with a list always open, a drop-down list only.
enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };
QComboBox* makeCombo(QWidget* parent, QAnyStringView name, const Twips& place,
    ComboStyle style = ComboStyle::DropdownCombo, const Look& look = Look());

// A window's menu bar over its client area. The bar is the window's own, drawn in it (never
// handed to a desktop's global menu). Once it has its menus and font, which make its height,
// placeMenuBar puts it across the top of the window and `client` below it, filling the rest;
// both follow the window's size from then on.
//
//     menuBar = makeMenuBar(this);
//     mnuDocs = menuBar->addAction(QStringLiteral("&Docs"));
//     placeMenuBar(this, menuBar, client);
QMenuBar* makeMenuBar(QWidget* window);
void placeMenuBar(QWidget* window, QMenuBar* bar, QWidget* client);
