#pragma once
// The docs window: the program's own pages from the docs folder, a menu to move between them,
// and Print on a right click.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include <functional>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

class QPrinter;

// The page viewer. It loads only files of the docs folder: a link or a picture naming anything
// else (another folder, "..", a web address) shows nothing. Its own context menu never shows;
// a right click asks the window for its Browser Menu instead.
class DocsView : public QTextBrowser {
    Q_OBJECT
public:
    explicit DocsView(QWidget* parent = nullptr);

    // Shows a page of the docs folder by its name there ("help.html", "help.html#files"), or
    // the line "page not found: <name>" when there is no such file.
    void showPage(const QString& name);
    // The name in the docs folder of the page shown ("" when none was found).
    const QString& page() const { return m_page; }

    QVariant loadResource(int type, const QUrl& name) override;

    // The file of the docs folder that a name given relative to the docs folder stands for,
    // or "" when it names nothing there.
    static QString docsFileOf(const QString& relativeName);

Q_SIGNALS:
    void pageShown(const QString& page);
    void contextMenuAsked(const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void followLink(const QUrl& link);
    // A URL of the document (a link, a picture) as a name relative to the docs folder, or "".
    QString relativeNameOf(const QUrl& url) const;

    QString m_page;
};

// What printing needs of the machine, replaceable so tests never wait on a dialog or a printer.
struct DocsPrinting {
    std::function<bool()> havePrinter; // is any printer installed
    std::function<bool(QPrinter& printer, QWidget* parent)> askPrintDialog; // true: print
    std::function<void(const QString& text, QWidget* parent)> message; // the standard message box
};

class frmBrowser : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = WindowNames::frmBrowser;
    frmBrowser();

    void Form_Load() override;

    // Handlers
    void mnuPage_Click(QAction* entry); // the ten page entries
    void mnuPrint_Click();
    void mnuClose_Click();
    void WebBrowser1_ContextMenu(const QPoint& globalPos);

    // The entry of that name, or nullptr.
    QAction* entry(const char* name) const;

    // Puts in what printing uses; an empty member keeps the machine's own. Returns the old one.
    static DocsPrinting setPrinting(DocsPrinting printing);

    QMenuBar* menuBar = nullptr;
    QMenu* mnuSpacer = nullptr; // "   ", a blank spacer
    QMenu* mnuDocs = nullptr; // "Avaliable &Documents"
    QList<QAction*> pageEntries; // mnuQS ... mnuai, in the menu's order
    QAction* mnuClose = nullptr; // " &Close docs "
    QMenu* mnuBrowserMenu = nullptr; // "Browser Menu", shown on a right click only
    QAction* mnuPrint = nullptr;
    DocsView* WebBrowser1 = nullptr;

private:
    void createWidgets();
    void connectWidgets();
    // Only the entry of the page shown is disabled, however the page was reached.
    void markPageShown(const QString& page);
};
