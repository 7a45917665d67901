// Every caption of every window, as the window shows it when it loads, with the fonts the program
// takes in at start: each character exists in the font its control really gets (a family the
// system lacks must not fall to a symbol font), and the whole caption fits its control (labels,
// buttons, option buttons, check boxes, the items of fixed lists) and stays inside its window.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "authoring/creator/CreatorFixture.h"
#include "support/VisualizerFolder.h"
#include "support/ProgramFolder.h"

#include "app/ProgramForms.h"
#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"

#include <memory>

namespace {

// What a button draws: its caption without the mnemonic marks.
QString drawnText(const QAbstractButton* button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

QString describe(const QWidget* control, const QString& text)
{
    const QFontInfo info(control->font());
    return QStringLiteral("%1 \"%2\" (%3 %4 pt, drawn in %5)")
        .arg(control->objectName(), text, control->font().family())
        .arg(control->font().pointSizeF())
        .arg(info.family());
}

// The characters of the text the control's font has no letter for: all of them when the font
// it really gets is a symbol font (which puts its symbols on the letters' codes).
QString missingCharacters(const QWidget* control, const QString& text)
{
    if (QFontDatabase::writingSystems(QFontInfo(control->font()).family()).contains(QFontDatabase::Symbol))
        return text;
    const QFontMetrics metrics(control->font());
    QString missing;
    for (const QChar c : text)
        if (!c.isSpace() && !metrics.inFont(c) && !missing.contains(c))
            missing += c;
    return missing;
}

// The room a button gives its caption, as its style lays it out.
QRect captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

// The window's inside: within its rounded outline and its one-pixel frame, or its client area.
bool insideWindow(const Form* form, const QWidget* control, const QRect& local)
{
    const QRect rect(control->mapTo(form, local.topLeft()), local.size());
    if (form->hasRoundedOutline()) {
        QPainterPath inside;
        inside.addRoundedRect(QRectF(1, 1, form->width() - 2, form->height() - 2), 9, 9);
        return inside.contains(QRectF(rect));
    }
    return form->rect().contains(rect);
}

class CaptionCheck {
public:
    explicit CaptionCheck(const Form* form)
        : m_form(form)
    {
    }
    QStringList faults;

    void check(const QWidget* control, const QString& text, const QRect& room, int flags)
    {
        if (text.trimmed().isEmpty())
            return;
        if (const QString missing = missingCharacters(control, text); !missing.isEmpty())
            faults << QStringLiteral("%1: no glyph for %2").arg(describe(control, text), missing);
        const QFontMetrics metrics(control->font());
        const QRect need = metrics.boundingRect(room, flags, text);
        if (need.width() > room.width() || need.height() > room.height())
            faults << QStringLiteral("%1 needs %2 x %3 pixels, has %4 x %5")
                          .arg(describe(control, text))
                          .arg(need.width())
                          .arg(need.height())
                          .arg(room.width())
                          .arg(room.height());
        else if (!insideWindow(m_form, control, need))
            faults << QStringLiteral("%1 reaches the edge of its window").arg(describe(control, text));
    }

    void checkLabel(const QLabel* label)
    {
        if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText)
            return;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect room = label->contentsRect();
        room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
        check(label, label->text(), room, flags);
    }

    void checkButton(const QAbstractButton* button)
    {
        const QRect room = captionRoom(button);
        const int flags = qobject_cast<const QPushButton*>(button) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        check(button, drawnText(button), room, flags);
    }

    void checkList(const QListWidget* list)
    {
        const QRect room = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            const int width = QFontMetrics(list->font()).horizontalAdvance(text);
            if (width > room.width() - 4) // the item's own margins
                faults << QStringLiteral("%1 needs %2 pixels, the list has %3")
                              .arg(describe(list, text))
                              .arg(width)
                              .arg(room.width() - 4);
            if (const QString missing = missingCharacters(list, text); !missing.isEmpty())
                faults << QStringLiteral("%1: no glyph for %2").arg(describe(list, text), missing);
        }
    }

    // The closed combo box shows its chosen item in its text field.
    void checkCombo(const QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect room
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i), room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // A small text box of a few lines shows whole lines: a line cut across reads as a fault.
    void checkTextArea(const QPlainTextEdit* box)
    {
        const int spacing = QFontMetrics(box->font()).lineSpacing();
        const int room = box->viewport()->height() - 2 * int(box->document()->documentMargin());
        const int lines = room / spacing;
        const int part = room - lines * spacing;
        if (lines < 4 && part > spacing / 4)
            faults << QStringLiteral("%1 (%2 %3 pt) shows %4 lines and %5 of %6 pixels of one more")
                          .arg(box->objectName(), box->font().family())
                          .arg(box->font().pointSizeF())
                          .arg(lines)
                          .arg(part)
                          .arg(spacing);
    }

private:
    const Form* m_form;
};

// A control the user may see: lying on the window, shown now or later (working controls kept
// beyond its edges, or a pixel in size, are never seen).
bool seen(const Form* form, const QWidget* control)
{
    if (control->width() < 2 || control->height() < 2)
        return false;
    const QRect place(control->mapTo(form, QPoint(0, 0)), control->size());
    return form->rect().intersects(place);
}

// Every fault of every caption the window may show.
QStringList captionFaults(const Form* form)
{
    CaptionCheck check(form);
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        if (!seen(form, control))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            check.checkLabel(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control); button
                 && (qobject_cast<const QPushButton*>(button) || qobject_cast<const QRadioButton*>(button)
                     || qobject_cast<const QCheckBox*>(button)))
            check.checkButton(button);
        else if (const auto* list = qobject_cast<const QListWidget*>(control))
            check.checkList(list);
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            check.checkCombo(combo);
        else if (const auto* box = qobject_cast<const QPlainTextEdit*>(control); box && box->isVisibleTo(form))
            check.checkTextArea(box);
    }
    return check.faults;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fonts the program takes in at start.
        addWindowsFonts();
        registerProgramForms();
    }

    void cleanup()
    {
        Forms::setOnLastFormGone([] {});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : WindowNames::all)
            if (QLatin1String(name) != QLatin1String(WindowNames::FrmStart)) // never shown
                QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyCaptionFits()
    {
        QFETCH(QString, window);
        ProgramFolder folder;
        creatorfixture::writeLists(folder);
        Forms::setOnLastFormGone([] {});
        resetModuleVars();
        Form* form = Forms::show(window);
        QVERIFY2(form, qPrintable(window));
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QStringList faults = captionFaults(form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The visualizer's place lists hold the names of the airport database: the provinces of
    // Canada fit the province list.
    void provincesFit()
    {
        visualizertest::VisualizerFolder folder({ QStringLiteral("CYVR,N49*11.67',W123*11.05',00014") },
            { QStringLiteral("Canada|British Columbia|Vancouver|Vancouver International Airport|CYVR|"),
                QStringLiteral("Canada|Nova Scotia|Halifax|Halifax Stanfield International Airport|CYHZ|"),
                QStringLiteral("Canada|Ontario|Toronto|Toronto Pearson International Airport|CYYZ|") });
        Forms::setOnLastFormGone([] {});
        frmMap1* map = folder.open();
        QVERIFY(QTest::qWaitForWindowExposed(map));
        map->mnuName->trigger();
        const int canada = map->LstCountry->findText(QStringLiteral("Canada"));
        QVERIFY(canada >= 0);
        map->LstCountry->setCurrentIndex(canada);
        emit map->LstCountry->activated(canada);
        QVERIFY(map->LstState->findText(QStringLiteral("British Columbia")) >= 0);
        const QStringList faults = captionFaults(map);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
