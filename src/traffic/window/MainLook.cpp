#include "traffic/window/MainLook.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "traffic/window/MenuIcons.h"
#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"
#include "frame/kit/VbColour.h"

MainLook buildMainLook(QWidget* window, const std::array<const char*, 6>& menuNames)
{
    MainLook look;
    window->setWindowTitle(QStringLiteral("quenlo"));
    if (auto* form = qobject_cast<Form*>(window))
        form->setWindowFrame(WindowFrames::fixedWithMinimise);
    window->resize(twipsToPixels(9015), twipsToPixels(6720));
    window->setFixedSize(window->size());
    window->setFont(tahoma(8));

    look.menuBar = makeMenuBar(window);
    look.client = new QWidget(window);

    static const std::array<const char*, 6> captions { "  &Command  ", "  &Text Plans  ", "  &Groups  ",
        "  A&vailable Plans  ", "  &Tools  ", "  &Docs  " };
    for (size_t i = 0; i < captions.size(); ++i) {
        look.menus[i] = look.menuBar->addMenu(QString::fromLatin1(captions[i]));
        look.menus[i]->setObjectName(QString::fromLatin1(menuNames[i]));
    }
    placeMenuBar(window, look.menuBar, look.client);

    constexpr quint32 grey = 0x6C676D;
    look.Label1 = makeLabel(look.client, "Label1", { 3000, 3300, 1700, 500 }, QStringLiteral("quen"),
        { .font = tahoma(15.75, false, true), .fore = grey, .alignment = Qt::AlignRight | Qt::AlignVCenter });
    look.Label2 = makeLabel(look.client, "Label2", { 4700, 3300, 800, 500 }, QStringLiteral("lo"),
        { .font = tahoma(15.75, false, true), .fore = grey });
    look.Label3 = makeLabel(look.client, "Label3", { 5500, 3450, 400, 250 }, QStringLiteral("by"), { .fore = grey });
    look.Image1 = makeLabel(look.client, "Image1", { 5900, 3400, 360, 360 });
    look.Image1->setPixmap(mainMenuIcons().icon(menuIcon::FlyNow).pixmap(16, 16));
    return look;
}

void paintMainBackground(QWidget* window)
{
    QPainter painter(window);
    QLinearGradient gradient(0, 0, 0, window->height());
    const QColor back = vbColour(colours::MainBack);
    gradient.setColorAt(0, back.lighter(125));
    gradient.setColorAt(1, back);
    painter.fillRect(window->rect(), gradient);
}
