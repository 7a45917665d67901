#include "frmEditor.h"

#include "EditorText.h"

#include "authoring/creator/FrmNewPlan.h"
#include "authoring/files/FrmNewFile.h"
#include "authoring/files/FrmOldFile.h"
#include "frame/kit/Controls.h"
#include "frame/windows/Docs.h"
#include "frame/windows/FrmMsgBox2.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/VbColour.h"
#include "frame/kit/Wait.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr quint32 kBack = 0xE0E0E0;
constexpr quint32 kTextBack = 0xD8FEFD;
constexpr Twips kTextPlace { 120, 15, 11070, 2580 };
constexpr Twips kTabsPlace { 15, 2595, 11115, 435 };
// The client area holds the text and the tab strip below it.
constexpr int kClientWidth = 11190;
constexpr int kClientHeight = 3030;

QFont verdana9()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9);
    return font;
}

QFont msSansSerif()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QPlainTextEdit* makeTextTemplate(QWidget* client)
{
    QPlainTextEdit* text
        = makeTextArea(client, "Text1", kTextPlace, QString(), { .font = verdana9(), .back = kTextBack });
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return text;
}

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

void copyControlProperties(const QPlainTextEdit& from, QPlainTextEdit& to)
{
    copyControlProperties(static_cast<const QWidget&>(from), static_cast<QWidget&>(to));
    to.setFrameShape(from.frameShape());
    to.setLineWrapMode(from.lineWrapMode());
    to.setHorizontalScrollBarPolicy(from.horizontalScrollBarPolicy());
    to.setVerticalScrollBarPolicy(from.verticalScrollBarPolicy());
    to.setReadOnly(from.isReadOnly());
    to.setTabChangesFocus(from.tabChangesFocus());
}

frmEditor::frmEditor()
    : Form(name(kName))
    , client(new QWidget(this))
    , Text1(QStringLiteral("Text1"), makeTextTemplate(client))
{
    setWindowTitle(QStringLiteral("quenlo flight plan editor"));
    // Sizable, without minimise, maximise or close box: the editor is left through Return.
    setWindowFrame(WindowFrames::sizableWithoutClose);
    setAutoFillBackground(true);
    setBackColour(this, kBack);
    createWidgets();
    connectWidgets();
}

void frmEditor::createWidgets()
{
    menuBar = makeMenuBar(this);
    const QString spacer(13, QLatin1Char(' '));
    const auto addSpacer = [this](const QString& caption) {
        QAction* action = menuBar->addAction(caption);
        action->setEnabled(false);
        spacers.append(action);
    };
    const auto addMenu = [this](const char* objectName, const QString& caption) {
        QAction* action = menuBar->addAction(caption);
        action->setObjectName(name(objectName));
        return action;
    };
    addSpacer(QStringLiteral(" "));
    mnuNew = addMenu("mnuNew", QStringLiteral("&New File"));
    addSpacer(spacer);
    mnuOpen = addMenu("mnuOpen", QStringLiteral("&Open Existing"));
    addSpacer(spacer);
    mnuClose = addMenu("mnuClose", QStringLiteral("&Close File"));
    mnuClose->setEnabled(false);
    addSpacer(spacer);
    mnuSave = addMenu("mnuSave", QStringLiteral("&Save / Save As"));
    addSpacer(spacer);
    mnuRefDocs = addMenu("mnuRefDocs", QStringLiteral("Re&f Docs"));
    addSpacer(spacer);
    mnuDocs = addMenu("mnuDocs", QStringLiteral("&Docs"));
    addSpacer(spacer);
    mnuReturn = addMenu("mnuReturn", QStringLiteral("&Return"));

    // The menus in the windows' own font; the spacers' blanks keep them apart. The window is
    // at least as wide as the bar, so Return is always in sight.
    menuBar->setFont(tahoma(8));
    resize(std::max(twipsToPixels(kClientWidth), menuBar->sizeHint().width()),
        twipsToPixels(kClientHeight) + menuBar->sizeHint().height());
    placeMenuBar(this, menuBar, client);

    // A frame around the text area in the text's colour.
    const Look frame { .back = kTextBack };
    Label1 = makeLabel(client, "Label1", { 0, 15, 120, 2580 }, QString(), frame);
    Label2 = makeLabel(client, "Label2", { 0, 0, 11190, 15 }, QString(), frame);
    Label3 = makeLabel(client, "Label3", { 0, 2580, 120, 15 }, QString(), frame);

    QL1 = new TabStrip(client);
    placeControl(QL1, "QL1", kTabsPlace);
    // A window widened for its menus gives the text and the tabs the width it gained.
    const int gained = pixelsToTwips(client->width()) - kClientWidth;
    if (gained > 0) {
        placeTwips(&Text1[0], { kTextPlace.left, kTextPlace.top, kTextPlace.width + gained, kTextPlace.height });
        placeTwips(QL1, { kTabsPlace.left, kTabsPlace.top, kTabsPlace.width + gained, kTabsPlace.height });
        placeTwips(Label2, { 0, 0, kClientWidth + gained, 15 });
    }
    QL1->setFont(msSansSerif());
    ilsIcons = { style()->standardIcon(QStyle::SP_FileIcon), style()->standardIcon(QStyle::SP_FileDialogNewFolder) };
}

void frmEditor::connectWidgets()
{
    connect(mnuNew, &QAction::triggered, this, &frmEditor::mnuNew_Click);
    connect(mnuOpen, &QAction::triggered, this, &frmEditor::mnuOpen_Click);
    connect(mnuClose, &QAction::triggered, this, &frmEditor::mnuClose_Click);
    connect(mnuSave, &QAction::triggered, this, &frmEditor::mnuSave_Click);
    connect(mnuRefDocs, &QAction::triggered, this, &frmEditor::mnuRefDocs_Click);
    connect(mnuDocs, &QAction::triggered, this, &frmEditor::mnuDocs_Click);
    connect(mnuReturn, &QAction::triggered, this, &frmEditor::mnuReturn_Click);
    connect(QL1, &TabStrip::TabClick, this, &frmEditor::QL1_TabClick);
    connect(QL1, &TabStrip::DrawItem, this, &frmEditor::QL1_DrawItem);
    Text1.setOnLoaded([this](int index, QPlainTextEdit* text) {
        connect(text->document(), &QTextDocument::contentsChanged, this, [this, index] { Text1_Change(index); });
    });
}

void frmEditor::Form_Load()
{
    centre();
    QL1->setImageList(ilsIcons);
    if (!EditorFile.isEmpty()) {
        const QString caption = editorTabCaption(EditorFile);
        SaveAsName = caption;
        TxtTemp3 = caption;
        QString text;
        if (!readEditorText(EditorFile, text))
            showMsgBox2(QStringLiteral("Can't read %1: the text is empty").arg(editorFileName(EditorFile)));
        addText(caption, 0, caption, text, editorFileName(EditorFile), false);
    } else {
        SaveAsName.clear();
        addText(name(kNewFileCaption), 1, name(kNewFileCaption), QString(), QString(), false);
    }
    Form_Resize();
}

void frmEditor::addText(
    const QString& key, int picture, const QString& caption, const QString& text, const QString& file, bool ownLineEnds)
{
    const int index = NextTextIndex;
    QPlainTextEdit& box = *Text1.load(index);
    if (!file.isEmpty())
        m_fileOfText.insert(index, file);
    // The text box takes CR LF, a lone LF and a lone CR each as one line end.
    box.setPlainText(text);
    if (ownLineEnds) {
        const QList<LineEnd> ends = lineEndsOf(text);
        const LineEnd usual = ends.isEmpty() ? LineEnd::CrLf : ends.first();
        m_usualLineEnd.insert(index, usual);
        // Only a text of mixed line ends needs one noted per line.
        if (std::any_of(ends.cbegin(), ends.cend(), [usual](LineEnd end) { return end != usual; })) {
            QTextBlock block = box.document()->begin();
            for (const LineEnd end : ends) {
                if (end != usual)
                    block.setUserState(int(end));
                block = block.next();
            }
        }
    }
    box.show();
    ++NextTextIndex;
    m_current = index;
    // The new tab becomes the current one; its click shows the text.
    QL1->addTab(key, picture, true, caption, index);
}

QString frmEditor::textOf(int index) const
{
    const QPlainTextEdit* box = Text1.find(index);
    if (!box)
        return QString();
    const QTextDocument* document = box->document();
    const LineEnd usual = m_usualLineEnd.value(index, LineEnd::CrLf);
    const QLatin1StringView usualEnd = lineEndText(usual);
    QString text;
    text.reserve(document->characterCount() + qsizetype(document->blockCount()) * usualEnd.size());
    for (QTextBlock block = document->begin(); block.isValid();) {
        const QString line = block.text();
        // A line break typed inside a line (Shift+Return) is a line end of the file as well.
        qsizetype start = 0;
        for (qsizetype at = line.indexOf(QChar::LineSeparator); at >= 0;
             at = line.indexOf(QChar::LineSeparator, start)) {
            text.append(QStringView(line).mid(start, at - start));
            text.append(usualEnd);
            start = at + 1;
        }
        text.append(QStringView(line).mid(start));
        const int state = block.userState();
        block = block.next();
        if (block.isValid())
            text.append(state >= 0 && state <= int(LineEnd::Cr) ? lineEndText(LineEnd(state)) : usualEnd);
    }
    return text;
}

QString frmEditor::TxtTemp4() const
{
    return m_current >= 0 ? textOf(m_current) : QString();
}

void frmEditor::QL1_TabClick(int tab)
{
    TxtTemp3.clear();
    m_current = -1;
    const int k = QL1->itemData(tab);
    // Every text but the tab's is hidden, however many were opened.
    for (const auto& entry : Text1)
        if (entry.index != k)
            entry.control->hide();
    QPlainTextEdit* box = Text1.find(k);
    if (!box)
        return;
    LastTab = tab;
    box->show();
    box->raise();
    box->setFocus();
    TxtTemp3 = QL1->caption(tab);
    m_current = k;
}

void frmEditor::Text1_Change(int index)
{
    // Only the current tab's text is the one Save writes.
    const int current = QL1->itemData(QL1->selectedTab());
    if (current < 0 || current == index)
        m_current = index;
}

bool frmEditor::heldBack()
{
    if (!waitOpen())
        return false;
    showMsgBox2(heldCommandNotice());
    return true;
}

void frmEditor::mnuNew_Click()
{
    if (heldBack())
        return;
    addText(name(kNewFileCaption), -1, name(kNewFileCaption), QString(), QString(), false);
    mnuClose->setEnabled(true);
}

void frmEditor::mnuOpen_Click()
{
    if (heldBack())
        return;
    QPointer<frmEditor> self(this);
    QString picked, text;
    const int answer = askForPlan(&picked, &text);
    if (!self || isUnloading())
        return;
    if (answer == 1) {
        TxtTemp1 = text;
        TxtTemp2 = picked;
        const QString file = TxtTemp2;
        int open = 0;
        for (auto it = m_fileOfText.cbegin(); it != m_fileOfText.cend() && !open; ++it)
            if (it.value() == file)
                open = QL1->tabIndexOfItemData(it.key());
        if (open > 0)
            QL1->selectTab(open); // a plan open already: its tab, with the text as typed there
        else
            addText(file, 0, file, TxtTemp1, file, true); // saved back as it was read
        TxtTemp1.clear();
        TxtTemp2.clear();
    }
    mnuClose->setEnabled(true);
}

void frmEditor::mnuClose_Click()
{
    if (heldBack())
        return;
    // The last tab stays: the editor always shows a text.
    if (QL1->count() <= 2)
        mnuClose->setEnabled(false);
    if (QL1->count() <= 1)
        return;
    const int tab = LastTab >= 1 && LastTab <= QL1->count() ? LastTab : QL1->selectedTab();
    if (QPlainTextEdit* box = Text1.find(QL1->itemData(tab)))
        box->hide();
    m_fileOfText.remove(QL1->itemData(tab));
    LastTab = 0;
    QL1->removeTab(tab);
    if (LastTab == 0) // a tab behind the current one went: the current one stays
        LastTab = QL1->selectedTab();
}

void frmEditor::mnuSave_Click()
{
    if (heldBack())
        return;
    NoCommentsNote.clear();
    FromEditorSave = QStringLiteral("YES");
    SaveAsName = saveNameForCaption(TxtTemp3);
    // The dialog is not modal: it writes the current tab's text as it is when Save is pressed.
    if (auto* dialog = qobject_cast<FrmNewFile*>(Forms::show(name(WindowNames::FrmNewFile))))
        dialog->editorText = [editor = QPointer<frmEditor>(this)] { return editor ? editor->TxtTemp4() : QString(); };
}

void frmEditor::mnuRefDocs_Click()
{
    openDocs(DocsPages::planref);
}

void frmEditor::mnuDocs_Click()
{
    // The manual's own entry ("&Manual editing plans") is disabled by the opener.
    openDocs(DocsPages::manedit);
}

void frmEditor::mnuReturn_Click()
{
    if (heldBack())
        return;
    NoticeCode = QStringLiteral("YESA");
    Forms::show(name(WindowNames::frmSG));
    Forms::unload(this);
}

bool frmEditor::Form_QueryUnload(UnloadMode mode)
{
    // Closed from the window's menu: the program ends, as from the main window.
    if (mode == UnloadMode::FormControlMenu)
        UnloadAllForms(this);
    return false;
}

void frmEditor::Form_Unload()
{
    // A save dialog left open for this editor would write a text that is gone.
    if (FromEditorSave == QLatin1String("YES")) {
        FromEditorSave.clear();
        Forms::unload(name(WindowNames::FrmNewFile));
    }
}

void frmEditor::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The client area has followed the window's size already.
    if (menuBar && client)
        Form_Resize();
}

void frmEditor::Form_Resize()
{
    const Twips place = twipsOf(QL1);
    const int width = pixelsToTwips(client->width()) - 2 * place.left;
    const int height = pixelsToTwips(client->height()) - 2 * place.top;
    QL1->moveTwips(place.left, place.top, width, height); // a negative size changes nothing
    // The black line along the top of the client area, one twip down.
    setTopLine(vbColour(colours::Black), pixelsToTwips(std::max(1, client->height())));
}

void frmEditor::Form_Paint()
{
    // The line itself is the window's top line (Form_Resize keeps it one twip down).
}
