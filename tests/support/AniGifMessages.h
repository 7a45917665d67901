#pragma once
// The message boxes of the animated-image loader, as the user sees them: shown without waiting,
// named "AniGifMessage".

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace testsupport {

// The texts of the loader's boxes now shown; each box read is closed (and so deleted).
inline QStringList takeShownAniGifMessages()
{
    QStringList texts;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->objectName() == QLatin1String("AniGifMessage") && box->isVisible()) {
            texts << box->text();
            box->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

} // namespace testsupport
