#pragma once
// The text editor: several text plans at once, one a tab of the tab strip below the text. It keeps
// no file open: a text is read whole when its tab is made, and written only by the save dialog.

#include "TabStrip.h"

#include "frame/ControlArray.h"
#include "frame/Form.h"
#include "frame/WindowNames.h"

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
    // A change of the text of element `index`, as its document reports it.
    void Text1_Change(int index, int position, int removed, int added);
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuClose_Click();
    void mnuSave_Click();
    void mnuRefDocs_Click();
    void mnuDocs_Click();
    void mnuReturn_Click();

    // The text of element `index` as the save dialog writes it: CR LF line ends.
    QString textOf(int index) const;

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
    QString TxtTemp4; // text of the current tab; the save dialog writes it

    int NextTextIndex = 1;
    int LastTab = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    bool heldBack();
    // TxtTemp4 handed on to a save dialog open for the editor.
    void handOnCurrentText();
    void followChange(const QTextDocument* document, int position, int removed, int added);
    // Loads the next text with `text`, then its tab, which becomes the current one.
    void addText(const QString& key, int picture, const QString& caption, const QString& text, const QString& file);

    // The file each text was read from (its name), so a plan open already is not opened twice.
    QHash<int, QString> m_fileOfText;
    // The element whose text m_trackedText holds, with CR LF line ends, kept up to date as it
    // is typed in.
    int m_tracked = -1;
    QString m_trackedText;
    bool m_filling = false;
};
