#pragma once
// The text editor: several text plans at once, one a tab of the tab strip below the text. It keeps
// no file open: a text is read whole when its tab is made, and written only by the save dialog.

#include "EditorText.h"
#include "TabStrip.h"

#include "frame/kit/ControlArray.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QString>

class QAction;
class QMenuBar;
class QTextDocument;

// A text of the editor starts as a copy of the template (ControlArray.h).
void copyControlProperties(const QPlainTextEdit& from, QPlainTextEdit& to);

class frmEditor : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmEditor;

    frmEditor();

    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    void Form_Paint() override;
    void Form_Resize();

    void QL1_TabClick(int tab);
    void QL1_DrawItem() { }
    // A change of the text of element `index`.
    void Text1_Change(int index);
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuClose_Click();
    void mnuSave_Click();
    void mnuRefDocs_Click();
    void mnuDocs_Click();
    void mnuReturn_Click();

    // The text of element `index` as the save dialog writes it: each line with the line end it
    // was read with, a new line with the text's usual one (CR LF for the first tab's plan).
    QString textOf(int index) const;
    // The text of the current tab, the one the save dialog writes; made from its text box when
    // asked for, so typing costs nothing in proportion to the plan.
    QString TxtTemp4() const;

    QMenuBar* menuBar = nullptr;
    QList<QAction*> spacers; // disabled, blank
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuRefDocs = nullptr;
    QAction* mnuDocs = nullptr;
    QAction* mnuReturn = nullptr;

    QWidget* client = nullptr; // the area below the menu bar
    ControlArray<QPlainTextEdit> Text1; // 0 the hidden template, k the text of one tab
    TabStrip* QL1 = nullptr;
    QList<QIcon> ilsIcons;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    QString TxtTemp1; // text of the plan the open-plan dialog loaded
    QString TxtTemp2; // its file name
    QString TxtTemp3; // caption of the current tab

    int NextTextIndex = 1;
    int LastTab = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    bool heldBack();
    // Loads the next text with `text`, then its tab, which becomes the current one. With
    // `ownLineEnds` the text keeps the line ends it holds; else every line end is CR LF.
    void addText(const QString& key, int picture, const QString& caption, const QString& text, const QString& file,
        bool ownLineEnds);

    // The file each text was read from (its name), so a plan open already is not opened twice.
    QHash<int, QString> m_fileOfText;
    // The usual line end of each text, the one a new line is saved with. A line read with
    // another one carries it as its block's user state (the LineEnd's value; -1 the usual).
    QHash<int, LineEnd> m_usualLineEnd;
    // The element whose text TxtTemp4 is; -1 none.
    int m_current = -1;
};
