/*
 * Holds the screen while the main window is rebuilt. frmSG::startReload shows this window, starts
 * TmrRefresh and unloads itself; when the timer fires, a new main window is fetched and shown and
 * this one hides. It repeats the main window's size, menu captions and product name, so the change
 * looks like a short pause. It also outlives each main window, and the filing code keeps in its
 * lists what must survive a reload.
 */
#include "frmRefresh.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "MenuIcons.h"
#include "frmSG.h"
#include "frame/ModuleVars.h"
#include "frame/VbColour.h"

frmRefresh::frmRefresh()
    : Form(QString::fromLatin1(kName))
{
    setWindowTitle(QStringLiteral("quenlo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The same numbers as in frmSG::createWidgets; a change to one window alone would make the
    // picture jump at each reload.
    setSizeTwips(9015, 6720);
    setFixedSize(size());
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    layout->addWidget(client);

    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // Only captions, matching those of the main window: no entries are added to these menus here.
    blank = addMenu("blank", QStringLiteral("  &Command  "));
    blank2 = addMenu("blank2", QStringLiteral("  &Text Plans  "));
    blank4 = addMenu("blank4", QStringLiteral("  &Groups  "));
    blank7 = addMenu("blank7", QStringLiteral("  A&vailable Plans  "));
    blank8 = addMenu("blank8", QStringLiteral("  &Tools  "));
    blank9 = addMenu("blank9", QStringLiteral("  &Docs  "));

    // The same product name as the main window.
    QFont nameFont(QStringLiteral("Tahoma"));
    nameFont.setPointSizeF(15.75);
    nameFont.setItalic(true);
    const QString grey = QStringLiteral("color: %1;").arg(vbColour(0x6C676D).name());
    const auto label = [&](const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, client);
        l->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
        l->setStyleSheet(grey);
        return l;
    };
    // Right-aligned in a box from 3000 to 4700 twips, so the text ends where "lo" begins and the
    // two labels read as one word.
    QLabel* first = label(QStringLiteral("quen"), 3000, 3300, 1700, 500);
    first->setFont(nameFont);
    first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(QStringLiteral("lo"), 4700, 3300, 800, 500)->setFont(nameFont);
    label(QStringLiteral("by"), 5500, 3450, 400, 250);
    label(QString(), 5900, 3400, 360, 360)->setPixmap(mainMenuIcons().icon(19).pixmap(16, 16));

    ctlPopMenu.SetBackColour(colours::MainBack);
    iLsIcons = refreshMenuIcons();

    // The pause between the old main window going and the new one loading, in milliseconds.
    TmrRefresh.setInterval(800);
    connect(&TmrRefresh, &QTimer::timeout, this, &frmRefresh::TmrRefresh_Timer);
}

frmRefresh::~frmRefresh() = default;

void frmRefresh::Form_Load()
{
    centre();
    // XPMenus is set by the main window's readFiles, so both menu bars are drawn in one style.
    ctlPopMenu.SetXPStyle(XPMenus == 1);
    ctlPopMenu.SetImageList(&iLsIcons);
    ctlPopMenu.Attach(menuBar);
    setTopLine(vbColour(colours::White), 15);
}

void frmRefresh::Form_Paint()
{
    centre();
}

void frmRefresh::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget may have
        // only one active painter at a time.
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        const QColor back = vbColour(colours::MainBack);
        gradient.setColorAt(0, back.lighter(125));
        gradient.setColorAt(1, back);
        painter.fillRect(rect(), gradient);
    }
    Form::paintEvent(event);
}

void frmRefresh::TmrRefresh_Timer()
{
    // A QTimer repeats until stopped; stopping it first keeps a slow load from setting off a
    // second one.
    TmrRefresh.stop();
    // The main window's load may hand over to another window (set-up) and end at once.
    if (frmSG* sg = Forms::ref<frmSG>())
        sg->Show();
    Hide();
}
