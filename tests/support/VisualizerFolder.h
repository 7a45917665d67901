#pragma once
// A program folder for the visualizer in a QTemporaryDir: TXT_MyPlans\Airports.txt, the
// airport database QL.ql made from records, the window registry with the frame's notices and
// stubs for the windows the visualizer opens, and the visualizer loaded through both loaders.
#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include "frame/kit/Form.h"
#include "frame/windows/FrameForms.h"
#include "frame/kit/ModuleVars.h"
#include "frame/kit/WindowNames.h"
#include "mapview/MapviewForms.h"
#include "mapview/database/ZipArchive.h"
#include "mapview/visualizer/frmMap1.h"
#include "platform/TextFile.h"
#include "support/CurrentFolder.h"
#include "support/ProgramState.h"
#include "support/StandInForm.h"

namespace visualizertest {

inline void registerWindows()
{
    registerFrameForms();
    registerMapviewForms();
    registerStandIns({ WindowNames::frmSG, WindowNames::frmBrowser }, StandInFor::Unregistered);
}

// The folder is the current folder while the object lives.
class VisualizerFolder {
public:
    VisualizerFolder(const QStringList& airportLines, const QStringList& records)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("TXT_MyPlans"));
        platform::writeLines(m_dir.filePath(QStringLiteral("TXT_MyPlans/Airports.txt")), airportLines);
        if (!records.isEmpty()) {
            const QString member = m_dir.filePath(QStringLiteral("o.oco"));
            platform::writeLines(member, records);
            ZipArchiver::write(m_dir.filePath(QStringLiteral("QL.ql")), member);
            QFile::remove(member);
        }
    }
    ~VisualizerFolder()
    {
        Forms::unloadAll();
        flushPendingDeletes();
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }

    // The visualizer shown and through both loaders.
    frmMap1* open()
    {
        auto* window = static_cast<frmMap1*>(Forms::show(QString::fromLatin1(WindowNames::frmMap1)));
        window->Timer1_Timer();
        window->TmrLoad2_Timer();
        return window;
    }

private:
    TemporaryCurrentFolder m_dir;
};

} // namespace visualizertest
