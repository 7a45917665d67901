// The pages of the docs as they are shipped: every page there, every link and picture of every
// page found inside the docs folder, and the opener taking nothing but one of the pages.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <type_traits>

#include "frame/windows/Docs.h"
#include "support/FileBytes.h"

namespace {

QString docsDir()
{
    return QStringLiteral(QUENLO_SOURCE_DIR "/resources/program/docs");
}

QString readAll(const QString& path)
{
    return QString::fromUtf8(testsupport::readBytes(path));
}

QStringList htmlFiles()
{
    return QDir(docsDir()).entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name);
}

// The anchors a page offers: <a name="x"> and id="x".
QSet<QString> anchorsOf(const QString& html)
{
    static const QRegularExpression anchor(QStringLiteral("(?:name|id)\\s*=\\s*\"([^\"]*)\""));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : anchor.globalMatch(html))
        names.insert(m.captured(1));
    return names;
}

} // namespace

class TestDocs : public QObject {
    Q_OBJECT
private slots:
    void everyPageThere();
    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();
    void theOpenerTakesOnlyAPage();
};

void TestDocs::everyPageThere()
{
    // Letter case exact, as in the links.
    const QStringList shipped = htmlFiles();
    for (const DocsPageName& page : DocsPages::all)
        QVERIFY2(shipped.contains(page.fileName()), page.file());
    for (const DocsEntry& entry : docsEntries)
        QVERIFY2(DocsPages::all.end()
                != std::find_if(DocsPages::all.begin(), DocsPages::all.end(),
                    [&](const DocsPageName& page) { return qstrcmp(page.file(), entry.page.file()) == 0; }),
            entry.page.file());
}

void TestDocs::linksAndPicturesResolve_data()
{
    QTest::addColumn<QString>("page");
    for (const QString& page : htmlFiles())
        QTest::newRow(qPrintable(page)) << page;
}

void TestDocs::linksAndPicturesResolve()
{
    QFETCH(QString, page);
    const QString html = readAll(docsDir() + QLatin1Char('/') + page);
    QVERIFY(!html.isEmpty());
    static const QRegularExpression reference(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""));
    int count = 0;
    for (const QRegularExpressionMatch& m : reference.globalMatch(html)) {
        ++count;
        const QString target = m.captured(2);
        const QUrl url(target);
        QVERIFY2(url.scheme().isEmpty(), qPrintable(page + QStringLiteral(": leaves the docs: ") + target));
        const QString path = url.path();
        QVERIFY2(!path.startsWith(QLatin1Char('/')) && !QDir::cleanPath(path).startsWith(QLatin1String("..")),
            qPrintable(page + QStringLiteral(": leaves the docs: ") + target));
        QString file = page;
        if (!path.isEmpty()) {
            file = QDir::cleanPath(path);
            // Exact letter case: the viewer forgives a wrong case, a copy onto another file system may not.
            const QFileInfo info(docsDir() + QLatin1Char('/') + file);
            QVERIFY2(info.isFile() && QDir(info.path()).entryList(QDir::Files).contains(info.fileName()),
                qPrintable(page + QStringLiteral(": no file ") + target));
        }
        if (url.hasFragment())
            QVERIFY2(anchorsOf(readAll(docsDir() + QLatin1Char('/') + file)).contains(url.fragment()),
                qPrintable(page + QStringLiteral(": no anchor ") + target));
    }
    QVERIFY2(count > 0, "a page with no link back to the others");
}

void TestDocs::theOpenerTakesOnlyAPage()
{
    // A Docs command names one of the pages above, never a file name of its own.
    static_assert(!std::is_invocable_v<decltype(openDocs), QString>);
    static_assert(!std::is_invocable_v<decltype(openDocs), const char*>);
    static_assert(!std::is_constructible_v<DocsPageName, const char*>);
    static_assert(std::is_invocable_v<decltype(openDocs), DocsPageName>);
}

QTEST_MAIN(TestDocs)
#include "tst_docs.moc"
