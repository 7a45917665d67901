/*
 * Checks ControlArray, which keeps a set of like controls under one name, with the template at
 * index 0 and further ones copied from it by load. A table of rows sets one property on a template
 * of some widget kind and compares it on the copy, with helpers that turn the kind into the
 * matching widget and array type. The other tests cover when the template is read, shared models,
 * loading and unloading, iteration order, and the errors for a wrong index. No window is shown, so
 * the state of the widgets is read directly from them.
 */
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

#include <memory>

#include "frame/kit/ControlArray.h"

namespace {

// Label and Picture are both a QLabel; they are kept apart only so that the rows read clearly.
enum Kind { Label, Picture, TextBox, Button, Option, Check, Frame, List, Combo };

// Has to build the same type for a kind as loadFromTemplate casts to; a new kind needs a case in
// both.
QWidget* makeControl(Kind kind, QWidget* parent)
{
    switch (kind) {
    case Label:
    case Picture:
        return new QLabel(parent);
    case TextBox:
        return new QLineEdit(parent);
    case Button:
        return new QPushButton(parent);
    case Option:
        return new QRadioButton(parent);
    case Check:
        return new QCheckBox(parent);
    case Frame:
        return new QGroupBox(parent);
    case List:
        return new QListWidget(parent);
    case Combo:
        return new QComboBox(parent);
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Wraps the template in an array of its own type and loads index 1. The array is handed out
// through a shared_ptr<void>, which still destroys it as the right type, so the caller can hold it
// without naming T. The cast is unchecked: templ must really be a T.
template <class T> QWidget* loadCopy(QWidget* templ, std::shared_ptr<void>& keep)
{
    auto array = std::make_shared<ControlArray<T>>(QStringLiteral("Ctl"), static_cast<T*>(templ));
    keep = array;
    return array->load(1);
}

// Loads index 1 through a set of the control's own type, so the type's own copy is used.
QWidget* loadFromTemplate(Kind kind, QWidget* templ, std::shared_ptr<void>& keep)
{
    switch (kind) {
    case Label:
    case Picture:
        return loadCopy<QLabel>(templ, keep);
    case TextBox:
        return loadCopy<QLineEdit>(templ, keep);
    case Button:
        return loadCopy<QPushButton>(templ, keep);
    case Option:
        return loadCopy<QRadioButton>(templ, keep);
    case Check:
        return loadCopy<QCheckBox>(templ, keep);
    case Frame:
        return loadCopy<QGroupBox>(templ, keep);
    case List:
        return loadCopy<QListWidget>(templ, keep);
    case Combo:
        return loadCopy<QComboBox>(templ, keep);
    }
    return nullptr;
}

QPixmap redPicture()
{
    QPixmap picture(8, 6);
    picture.fill(Qt::red);
    return picture;
}

} // namespace

// Lets a Kind be stored in a QVariant and so be a column of the test table.
Q_DECLARE_METATYPE(Kind)

class TestControlArray : public QObject {
    Q_OBJECT
private slots:
    void loadCopiesTheTemplate_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        QFont bold(QStringLiteral("Tahoma"), 12);
        bold.setBold(true);
        QPalette blue;
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        const QRect place(10, 20, 97, 21);
        // Without an expected value the copy must equal the template. An invalid QVariant marks
        // that case, so false can still be given as a real expectation, as the row for the
        // unchosen option does.
        auto row = [](const char* name, Kind kind, const char* property, const QVariant& value,
                       const QVariant& expected = QVariant()) {
            QTest::newRow(name) << kind << QByteArray(property) << value << (expected.isValid() ? expected : value);
        };
        row("label place and size", Label, "geometry", place);
        row("label caption", Label, "text", QStringLiteral("KSEA"));
        row("label font", Label, "font", bold);
        row("label colour", Label, "palette", blue);
        // Wrapped as Qt::Alignment so that the variant has the property's own type when it is
        // compared.
        row("label alignment", Label, "alignment",
            QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)));
        row("label word wrap", Label, "wordWrap", true);
        row("label disabled", Label, "enabled", false);
        row("label tip", Label, "toolTip", QStringLiteral("departure airport"));
        row("picture", Picture, "pixmap", redPicture());
        row("text box text", TextBox, "text", QStringLiteral("0800"));
        row("text box length", TextBox, "maxLength", 4);
        row("text box locked", TextBox, "readOnly", true);
        row("text box place", TextBox, "geometry", place);
        row("button caption", Button, "text", QStringLiteral("Return"));
        row("button font", Button, "font", bold);
        row("button flat", Button, "flat", true);
        row("option caption", Option, "text", QStringLiteral("IFR"));
        // A chosen template must keep its choice: the copy starts unchosen.
        row("option starts unchosen", Option, "checked", true, false);
        row("check box caption", Check, "text", QStringLiteral("Every day"));
        row("check box value", Check, "checked", true);
        row("frame caption", Frame, "title", QStringLiteral("Leg 2"));
        row("frame place", Frame, "geometry", place);
        row("list selection", List, "selectionMode", QVariant::fromValue(QAbstractItemView::MultiSelection));
        row("list sorted", List, "sortingEnabled", true);
        row("combo editable", Combo, "editable", true);
        row("combo visible items", Combo, "maxVisibleItems", 20);
    }

    // Sets one property, loads a copy and reads the same property back from it, so a new property
    // needs only a row in the table.
    void loadCopiesTheTemplate()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);

        QWidget window;
        QWidget* templ = makeControl(kind, &window);
        // setProperty returns false for a name the widget does not declare, so a misspelt row
        // fails here instead of comparing two empty values.
        QVERIFY(templ->setProperty(property.constData(), value));
        // Declared after the window, so the array is destroyed while the window's controls still
        // exist.
        std::shared_ptr<void> array;
        QWidget* copy = loadFromTemplate(kind, templ, array);

        const QVariant got = copy->property(property.constData());
        // QPixmap has no comparison of its own, so the pixels are compared as images. Of a palette
        // only the role that the row has set is compared.
        if (property == "pixmap")
            QCOMPARE(got.value<QPixmap>().toImage(), expected.value<QPixmap>().toImage());
        else if (property == "palette")
            QCOMPARE(got.value<QPalette>().color(QPalette::WindowText),
                expected.value<QPalette>().color(QPalette::WindowText));
        else
            QCOMPARE(got, expected);
        // Whatever the row, the copy joins the template's parent, hidden, under the set's name.
        QCOMPARE(copy->parentWidget(), &window);
        QVERIFY(copy->isHidden());
        QCOMPARE(copy->objectName(), QStringLiteral("Ctl(1)"));
        QCOMPARE(templ->objectName(), QStringLiteral("Ctl(0)"));
        // Radio buttons with one parent exclude each other, so a copy that was checked, even for a
        // moment, would have cleared the template.
        if (kind == Option && property == "checked")
            QCOMPARE(templ->property("checked"), value);
    }

    // Each load reads the template at that moment: index 1 keeps "first", while index 2, loaded
    // after the change, gets "second" and the new geometry. Later changes to the template do not
    // reach copies already made.
    void loadTakesTheTemplateAsItIsNow()
    {
        QWidget window;
        auto* frame = new QGroupBox(&window);
        auto* templ = new QLabel(QStringLiteral("first"), frame);
        ControlArray<QLabel> labels(QStringLiteral("Label5"), templ);
        QVERIFY(templ->isHidden());
        QCOMPARE(labels[1 - 1].text(), QStringLiteral("first"));

        labels.load(1);
        templ->setText(QStringLiteral("second"));
        templ->setGeometry(5, 6, 70, 80);
        labels.load(2);
        QCOMPARE(labels[1].text(), QStringLiteral("first"));
        QCOMPARE(labels[2].text(), QStringLiteral("second"));
        QCOMPARE(labels[2].geometry(), QRect(5, 6, 70, 80));
        // A control in a frame is loaded into that frame.
        QCOMPARE(labels[2].parentWidget(), frame);
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("Label5(2)")), &labels[2]);
    }

    // A model set from outside is shared by the copy, so both lists show the same rows. The items
    // of a combo live in a model of its own, so its copy starts with a different, empty one.
    void listsShareTheWindowsModel()
    {
        QWidget window;
        QStringListModel airports({ QStringLiteral("KSEA"), QStringLiteral("EGLL") });
        auto* templ = new QListView(&window);
        templ->setModel(&airports);
        ControlArray<QListView> lists(QStringLiteral("List1"), templ);
        QCOMPARE(lists.load(1)->model(), &airports);

        auto* combo = new QComboBox(&window);
        combo->addItem(QStringLiteral("own item"));
        ControlArray<QComboBox> combos(QStringLiteral("Combo1"), combo);
        // The combo's own items stay its own.
        QComboBox* copy = combos.load(1);
        QVERIFY(copy->model() != combo->model());
        QCOMPARE(copy->count(), 0);
    }

    void unloadAndIteration()
    {
        QWidget window;
        ControlArray<QLineEdit> texts(QStringLiteral("Text1"), new QLineEdit(&window));
        QList<int> announced;
        texts.setOnLoaded([&](int index, QLineEdit*) { announced.append(index); });
        // Setting the handler already announces the template at index 0, so code that wires up
        // controls there need not treat it apart.
        QCOMPARE(announced, QList<int>({ 0 }));

        // Loaded out of order on purpose: the handler hears 3, 1, 2 as they come, while indexes()
        // and iteration go in ascending order, so the last index is 3 and not 2.
        for (int i : { 3, 1, 2 })
            texts.load(i);
        QCOMPARE(announced, QList<int>({ 0, 3, 1, 2 }));
        QCOMPARE(texts.count(), 4);
        QCOMPARE(texts.indexes().back(), 3);

        // A QPointer turns null when its widget is destroyed, which shows when the deletion really
        // happens.
        QPointer<QLineEdit> second = &texts[2];
        // Unloading takes the control out of the set and hides it at once, but destroys it only
        // when the deferred deletion is delivered.
        texts.unload(2);
        QVERIFY(!texts.isLoaded(2));
        QVERIFY(second->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second.isNull());

        QList<int> seen;
        for (auto [index, control] : texts) {
            seen.append(index);
            QCOMPARE(texts.indexOf(control), index);
        }
        // Index 2 leaves a gap; the others keep their numbers, so count() is 3 while the last
        // index is still 3. Loops must not run from 0 to count() once something has been unloaded.
        QCOMPARE(seen, QList<int>({ 0, 1, 3 }));
        QCOMPARE(texts.indexes().back(), 3);
        QCOMPARE(texts.count(), 3);

        // An unloaded index may be loaded again, fresh from the template.
        texts.load(2);
        QVERIFY(texts.isLoaded(2));
        // The template stays: index 0 is the one control unloadAll leaves.
        texts.unloadAll();
        QCOMPARE(texts.indexes(), std::vector<int>({ 0 }));
        // A widget that is not in the set gives -1 instead of an error.
        QCOMPARE(texts.indexOf(&window), -1);
    }

    // The click handler runs inside the button's own signal, so destroying the button right in
    // unload would leave both the handler and the emitting code with a dead object. Hence the
    // deferred deletion.
    void aControlMayUnloadItselfFromItsHandler()
    {
        QWidget window;
        ControlArray<QPushButton> buttons(QStringLiteral("Command1"), new QPushButton(&window));
        QPushButton* button = buttons.load(1);
        QObject::connect(button, &QPushButton::clicked, button, [&] {
            buttons.unload(buttons.indexOf(button));
            button->setText(QStringLiteral("still alive")); // the handler goes on with its control
        });
        button->show();
        button->click();
        QVERIFY(!buttons.isLoaded(1));
    }

    // When a control is deleted by someone else its entry no longer counts: isLoaded, count() and
    // at() all treat the index as empty.
    void aControlDestroyedFromOutsideIsNotLoaded()
    {
        QWidget window;
        ControlArray<QLabel> labels(QStringLiteral("Label1"), new QLabel(&window));
        delete labels.load(1);
        QVERIFY(!labels.isLoaded(1));
        QCOMPARE(labels.count(), 1);
        QVERIFY_THROWS_EXCEPTION(ControlIndexError, labels.at(1));
    }

    // The indexes refer to the set built in indexErrors: 0 is the template, 1 an adopted control,
    // 2 a loaded one, and 4 is free.
    void indexErrors_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("index");
        QTest::newRow("reading an index not loaded") << "at" << 4;
        QTest::newRow("reading a negative index") << "at" << -1;
        QTest::newRow("unloading an index not loaded") << "unload" << 4;
        QTest::newRow("unloading the template") << "unload" << 0;
        // Only what load made can be unloaded; an adopted control is refused just like the
        // template.
        QTest::newRow("unloading a control built with the window") << "unload" << 1;
        QTest::newRow("loading an index already loaded") << "load" << 2;
        QTest::newRow("loading over a built-in control") << "load" << 1;
        QTest::newRow("loading a negative index") << "load" << -3;
        QTest::newRow("adopting at a loaded index") << "adopt" << 2;
    }

    void indexErrors()
    {
        QFETCH(QString, action);
        QFETCH(int, index);
        QWidget window;
        ControlArray<QLabel> labels(QStringLiteral("Label7"), new QLabel(&window));
        // The label belongs to the window as its parent, and adopting it only gives it an index.
        labels.adopt(1, new QLabel(&window));
        labels.load(2);
        try {
            if (action == QLatin1String("at"))
                labels.at(index);
            else if (action == QLatin1String("unload"))
                labels.unload(index);
            else if (action == QLatin1String("load"))
                labels.load(index);
            else
                labels.adopt(index, new QLabel(&window));
            // Reached only when the call did not throw.
            QFAIL("no error");
        } catch (const std::out_of_range& error) {
            // Caught as std::out_of_range and then cast, which shows that callers may catch either
            // type.
            const auto* indexError = dynamic_cast<const ControlIndexError*>(&error);
            QVERIFY(indexError);
            QCOMPARE(indexError->index(), index);
            // The message names the control as the window knows it.
            QVERIFY2(QString::fromStdString(error.what()).startsWith(QStringLiteral("Label7(%1): ").arg(index)),
                error.what());
        }
        // Nothing changed.
        QCOMPARE(labels.indexes(), std::vector<int>({ 0, 1, 2 }));
    }
};

QTEST_MAIN(TestControlArray)
#include "tst_ControlArray.moc"
