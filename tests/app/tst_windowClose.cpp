// A close from outside the program, as the platform delivers the window manager's close box or
// Alt+F4 (a spontaneous close of the window), on every kind of window: a window without Close in
// its system menu refuses it and keeps the user's work, the others close as their own close says.
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "authoring/creator/CreatorFixture.h"
#include "support/ProgramFolder.h"
#include "support/WindowCloses.h"

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"

using namespace testsupport;

namespace {

// The close the platform hands the window when its frame is closed: a close event sent to the
// window rather than to the widget, which the widget receives as a spontaneous close.
void closeFromOutside(Form* form)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(form->windowHandle(), &close);
    QCoreApplication::processEvents();
}

} // namespace

class TestWindowClose : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    bool m_programEnded = false;

private slots:
    void initTestCase() { registerProgramForms(); }

    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        // The creator and the visualizer leave at once without an airport list.
        creatorfixture::writeLists(*m_folder);
        m_programEnded = false;
        Forms::setOnLastFormGone([this] { m_programEnded = true; });
        resetModuleVars();
    }

    void cleanup()
    {
        Forms::setOnLastFormGone([] {});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
    }

    void closeFromTheFrame_data() { addWindowCloseRows(); }
    void closeFromTheFrame()
    {
        QFETCH(QString, window);
        QFETCH(OnClose, onClose);
        Form* form = showBesideBystander(window);
        QVERIFY2(form && form->windowHandle(), qPrintable(window));
        QPointer<Form> guard(form);
        QWidget* work = onClose == OnClose::Refused ? typeWork(form) : nullptr;
        QVERIFY(Forms::loaded(window) == form && form->isVisible());

        closeFromOutside(form);

        switch (onClose) {
        case OnClose::Refused:
            QVERIFY2(guard && Forms::loaded(window) == form && form->isVisible(), "the close was not refused");
            QVERIFY(Forms::isLoaded(kBystander));
            QVERIFY(!m_programEnded);
            if (work)
                QCOMPARE(workIn(work), QStringLiteral("KSEA"));
            // The program's own unload still closes it.
            QVERIFY(Forms::unload(window));
            QVERIFY(!Forms::isLoaded(window));
            break;
        case OnClose::ClosesWindow:
            QTRY_VERIFY(!Forms::isLoaded(window));
            QVERIFY(Forms::isLoaded(kBystander));
            QVERIFY(!m_programEnded);
            break;
        case OnClose::EndsProgram:
            QTRY_VERIFY(Forms::all().isEmpty());
            QTRY_VERIFY(m_programEnded);
            break;
        }
    }
};

QTEST_MAIN(TestWindowClose)
#include "tst_windowClose.moc"
