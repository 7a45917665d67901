#pragma once
// What a close from outside the program (the window manager's close box, Alt+F4, its menu) does
// to each kind of window, and some work typed into a window to see that it is kept. A window
// without Close in its system menu refuses the close; a window with a close box closes as its
// own close says.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTest>

#include "authoring/creator/CreatorFixture.h"
#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"
#include "support/ProgramFolder.h"

namespace testsupport {

enum class OnClose { Refused, ClosesWindow, EndsProgram };

// A window that stays loaded beside the one tested, so a close that ends the program can be
// told from one that closes only its window.
inline const QString kBystander = QStringLiteral("TestBystander");

// The rows: the window and what the close does to it.
inline void addWindowCloseRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<OnClose>("onClose");
    namespace W = WindowNames;
    QTest::newRow("main window: ends the program") << QString(W::frmSG) << OnClose::EndsProgram;
    QTest::newRow("set-up window: ends the program") << QString(W::FrmSetup) << OnClose::EndsProgram;
    QTest::newRow("docs: closes them") << QString(W::frmBrowser) << OnClose::ClosesWindow;
    QTest::newRow("filed-plan info: closes it") << QString(W::frmInfoView) << OnClose::ClosesWindow;
    QTest::newRow("plan creator: refused") << QString(W::FrmNewPlan) << OnClose::Refused;
    QTest::newRow("text editor: refused") << QString(W::frmEditor) << OnClose::Refused;
    QTest::newRow("merger: refused") << QString(W::FrmMerge) << OnClose::Refused;
    QTest::newRow("aircraft finder: refused") << QString(W::FrmFinder) << OnClose::Refused;
    QTest::newRow("visualizer: refused") << QString(W::frmMap1) << OnClose::Refused;
    QTest::newRow("airport information: refused") << QString(W::frmICAO) << OnClose::Refused;
    QTest::newRow("borderless dialog: refused") << QString(W::FrmNewInput) << OnClose::Refused;
    QTest::newRow("notice: refused") << QString(W::FrmMsgBox2) << OnClose::Refused;
}

// Some work typed into the window's first text field, to see it is still there.
inline QWidget* typeWork(Form* form)
{
    for (QWidget* field : form->findChildren<QWidget*>()) {
        if (!field->isVisibleTo(form) || !field->isEnabled())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(field); line && !line->isReadOnly()) {
            line->setText(QStringLiteral("KSEA"));
            return line;
        }
        if (auto* text = qobject_cast<QPlainTextEdit*>(field); text && !text->isReadOnly()) {
            text->setPlainText(QStringLiteral("KSEA"));
            return text;
        }
    }
    return nullptr;
}

inline QString workIn(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(field)->toPlainText();
}

// One row: a program folder of its own, the window shown beside the bystander (with some work
// typed into it when the close is to be refused), and the checks of what the close did. Made
// in init() and dropped in cleanup().
class WindowCloseCase {
public:
    WindowCloseCase()
    {
        // The creator and the visualizer leave at once without an airport list.
        creatorfixture::writeLists(m_folder);
        Forms::setOnLastFormGone([this] { m_programEnded = true; });
        resetModuleVars();
    }
    ~WindowCloseCase()
    {
        Forms::setOnLastFormGone([] {});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowCloseCase(const WindowCloseCase&) = delete;
    WindowCloseCase& operator=(const WindowCloseCase&) = delete;

    // Shows the window; `onClose` is what the row's close is to do to it.
    Form* show(const QString& window, OnClose onClose = OnClose::ClosesWindow)
    {
        m_window = window;
        m_onClose = onClose;
        if (!Forms::isRegistered(kBystander))
            Forms::registerForm(kBystander, [] { return new Form(kBystander); });
        Forms::load(kBystander);
        m_form = Forms::show(window);
        m_work = m_form && onClose == OnClose::Refused ? typeWork(m_form) : nullptr;
        return m_form;
    }

    // The window still loaded and shown, the program running.
    void verifyStanding(const char* otherwise) const
    {
        QVERIFY2(m_form && Forms::loaded(m_window) == m_form && m_form->isVisible(),
            qPrintable(QString::fromLatin1(otherwise) + QStringLiteral("; loaded: ") + [] {
                QStringList names;
                for (Form* f : Forms::all())
                    names << f->formName();
                return names.join(QLatin1Char(' '));
            }()));
        QVERIFY(!m_programEnded);
    }

    // What the close from outside did, as the row says; a refused window keeps its work.
    void verifyAfterClose() const
    {
        switch (m_onClose) {
        case OnClose::Refused:
            verifyStanding("the close was not refused");
            if (QTest::currentTestFailed())
                return;
            QVERIFY(Forms::isLoaded(kBystander));
            if (m_work)
                QCOMPARE(workIn(m_work), QStringLiteral("KSEA"));
            break;
        case OnClose::ClosesWindow:
            QTRY_VERIFY(!Forms::isLoaded(m_window));
            QVERIFY(Forms::isLoaded(kBystander));
            QVERIFY(!m_programEnded);
            break;
        case OnClose::EndsProgram:
            QTRY_VERIFY(Forms::all().isEmpty());
            QTRY_VERIFY(m_programEnded);
            break;
        }
    }

    // A refused window: the program's own unload still closes it.
    void verifyUnloadCloses() const
    {
        QVERIFY(Forms::unload(m_window));
        QVERIFY(!Forms::isLoaded(m_window));
    }

private:
    ProgramFolder m_folder;
    bool m_programEnded = false;
    QString m_window;
    OnClose m_onClose = OnClose::Refused;
    QPointer<Form> m_form;
    QWidget* m_work = nullptr;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::OnClose)
