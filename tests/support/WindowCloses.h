#pragma once
// What a close from outside the program (the window manager's close box, Alt+F4, its menu) does
// to each kind of window, and some work typed into a window to see that it is kept. A window
// without Close in its system menu refuses the close; a window with a close box closes as its
// own close says.

#include <QLineEdit>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"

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

// Loads the bystander, then shows the window.
inline Form* showBesideBystander(const QString& name)
{
    if (!Forms::isRegistered(kBystander))
        Forms::registerForm(kBystander, [] { return new Form(kBystander); });
    Forms::load(kBystander);
    return Forms::show(name);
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

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::OnClose)
