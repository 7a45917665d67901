// A close from outside the program, as the platform delivers the window manager's close box or
// Alt+F4 (a spontaneous close of the window), on every kind of window: a window without Close in
// its system menu refuses it and keeps the user's work, the others close as their own close says.
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "support/WindowCloses.h"

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"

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

    std::unique_ptr<WindowCloseCase> m_case;

private slots:
    void initTestCase() { registerProgramForms(); }
    void init() { m_case = std::make_unique<WindowCloseCase>(); }
    void cleanup() { m_case.reset(); }

    void closeFromTheFrame_data() { addWindowCloseRows(); }
    void closeFromTheFrame()
    {
        QFETCH(QString, window);
        QFETCH(OnClose, onClose);
        Form* form = m_case->show(window, onClose);
        QVERIFY2(form && form->windowHandle(), qPrintable(window));
        m_case->verifyStanding("it went by itself");

        closeFromOutside(form);

        m_case->verifyAfterClose();
        if (onClose == OnClose::Refused && !QTest::currentTestFailed())
            m_case->verifyUnloadCloses();
    }
};

QTEST_MAIN(TestWindowClose)
#include "tst_windowClose.moc"
