/*
 * Shows pages of the docs folder in a text browser and prints the one on display. Menu entries and
 * links to other pages both end in DocsView::showPage, which checks the name, sets the source and
 * emits pageShown; markPageShown answers by disabling the matching menu entry. The document
 * fetches pages and pictures through loadResource. Names pass through cleanRelative, a test on the
 * text alone, and docsFileOf, which checks the real file on disk. m_page holds the current name,
 * against which relative links are resolved.
 */
#include "frame/windows/frmBrowser.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>

#include "frame/kit/Controls.h"
#include "frame/windows/Docs.h"
#include "frame/kit/ModuleVars.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

const char kCantPrint[] = "The page can't be printed.";

// Built on first use and shared by all browser windows; setPrinting replaces it.
DocsPrinting& printingInUse()
{
    static DocsPrinting printing;
    return printing;
}

bool machineHasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool askMachinePrintDialog(QPrinter& printer, QWidget* parent)
{
    // The dialog writes the choices made in it into `printer`, which the caller then prints with.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void machineMessage(const QString& text, QWidget* parent)
{
    QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), text, QMessageBox::Ok);
}

// A name relative to the docs folder, with slashes, that stays inside it; "" otherwise.
QString cleanRelative(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A colon means a drive or a scheme, a leading slash an absolute path.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return {};
    // Dots are resolved before the test below: "a/../b.html" becomes "b.html" and passes, while
    // "a/../../b.html" becomes "../b.html" and is refused.
    name = QDir::cleanPath(name);
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.startsWith(QLatin1String("../")))
        return {};
    return name;
}

} // namespace

// --- The viewer ----------------------------------------------------------------------------

DocsView::DocsView(QWidget* parent)
    : QTextBrowser(parent)
{
    // Links are followed here, so that one leading out of the docs folder goes nowhere.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &DocsView::followLink);
    // The viewer's own history (Alt+Left, Alt+Right) changes the page too.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // showPage sets an empty source for a missing page and reports that case itself.
        if (url.isEmpty())
            return;
        m_page = relativeNameOf(url);
        emit pageShown(m_page);
    });
}

QString DocsView::docsFileOf(const QString& relativeName)
{
    const QString name = cleanRelative(relativeName);
    if (name.isEmpty())
        return {};
    const QString folder = QFileInfo(docsFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    const QFileInfo file(platform::nativePath(folder + QLatin1Char('/') + name));
    // canonicalFilePath follows links, so a link inside the folder to a file outside it is refused too.
    const QString real = file.canonicalFilePath();
    // The slash at the end of the prefix matters: without it a file in "docs2" would count as
    // inside "docs". isFile also refuses a folder.
    if (!file.isFile() || !real.startsWith(folder + QLatin1Char('/')))
        return {};
    return real;
}

QString DocsView::relativeNameOf(const QUrl& url) const
{
    if (url.scheme().isEmpty()) {
        // A link without a scheme counts from the folder of the current page: in "guide/a.html"
        // the link "b.html" means "guide/b.html".
        const QString base = QFileInfo(m_page).path();
        const QString path = url.path();
        return cleanRelative(base == QLatin1String(".") ? path : base + QLatin1Char('/') + path);
    }
    if (url.scheme() != QLatin1String("file"))
        return {};
    const QString folder = QFileInfo(docsFolder()).canonicalFilePath();
    // Only the spelling is tidied here; links on disk are followed later, in docsFileOf.
    const QString local = QDir::cleanPath(url.toLocalFile());
    if (folder.isEmpty() || !local.startsWith(folder + QLatin1Char('/')))
        return {};
    return cleanRelative(local.mid(folder.size() + 1));
}

QVariant DocsView::loadResource(int type, const QUrl& name)
{
    // A picture written into the page itself is the page's own.
    if (name.scheme() == QLatin1String("data"))
        return {};
    const QString file = docsFileOf(relativeNameOf(name));
    QByteArray bytes;
    if (!file.isEmpty() && platform::readBytes(file, bytes))
        return bytes;
    // Refused or missing: an answer all the same, an empty one. Left without one, the document
    // would read the file itself, wherever it lies (a way out of docs, an absolute path, a link).
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}

void DocsView::showPage(const QString& name)
{
    // QUrl splits "help.html#files", so that only "help.html" is looked up as a file.
    const QUrl asked(name);
    const QString relative = cleanRelative(asked.path());
    const QString file = docsFileOf(relative);
    if (file.isEmpty()) {
        m_page.clear();
        setSource(QUrl());
        // The name is escaped, so markup in it shows as plain text.
        setHtml(QStringLiteral("<p style=\"font-family: Tahoma; font-size: 10pt;\">page not found: %1</p>")
                    .arg(name.toHtmlEscaped()));
        emit pageShown(QString());
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // fromLocalFile treats a "#" as part of the file name, so the fragment is added apart.
    url.setFragment(asked.fragment());
    setSource(url);
    m_page = relativeNameOf(QUrl::fromLocalFile(file)); // as the file is spelt
    emit pageShown(m_page);
}

void DocsView::followLink(const QUrl& link)
{
    if (!link.scheme().isEmpty() && link.scheme() != QLatin1String("file"))
        return; // nothing from outside the docs folder
    // A link to a place in the same page scrolls without loading it again.
    if (link.path().isEmpty()) {
        if (link.hasFragment())
            scrollToAnchor(link.fragment());
        return;
    }
    const QString relative = relativeNameOf(link);
    if (relative.isEmpty()) {
        // showPage refuses such a link as well, so the reader gets its not-found line.
        showPage(link.toString());
        return;
    }
    // `relative` already counts from the docs folder, which is what showPage expects, so the
    // current page's folder is not applied twice.
    showPage(link.hasFragment() ? relative + QLatin1Char('#') + link.fragment() : relative);
}

void DocsView::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuAsked(event->globalPos());
    // Accepted, so Qt does not pass the event on to the parent widget.
    event->accept();
}

// --- The window ----------------------------------------------------------------------------

frmBrowser::frmBrowser()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo docs"));
    // Fixed border, no maximise button, not in the task bar.
    setWindowFrame(WindowFrames::fixedToolWithClose);
    setSizeTwips(11355, 5550);
    createWidgets();
    connectWidgets();
}

void frmBrowser::createWidgets()
{
    menuBar = makeMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuSpacer = menuBar->addMenu(QStringLiteral("   "));
    mnuSpacer->setObjectName(QStringLiteral("mnuSpacer"));
    mnuDocs = menuBar->addMenu(QStringLiteral("Avaliable &Documents"));
    mnuDocs->setObjectName(QStringLiteral("mnuDocs"));
    for (const DocsEntry& page : docsEntries) {
        QAction* action = mnuDocs->addAction(QString::fromLatin1(page.caption));
        action->setObjectName(QString::fromLatin1(page.name));
        action->setData(page.page.fileName());
        pageEntries.append(action);
    }
    mnuClose = menuBar->addAction(QStringLiteral(" &Close docs "));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));

    mnuBrowserMenu = new QMenu(QStringLiteral("Browser Menu"), this);
    mnuBrowserMenu->setObjectName(QStringLiteral("mnuBrowserMenu"));
    mnuPrint = mnuBrowserMenu->addAction(QStringLiteral("&Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));

    WebBrowser1 = new DocsView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    placeMenuBar(this, menuBar, WebBrowser1);
}

void frmBrowser::connectWidgets()
{
    for (QAction* action : pageEntries)
        connect(action, &QAction::triggered, this, [this, action] { mnuPage_Click(action); });
    connect(mnuClose, &QAction::triggered, this, &frmBrowser::mnuClose_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmBrowser::mnuPrint_Click);
    connect(WebBrowser1, &DocsView::contextMenuAsked, this, &frmBrowser::WebBrowser1_ContextMenu);
    connect(WebBrowser1, &DocsView::pageShown, this, &frmBrowser::markPageShown);
}

void frmBrowser::Form_Load()
{
    centre(pixelsToTwips(style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / 2);
    // The signals were connected in the constructor, so this first page also reaches
    // markPageShown.
    WebBrowser1->showPage(DocsPage);
}

QAction* frmBrowser::entry(const char* name) const
{
    for (QAction* action : pageEntries)
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

void frmBrowser::markPageShown(const QString& page)
{
    // A null result enables all entries: the page shown is then not one of the menu's.
    const char* shown = docsEntryOf(page);
    for (QAction* action : pageEntries)
        action->setEnabled(!shown || action->objectName() != QLatin1String(shown));
}

void frmBrowser::mnuPage_Click(QAction* entry)
{
    for (QAction* action : pageEntries)
        action->setEnabled(true);
    entry->setEnabled(false);
    // pageShown, emitted by showPage, sets the entries again from the page really shown.
    WebBrowser1->showPage(entry->data().toString());
}

void frmBrowser::WebBrowser1_ContextMenu(const QPoint& globalPos)
{
    // popup returns at once; mnuPrint's own signal starts the printing.
    mnuBrowserMenu->popup(globalPos);
}

DocsPrinting frmBrowser::setPrinting(DocsPrinting printing)
{
    // Copied before it is overwritten, so the caller can put the old set back afterwards.
    DocsPrinting old = printingInUse();
    printingInUse() = std::move(printing);
    return old;
}

void frmBrowser::mnuPrint_Click()
{
    const DocsPrinting& inUse = printingInUse();
    const auto message
        = [this, &inUse] { (inUse.message ? inUse.message : machineMessage)(QString::fromLatin1(kCantPrint), this); };
    if (!(inUse.havePrinter ? inUse.havePrinter : machineHasPrinter)()) {
        message();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The dialog runs its own event loop, in which this window can be closed and deleted; the
    // pointer then turns null. It is tested first, because isUnloading and WebBrowser1 may be
    // touched only while the window exists.
    const QPointer<frmBrowser> self(this);
    const bool print = (inUse.askPrintDialog ? inUse.askPrintDialog : askMachinePrintDialog)(printer, this);
    if (!self || isUnloading() || !print)
        return; // closed while the dialog was open, or cancelled
    WebBrowser1->print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        message();
}

void frmBrowser::mnuClose_Click()
{
    Forms::unload(this);
}
