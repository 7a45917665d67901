// The pages of the docs as they are shipped: every page there, every link and picture of every
// page found inside the docs folder, and every page a Docs command opens one of the pages.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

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
    void docsCommandsOpenShippedPages();
};

void TestDocs::everyPageThere()
{
    for (const char* page : DocsPages::all)
        QVERIFY2(QFileInfo(docsDir() + QLatin1Char('/') + QLatin1String(page)).isFile(), page);
    for (const DocsEntry& entry : docsEntries)
        QVERIFY2(DocsPages::all.end()
                != std::find_if(DocsPages::all.begin(), DocsPages::all.end(),
                    [&](const char* page) { return qstrcmp(page, entry.page) == 0; }),
            entry.page);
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

void TestDocs::docsCommandsOpenShippedPages()
{
    // Every call of the one opener and every page set by hand, in every source file.
    static const QRegularExpression call(QStringLiteral("(?:\\bopenDocs\\s*\\(|\\bDocsPage\\s*=)\\s*([^;]*);"));
    static const QRegularExpression literal(QStringLiteral("\"([^\"]+\\.html)\""));
    static const QRegularExpression constant(QStringLiteral("DocsPages::(\\w+)"));
    QHash<QString, QString> constants;
    const QString header = readAll(QStringLiteral(QUENLO_SOURCE_DIR "/src/frame/windows/Docs.h"));
    static const QRegularExpression definition(QStringLiteral("inline constexpr char (\\w+)\\[\\] = \"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : definition.globalMatch(header))
        constants.insert(m.captured(1), m.captured(2));
    QCOMPARE(constants.size(), int(DocsPages::all.size()));

    const QStringList shipped = htmlFiles();
    int openers = 0;
    QDirIterator it(QStringLiteral(QUENLO_SOURCE_DIR "/src"), { QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        for (const QRegularExpressionMatch& m : call.globalMatch(readAll(source))) {
            const QString argument = m.captured(1);
            QString page;
            if (const QRegularExpressionMatch l = literal.match(argument); l.hasMatch())
                page = l.captured(1);
            else if (const QRegularExpressionMatch c = constant.match(argument); c.hasMatch())
                page = constants.value(c.captured(1));
            else
                continue; // the opener itself, passing its argument on
            ++openers;
            QVERIFY2(shipped.contains(page),
                qPrintable(QFileInfo(source).fileName() + QStringLiteral(" opens a page not shipped: ") + argument));
        }
    }
    QVERIFY2(openers >= 4, "the Docs commands were not found in the sources");
}

QTEST_MAIN(TestDocs)
#include "tst_docs.moc"
