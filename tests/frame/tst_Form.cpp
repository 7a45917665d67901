/*
 * Checks how forms are loaded, found, refused and deleted through the shared registry Forms. Plain
 * records its loads and the last unload mode in static members, which outlive its windows and
 * which init() resets. Unloading takes a form out of the registry at once, while the object lives
 * on until its deferred delete runs; flushDeletes() forces that.
 */
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "frame/kit/Form.h"
#include "frame/kit/Wait.h"

namespace {

class Plain : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "Plain";
    Plain()
        : Form(QString::fromLatin1(kName))
    {
    }
    void Form_Load() override { ++loads; }
    bool Form_QueryUnload(UnloadMode mode) override
    {
        // Recorded before answering, so a refused unload can be checked too.
        lastMode = int(mode);
        // True refuses the unload and keeps the window.
        return refuse;
    }
    static inline int loads = 0;
    static inline int lastMode = -1;
    static inline bool refuse = false;
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Plain::loads = 0;
        Plain::lastMode = -1;
        // Cleared before unloadAll(), so a refusal left by an earlier test cannot be the form's
        // answer.
        Plain::refuse = false;
        Forms::unloadAll();
        flushDeletes();
    }

    void loadsOnFirstUseOnly()
    {
        Plain* first = Forms::ref<Plain>();
        QCOMPARE(Forms::ref<Plain>(), first);
        QCOMPARE(Plain::loads, 1);
        QVERIFY(Forms::all().contains(first));
    }

    void unloadedWindowLoadsFreshNextTime()
    {
        // The pointer turns null when the object is deleted, without keeping it alive.
        QPointer<Plain> first = Forms::ref<Plain>();
        QVERIFY(Forms::unload(QString::fromLatin1(Plain::kName)));
        QVERIFY(!Forms::get<Plain>());
        flushDeletes();
        QVERIFY(first.isNull());
        Forms::ref<Plain>();
        QCOMPARE(Plain::loads, 2);
    }

    void refusedUnloadKeepsTheWindow()
    {
        Plain* form = Forms::ref<Plain>();
        Plain::refuse = true;
        QVERIFY(!Forms::unload(form, UnloadMode::FormControlMenu));
        QCOMPARE(Plain::lastMode, int(UnloadMode::FormControlMenu));
        QCOMPARE(Forms::get<Plain>(), form);
    }

    void windowUnloadedDuringAWaitLivesUntilTheWaitEnds()
    {
        // A handler waiting in a nested event loop keeps using its window after the wait, even
        // when the window was unloaded meanwhile (the program closed, say).
        QPointer<Plain> form = Forms::ref<Plain>();
        // Fires once an event loop runs, which is inside the wait below.
        QTimer::singleShot(0, [] { Forms::unload(QString::fromLatin1(Plain::kName)); });
        bool unloadedSeen = false;
        {
            WaitScope scope;
            waitUntil([&] {
                unloadedSeen = !Forms::get<Plain>();
                return unloadedSeen;
            });
            waitMs(30); // deferred deletes get their chance inside the nested loop
            QVERIFY(!form.isNull());
        }
        QVERIFY(unloadedSeen);
        // Ending the wait does not delete the window by itself; that takes the flush below.
        QVERIFY(!form.isNull());
        flushDeletes();
        QVERIFY(form.isNull());
    }

    void lastWindowGoneEndsTheProgram()
    {
        int ended = 0;
        Forms::setOnLastFormGone([&] { ++ended; });
        Forms::ref<Plain>();
        Forms::unloadAll();
        QTRY_COMPARE(ended, 1);
        // The callback refers to a local variable, so it is taken out before that goes.
        Forms::setOnLastFormGone({});
    }
};

QTEST_MAIN(TestForm)
#include "tst_Form.moc"
