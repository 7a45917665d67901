// The docs window: every opener's page and disabled entry, the page entries, the right-click
// menu and printing, missing pages, and what links and pictures may load.
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyle>
#include <QtTest>

#include <memory>

#include "frame/windows/Docs.h"
#include "frame/kit/Form.h"
#include "frame/windows/FrmSetup.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"
#include "frame/windows/frmBrowser.h"
#include "platform/System.h"
#include "support/FileBytes.h"
#include "support/StandInForm.h"
#include "support/CurrentFolder.h"
#include "support/DocsPageOf.h"
#include "support/ProgramState.h"

using testsupport::writeBytes;

namespace {

frmBrowser* browser()
{
    return Forms::get<frmBrowser>();
}

// The names of the page entries that are disabled.
QStringList disabledEntries()
{
    QStringList names;
    for (QAction* action : browser()->pageEntries)
        if (!action->isEnabled())
            names << action->objectName();
    return names;
}

// One red pixel, a picture the pages may show.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");

} // namespace

class TestBrowser : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openers_data();
    void openers();
    void setupDocsOverAnotherPage();
    void pageEntryShowsItsPage();
    void missingPage_data();
    void missingPage();
    void rightClickShowsOnlyPrint();
    void printing_data();
    void printing();
    void links_data();
    void links();
    void resources_data();
    void resources();
    void picturesOnAPage_data();
    void picturesOnAPage();
    void sizeAndPlace();
    void closeDocs();
    void shippedPageFitsItsWindow_data();
    void shippedPageFitsItsWindow();

private:
    QString docs(const QString& name) const { return m_dir->path() + QStringLiteral("/docs/") + name; }
    std::unique_ptr<TemporaryCurrentFolder> m_dir;
    QStringList m_messages;
};

void TestBrowser::init()
{
    m_dir = std::make_unique<TemporaryCurrentFolder>();
    QVERIFY(m_dir->isValid());
    resetModuleVars();
    m_messages.clear();

    // Every page names itself and links to the next; pictures in images/, one file outside docs.
    for (const DocsPageName& page : DocsPages::all)
        QVERIFY(writeBytes(docs(page.fileName()),
            QByteArray("<html><body><h1>") + page.file() + "</h1><p><a href=\"tour.html\">Tour</a></p>"
                + "<p><a name=\"end\">end</a></p></body></html>"));
    QVERIFY(writeBytes(docs(QStringLiteral("images/shot.png")), kPng));
    QVERIFY(writeBytes(m_dir->path() + QStringLiteral("/outside.html"), "<p>outside</p>"));
    QVERIFY(writeBytes(m_dir->path() + QStringLiteral("/secret.png"), kPng));

    if (!Forms::isRegistered(QString::fromLatin1(WindowNames::frmBrowser)))
        Forms::registerForm(QString::fromLatin1(WindowNames::frmBrowser), [] { return new frmBrowser; });
    registerStandIns({ WindowNames::frmSG, WindowNames::FrmVersion, WindowNames::frmICAO }, StandInFor::Unregistered);
    frmBrowser::setPrinting({ {}, {}, [this](const QString& text, QWidget*) { m_messages << text; } });
}

void TestBrowser::cleanup()
{
    frmBrowser::setPrinting({});
    UnloadAllForms();
    flushPendingDeletes();
    m_dir.reset();
}

void TestBrowser::openers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("set-up window, Docs") << "help.html"
                                         << "mnuHelp";
    QTest::newRow("main window, docs") << "tour.html"
                                       << "mnuTour";
    QTest::newRow("main window, manual editing docs") << "manedit.html"
                                                      << "mnuman";
    QTest::newRow("filed-plan information, Docs") << "help.html"
                                                  << "mnuHelp";
    QTest::newRow("plan creator, Docs") << "plan.html"
                                        << "mnufpc";
    QTest::newRow("text editor, Docs") << "manedit.html"
                                       << "mnuman";
    QTest::newRow("text editor, reference") << "planref.html"
                                            << "";
    QTest::newRow("merger, Docs") << "merge.html"
                                  << "mnuMerge";
    QTest::newRow("aircraft finder, Docs") << "finder.html"
                                           << "mnuFinder";
    QTest::newRow("visualizer, Docs") << "visualizer.html"
                                      << "mnuVisi";
    QTest::newRow("visualizer, sunlight map") << "sunlight.html"
                                              << "";
    QTest::newRow("quick start, no opener of its own") << "start.html"
                                                       << "mnuQS";
}

void TestBrowser::openers()
{
    QFETCH(QString, page);
    QFETCH(QString, disabled);
    const std::optional<DocsPageName> opened = docsPageOf(page);
    QVERIFY(opened);
    openDocs(*opened);
    QCOMPARE(DocsPage, page);
    QVERIFY(browser());
    QVERIFY(browser()->isVisible());
    QCOMPARE(browser()->WebBrowser1->page(), page);
    QVERIFY(browser()->WebBrowser1->toPlainText().startsWith(page));
    QCOMPARE(disabledEntries(), disabled.isEmpty() ? QStringList() : QStringList { disabled });
}

void TestBrowser::setupDocsOverAnotherPage()
{
    openDocs(DocsPages::tour);
    const QPointer<frmBrowser> first = browser();
    FrmSetup* setup = Forms::ref<FrmSetup>();
    QVERIFY(setup);
    setup->mnuDocs_Click();
    flushPendingDeletes();
    QVERIFY(!first); // the docs window started afresh
    QVERIFY(browser());
    QCOMPARE(browser()->WebBrowser1->page(), QStringLiteral("help.html"));
    QCOMPARE(disabledEntries(), QStringList { QStringLiteral("mnuHelp") });
}

void TestBrowser::pageEntryShowsItsPage()
{
    openDocs(DocsPages::help);
    for (const DocsEntry& entry : docsEntries) {
        QAction* action = browser()->entry(entry.name);
        QVERIFY(action);
        QCOMPARE(action->text(), QString::fromLatin1(entry.caption));
        if (!action->isEnabled())
            continue; // the page already shown
        action->trigger();
        QCOMPARE(browser()->WebBrowser1->page(), entry.page.fileName());
        QCOMPARE(disabledEntries(), QStringList { QString::fromLatin1(entry.name) });
    }
    QCOMPARE(browser()->mnuDocs->title(), QStringLiteral("Avaliable &Documents"));
    QCOMPARE(browser()->mnuClose->text(), QStringLiteral(" &Close docs "));
    QCOMPARE(browser()->mnuSpacer->title(), QStringLiteral("   "));
    QVERIFY(browser()->mnuSpacer->actions().isEmpty());
}

void TestBrowser::missingPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("no such file") << "nosuch.html";
    QTest::newRow("nothing asked") << "";
    QTest::newRow("outside the docs folder") << "../outside.html";
    QTest::newRow("absolute path") << "/etc/hostname";
}

void TestBrowser::missingPage()
{
    QFETCH(QString, page);
    // The window loaded on a page name it cannot show.
    DocsPage = page;
    Forms::show(QString::fromLatin1(WindowNames::frmBrowser));
    QCOMPARE(browser()->WebBrowser1->toPlainText(), QStringLiteral("page not found: ") + page);
    QCOMPARE(browser()->WebBrowser1->page(), QString());
    QVERIFY(disabledEntries().isEmpty());
}

void TestBrowser::rightClickShowsOnlyPrint()
{
    openDocs(DocsPages::help);
    QWidget* viewport = browser()->WebBrowser1->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &click);

    QList<QMenu*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            shown << menu;
    QCOMPARE(shown, QList<QMenu*> { browser()->mnuBrowserMenu });
    QCOMPARE(browser()->mnuBrowserMenu->title(), QStringLiteral("Browser Menu"));
    QCOMPARE(browser()->mnuBrowserMenu->actions().size(), 1);
    QCOMPARE(browser()->mnuBrowserMenu->actions().first()->text(), QStringLiteral("&Print"));
    browser()->mnuBrowserMenu->hide();
}

void TestBrowser::printing_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("answer"); // 0 cancel, 1 print to a file, 2 print where nothing can be written
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("failed");
    QTest::newRow("no printer installed") << false << 1 << false << true;
    QTest::newRow("dialog cancelled") << true << 0 << true << false;
    QTest::newRow("page printed") << true << 1 << true << false;
    QTest::newRow("printing fails") << true << 2 << true << true;
}

void TestBrowser::printing()
{
    QFETCH(bool, printer);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, failed);
    const QString output
        = m_dir->path() + (answer == 2 ? QStringLiteral("/missing/page.pdf") : QStringLiteral("/page.pdf"));
    bool dialogShown = false;
    frmBrowser::setPrinting({ [printer] { return printer; },
        [&](QPrinter& target, QWidget*) {
            dialogShown = true;
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(output);
            return answer != 0;
        },
        [this](const QString& text, QWidget*) { m_messages << text; } });
    openDocs(DocsPages::help);
    browser()->mnuPrint->trigger();

    QCOMPARE(dialogShown, asked);
    QCOMPARE(m_messages, failed ? QStringList { QStringLiteral("The page can't be printed.") } : QStringList());
    QVERIFY(browser()); // the window stays open
    QCOMPARE(QFileInfo(output).size() > 0, answer == 1 && printer);
}

void TestBrowser::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page"); // the page shown after the click
    QTest::addColumn<QString>("text"); // how the shown text starts
    QTest::newRow("another page") << "tour.html"
                                  << "tour.html"
                                  << "tour.html";
    QTest::newRow("another page at an anchor") << "plan.html#end"
                                               << "plan.html"
                                               << "plan.html";
    QTest::newRow("anchor on the page") << "#end"
                                        << "help.html"
                                        << "help.html";
    QTest::newRow("letter case of the file ignored") << "TOUR.HTML"
                                                     << "tour.html"
                                                     << "tour.html";
    QTest::newRow("missing page") << "nosuch.html"
                                  << ""
                                  << "page not found: nosuch.html";
    QTest::newRow("out of the docs folder") << "../outside.html"
                                            << ""
                                            << "page not found: ../outside.html";
    QTest::newRow("web address") << "http://example.com/x.html"
                                 << "help.html"
                                 << "help.html";
}

void TestBrowser::links()
{
    QFETCH(QString, link);
    QFETCH(QString, page);
    QFETCH(QString, text);
    openDocs(DocsPages::help);
    emit browser()->WebBrowser1->anchorClicked(QUrl(link));
    QCOMPARE(browser()->WebBrowser1->page(), page);
    QVERIFY2(browser()->WebBrowser1->toPlainText().startsWith(text), qPrintable(browser()->WebBrowser1->toPlainText()));
    // The menu follows the page shown, so the page left can be picked again.
    const char* entry = docsEntryOf(page);
    QCOMPARE(disabledEntries(), entry ? QStringList { QString::fromLatin1(entry) } : QStringList());

    // Back through the viewer's own history.
    if (page != QLatin1String("help.html") && !page.isEmpty()) {
        QTest::keyClick(browser()->WebBrowser1, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(browser()->WebBrowser1->page(), QStringLiteral("help.html"));
        QCOMPARE(disabledEntries(), QStringList { QStringLiteral("mnuHelp") });
    }
}

void TestBrowser::resources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::newRow("picture of the docs") << "images/shot.png" << true;
    QTest::newRow("picture as a file address inside docs") << "@docs/images/shot.png" << true;
    QTest::newRow("picture above the docs folder") << "../secret.png" << false;
    QTest::newRow("way out and back in") << "images/../../secret.png" << false;
    QTest::newRow("file address outside docs") << "@/secret.png" << false;
    QTest::newRow("web address") << "http://example.com/x.png" << false;
    QTest::newRow("missing picture") << "images/none.png" << false;
}

void TestBrowser::resources()
{
    QFETCH(QString, name);
    QFETCH(bool, loads);
    openDocs(DocsPages::help);
    QUrl url(name);
    if (name.startsWith(QLatin1String("@docs/")))
        url = QUrl::fromLocalFile(docs(name.mid(6)));
    else if (name.startsWith(QLatin1Char('@')))
        url = QUrl::fromLocalFile(m_dir->path() + name.mid(1));
    // A refused picture is answered too (with nothing to show), so that the document never
    // reads the file itself.
    const QVariant data = browser()->WebBrowser1->loadResource(QTextDocument::ImageResource, url);
    QVERIFY(data.isValid());
    QCOMPARE(data.toByteArray() == kPng, loads);
}

void TestBrowser::picturesOnAPage_data()
{
    // How a page names a picture; "@" stands for the folder that holds docs. The picture inside
    // docs is green, the one outside red.
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture of the docs") << "images/inside.png" << true;
    QTest::newRow("above the docs folder") << "../secret.png" << false;
    QTest::newRow("far above and down again") << "../../../../../../../..@/secret.png" << false;
    QTest::newRow("absolute path") << "@/secret.png" << false;
    QTest::newRow("file address") << "file://@/secret.png" << false;
    QTest::newRow("link inside docs to a picture outside") << "images/link.png" << false;
}

void TestBrowser::picturesOnAPage()
{
    // The page's document loads what the viewer refuses unless the viewer answers for it.
    QFETCH(QString, src);
    QFETCH(bool, shown);
    const auto picture = [](Qt::GlobalColor colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    QVERIFY(writeBytes(m_dir->path() + QStringLiteral("/secret.png"), picture(Qt::red)));
    QVERIFY(writeBytes(docs(QStringLiteral("images/inside.png")), picture(Qt::green)));
    QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/secret.png"), docs(QStringLiteral("images/link.png"))));
    src.replace(QLatin1Char('@'), m_dir->path());
    QVERIFY(writeBytes(docs(QStringLiteral("pictures.html")),
        "<html><body><p><img src=\"" + src.toUtf8() + "\" width=\"40\" height=\"40\"></p></body></html>"));
    openDocs(DocsPages::help);
    browser()->WebBrowser1->showPage(QStringLiteral("pictures.html"));
    QCOMPARE(browser()->WebBrowser1->page(), QStringLiteral("pictures.html"));

    QTextDocument* page = browser()->WebBrowser1->document();
    page->setTextWidth(200);
    QImage drawn(200, 100, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        page->drawContents(&painter, QRectF(0, 0, 200, 100));
    }
    bool red = false;
    bool green = false;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            red = red || drawn.pixel(x, y) == qRgb(255, 0, 0);
            green = green || drawn.pixel(x, y) == qRgb(0, 255, 0);
        }
    QVERIFY2(!red, "a picture from outside the docs folder was shown");
    QCOMPARE(green, shown);
}

void TestBrowser::sizeAndPlace()
{
    openDocs(DocsPages::help);
    frmBrowser* docsWindow = browser();
    QCOMPARE(docsWindow->windowTitle(), QStringLiteral("quenlo docs"));
    QCOMPARE(docsWindow->size(), QSize(twipsToPixels(11355), twipsToPixels(5550)));
    QVERIFY(!(docsWindow->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QRect screen = platform::screenRect();
    const int half = pixelsToTwips(docsWindow->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / 2;
    const int left = (pixelsToTwips(screen.width()) - docsWindow->widthTwips()) / 2 + LeftOffset + half;
    QCOMPARE(docsWindow->x(), twipsToPixels(left + pixelsToTwips(screen.x())));
}

void TestBrowser::closeDocs()
{
    openDocs(DocsPages::help);
    browser()->mnuClose->trigger();
    flushPendingDeletes();
    QVERIFY(!Forms::isLoaded(QString::fromLatin1(WindowNames::frmBrowser)));
}

void TestBrowser::shippedPageFitsItsWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("names"); // what the page must speak of: the opening window's caption
    QTest::newRow("set-up window, Docs") << "help.html"
                                         << "quenlo setup";
    QTest::newRow("main window, docs") << "tour.html"
                                       << "Tour of the main window";
    QTest::newRow("main window, Airports > See docs") << "manedit.html"
                                                      << "The airport list";
    QTest::newRow("filed-plan information, Docs") << "help.html"
                                                  << "View filed plan info";
    QTest::newRow("plan creator, Docs") << "plan.html"
                                        << "quenlo plan creator";
    QTest::newRow("text editor, Docs") << "manedit.html"
                                       << "quenlo flight plan editor";
    QTest::newRow("text editor, Ref Docs") << "planref.html"
                                           << "The plan line";
    QTest::newRow("merger, Docs") << "merge.html"
                                  << "quenlo flight plan merger";
    QTest::newRow("aircraft finder, Docs") << "finder.html"
                                           << "quenlo finder";
    QTest::newRow("visualizer, Docs") << "visualizer.html"
                                      << "quenlo airport visualizer";
    QTest::newRow("visualizer, Sunlight Map") << "sunlight.html"
                                              << "Sim Hour";
}

void TestBrowser::shippedPageFitsItsWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, names);
    // The pages as shipped, in place of the small ones of init().
    QVERIFY(QDir(docs(QString())).removeRecursively());
    const QString shipped = QStringLiteral(QUENLO_SOURCE_DIR "/resources/program/docs/");
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = docs(from.mid(shipped.size()));
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(from, to));
    }

    const std::optional<DocsPageName> opened = docsPageOf(page);
    QVERIFY(opened);
    openDocs(*opened);
    DocsView* view = browser()->WebBrowser1;
    QCOMPARE(view->page(), page);
    QVERIFY2(view->toPlainText().contains(names), qPrintable(page));
    // Every picture of the page loads.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    QFile file(docs(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QRegularExpressionMatch& m : picture.globalMatch(QString::fromUtf8(file.readAll())))
        QVERIFY2(!view->document()->resource(QTextDocument::ImageResource, QUrl(m.captured(1))).isNull(),
            qPrintable(m.captured(1)));
}

QTEST_MAIN(TestBrowser)
#include "tst_frmBrowser.moc"
