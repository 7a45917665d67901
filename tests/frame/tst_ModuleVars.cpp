#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "frame/kit/ModuleVars.h"

namespace {

QString sourceText(const char* relative)
{
    QFile file(QStringLiteral(QUENLO_SOURCE_DIR "/") + QString::fromLatin1(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names declared by the header's "inline <type> a = ..., b;" lines.
QStringList declaredNames(const QString& header)
{
    QStringList names;
    static const QRegularExpression declaration(
        QStringLiteral(R"(^inline\s+(?!constexpr)[\w:<>]+\s+([^;]+);)"), QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral(R"(^\s*(\w+))"));
    for (const auto& match : declaration.globalMatch(header)) {
        for (const QString& part : match.captured(1).split(QLatin1Char(','))) {
            const auto found = name.match(part);
            if (found.hasMatch())
                names << found.captured(1);
        }
    }
    return names;
}

} // namespace

class TestModuleVars : public QObject {
    Q_OBJECT
private slots:
    void everyVariableIsReset()
    {
        const QString header = sourceText("src/frame/kit/ModuleVars.h");
        QString reset = sourceText("src/frame/kit/ModuleVars.cpp");
        reset.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
        QVERIFY(!header.isEmpty());
        QVERIFY(!reset.isEmpty());
        const QStringList names = declaredNames(header);
        QVERIFY2(names.size() > 30, qPrintable(names.join(QLatin1Char(' '))));
        for (const QString& n : names) {
            const QRegularExpression assigned(QStringLiteral(R"(\b%1\s*(=|\.clear\(\)))").arg(n));
            QVERIFY2(reset.contains(assigned), qPrintable(n + QStringLiteral(" is not reset by resetModuleVars()")));
        }
    }

    void resetGivesTheStartValues()
    {
        MsgText = QStringLiteral("left over");
        TopOffset = 300;
        WorkAreaLeft = 2.5f;
        ConfirmAnswer = 1;
        OverwriteMode = QStringLiteral("FS9Yes");
        PlanFiled = true;
        XPMenus = 7;
        LegsChanged = true;
        NoCommentsNote = QStringLiteral("True");
        OSVersionCode = 50;
        OSName = QStringLiteral("Windows XP");
        resetModuleVars();
        QVERIFY(MsgText.isEmpty());
        QCOMPARE(TopOffset, 0);
        QCOMPARE(WorkAreaLeft, 0.0f);
        QCOMPARE(ConfirmAnswer, 0);
        QVERIFY(OverwriteMode.isEmpty());
        QVERIFY(!PlanFiled);
        QCOMPARE(XPMenus, 0);
        QVERIFY(!LegsChanged);
        // A no-comment note of one case's Make must not show in the next case's save dialog.
        QVERIFY(NoCommentsNote.isEmpty());
        QCOMPARE(OSVersionCode, 0);
        QVERIFY(OSName.isEmpty());
    }
};

QTEST_MAIN(TestModuleVars)
#include "tst_ModuleVars.moc"
