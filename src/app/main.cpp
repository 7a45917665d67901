#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ProgramForms.h"
#include "frame/kit/Form.h"
#include "frame/kit/WindowNames.h"
#include "frame/windows/FrmStart.h"
#include "mapview/database/AirportDatabase.h"

namespace {

// The window platforms asked for: "-platform <name>" (or "--platform") on the command line,
// else QT_QPA_PLATFORM; Qt takes the first of a list ("wayland;xcb") that starts. Their names,
// without options ("offscreen:fontengine=freetype"); none when none is asked for.
QList<QByteArray> chosenPlatforms(int argc, char* argv[])
{
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            chosen = argv[i + 1];
    QList<QByteArray> names;
    for (QByteArray name : chosen.split(';')) {
        if (const qsizetype options = name.indexOf(':'); options >= 0)
            name.truncate(options);
        name = name.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// The program is an X11 program: it finds, raises and types into other programs' windows through
// the X display named by DISPLAY, and its windows go to the same display. Without one Qt would
// end it with an abort; a platform that needs no display (the tests' offscreen) goes without.
bool lacksXDisplay(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const QList<QByteArray> platforms = chosenPlatforms(argc, argv);
    return std::all_of(platforms.cbegin(), platforms.cend(), [](const QByteArray& name) { return name == "xcb"; });
}

} // namespace

int main(int argc, char* argv[])
{
    if (lacksXDisplay(argc, argv)) {
        std::fputs("quenlo needs an X display (X11, or XWayland), and DISPLAY is not set\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenlo"));
    // The program ends when its last window is unloaded, not when its last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastFormGone([] { QCoreApplication::quit(); });

    setUpProgram();

    Forms::load(QString::fromLatin1(WindowNames::FrmStart));
    if (Forms::all().isEmpty())
        return 0;
    // Only the copy that runs may clear what earlier runs left: a refused second copy leaves the
    // temp folder to the copy that holds it.
    if (holdsSingleCopyLock())
        AirportDatabase::removeScratchLeftovers();
    return app.exec();
}
