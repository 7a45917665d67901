#pragma once
// Answers for the question dialogs a test's action asks: one standing answer for every time the
// dialog shows, or one act on it once the caller waits for its answer.

#include <QObject>
#include <QTimer>

#include <functional>

#include "frame/kit/Form.h"

// Answers the dialog of that class with Yes (its Command1) or No (Command2) as soon as it shows;
// counts the questions asked.
template <class Dialog> class DialogAnswerer {
public:
    explicit DialogAnswerer(bool yes)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, yes] {
            Dialog* dialog = Forms::get<Dialog>();
            if (!dialog || !dialog->isVisible())
                return;
            ++asked;
            (yes ? dialog->Command1 : dialog->Command2)->click();
        });
        m_timer.start();
    }
    int asked = 0;

private:
    QTimer m_timer;
};

// Acts on the dialog of that class once the caller waits for its answer (nothing when none is loaded).
template <class Dialog> void whenShown(std::function<void(Dialog*)> act)
{
    QTimer::singleShot(0, [act] {
        if (Dialog* dialog = Forms::get<Dialog>())
            act(dialog);
    });
}
