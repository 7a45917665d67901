#include <QApplication>

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"
#include "mapview/database/AirportDatabase.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenlo"));
    // The program ends when its last window is unloaded, not when its last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastFormGone([] { QCoreApplication::quit(); });

    setUpProgram();

    Forms::load(QString::fromLatin1(WindowNames::FrmStart));
    if (Forms::all().isEmpty())
        return 0;
    AirportDatabase::removeScratchLeftovers();
    return app.exec();
}
