#include <QApplication>

#include "authoring/AuthoringForms.h"
#include "authoring/merger/MergerForms.h"
#include "frame/Form.h"
#include "frame/FrameForms.h"
#include "frame/WindowNames.h"
#include "mapview/MapviewForms.h"
#include "traffic/TrafficForms.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenlo"));
    // The program ends when its last window is unloaded, not when its last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastFormGone([] { QCoreApplication::quit(); });

    registerFrameForms();
    registerTrafficForms();
    registerMapviewForms();
    registerAuthoringForms();
    registerMergerFinderForms();

    Forms::load(QString::fromLatin1(WindowNames::FrmStart));
    if (Forms::all().isEmpty())
        return 0;
    return app.exec();
}
