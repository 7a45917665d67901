#include "traffic/window/MenuIcons.h"

#include <QFile>

// Outside any namespace, as the resource initialiser's declaration needs. The pictures are
// compiled into this static library; this keeps the linker from dropping them.
static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

QIcon pictureOf(const QString& file)
{
    return QIcon(QStringLiteral(":/traffic/icons/") + file);
}

} // namespace

const cImageList& mainMenuIcons()
{
    static const cImageList list = [] {
        initResources();
        cImageList images;
        const QIcon blank = pictureOf(QStringLiteral("blank.png"));
        for (int i = 0; i < kMenuIconCount; ++i) {
            const QString name = QStringLiteral("icon%1.png").arg(i, 2, 10, QLatin1Char('0'));
            images.addImage(QFile::exists(QStringLiteral(":/traffic/icons/") + name) ? pictureOf(name) : blank);
        }
        return images;
    }();
    return list;
}

const cImageList& refreshMenuIcons()
{
    static const cImageList list = [] {
        initResources();
        cImageList images;
        images.addImage(pictureOf(QStringLiteral("blank.png")));
        return images;
    }();
    return list;
}
