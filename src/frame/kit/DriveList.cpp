/*
 * Fills a combo box with drive roots and selects the one that holds a path. A changed selection
 * emits Change, except while Refresh and showDriveOf block signals around their own changes.
 */
#include "frame/kit/DriveList.h"

#include <QDir>
#include <QSignalBlocker>

#include "platform/System.h"

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    Refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

void DriveList::Refresh()
{
    const QSignalBlocker block(this);
    const QString current = currentText();
    clear();
    QStringList roots = platform::driveRoots();
    if (!roots.contains(QStringLiteral("/")))
        roots.prepend(QStringLiteral("/"));
    addItems(roots);
    const int index = findText(current);
    setCurrentIndex(index >= 0 ? index : 0);
}

// With roots "/", "/mnt" and "/mnt/usb", the path "/mnt/usb/x" gives "/mnt/usb"; the added slash
// keeps "/mnt/usb2" from matching it.
QString DriveList::driveOf(const QStringList& roots, const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        const QString r = QDir::cleanPath(root);
        const bool under = r == QLatin1String("/") || clean == r || clean.startsWith(r + QLatin1Char('/'));
        // Keeps the root as the list spells it, so that findText in showDriveOf can match it.
        if (under && r.size() > best.size())
            best = root;
    }
    return best;
}

void DriveList::showDriveOf(const QString& path)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots.append(itemText(i));
    const QSignalBlocker block(this);
    setCurrentIndex(findText(driveOf(roots, path)));
}
