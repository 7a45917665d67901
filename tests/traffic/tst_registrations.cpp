// The frame's and the traffic manager's windows are registered under their names, and every
// registered name loads a window of that name.

#include <QTest>

#include "MainWindowTest.h"
#include "support/ProgramFolder.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/WindowNames.h"
#include "traffic/TrafficForms.h"

using namespace mainwindowtest;

class TestRegistrations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerFrameForms();
        registerTrafficForms();
    }
    void cleanup() { unloadEverything(); }

    void everyWindowOfTheseLibrariesIsRegistered_data()
    {
        QTest::addColumn<QString>("name");
        namespace n = WindowNames;
        // The docs browser is a window of its own part.
        for (const char* name : { n::FrmStart, n::FrmSplash, n::FrmSetup, n::FrmVersion, n::FrmMsgBox, n::FrmMsgBox2,
                 n::FrmOverwrite, n::frmSG, n::frmRefresh, n::frmInfoView, n::FrmTTsnag, n::FrmNewInput, n::FrmDelBGL,
                 n::FrmDelPlan, n::FrmDelText })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindowOfTheseLibrariesIsRegistered()
    {
        QFETCH(QString, name);
        QVERIFY(Forms::isRegistered(name));
    }

    void aRegisteredNameLoadsItsWindow_data() { everyWindowOfTheseLibrariesIsRegistered_data(); }
    void aRegisteredNameLoadsItsWindow()
    {
        QFETCH(QString, name);
        if (name == QLatin1String(WindowNames::FrmStart))
            QSKIP("the start-up window runs the program's start");
        ProgramFolder folder;
        Forms::setOnLastFormGone([] {});
        Form* form = Forms::load(name);
        QVERIFY(form);
        QCOMPARE(form->formName(), name);
    }
};

QTEST_MAIN(TestRegistrations)
#include "tst_registrations.moc"
