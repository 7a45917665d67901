// The module variables: each name the windows use is its member of the one copy, and a reset
// gives every member its start value back.
#include <QTest>

#include "frame/kit/ModuleVars.h"

class TestModuleVars : public QObject {
    Q_OBJECT
private slots:
    void theNamesAreTheMembersOfTheOneCopy()
    {
        MsgText = QStringLiteral("left over");
        TopOffset = 300;
        WorkAreaLeft = 2.5f;
        PlanFiled = true;
        OSVersionCode = 50;
        QCOMPARE(moduleVars.MsgText, QStringLiteral("left over"));
        QCOMPARE(moduleVars.TopOffset, qint16(300));
        QCOMPARE(moduleVars.WorkAreaLeft, 2.5f);
        QVERIFY(moduleVars.PlanFiled);
        QCOMPARE(moduleVars.OSVersionCode, 50);
        resetModuleVars();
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
        // A no-comment note of one case's Make must not show in the next case's save dialog.
        NoCommentsNote = QStringLiteral("True");
        OSVersionCode = 50;
        OSName = QStringLiteral("Windows XP");
        QVERIFY(moduleVars != ModuleVars());
        resetModuleVars();
        QVERIFY(moduleVars == ModuleVars());
        QVERIFY(MsgText.isEmpty());
        QCOMPARE(TopOffset, 0);
        QCOMPARE(WorkAreaLeft, 0.0f);
        QVERIFY(!PlanFiled);
        QVERIFY(NoCommentsNote.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestModuleVars)
#include "tst_ModuleVars.moc"
