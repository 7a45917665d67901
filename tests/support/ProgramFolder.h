#pragma once
// A program folder for a test: settings, group list, text plans folder, traffic folder and a
// simulator folder (with Scenery\World\scenery\demcat19.bgl and an fs9.exe), in a temporary
// folder that is the current folder while the object lives.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "support/CurrentFolder.h"
#include "support/FileBytes.h"

class ProgramFolder {
public:
    struct Options {
        QStringList groups;
        bool writeGroups = true;
        bool writeSettings = true;
        QString xpStyle = QStringLiteral("False"); // line 8; empty string gives a 7-line file
    };

    ProgramFolder()
        : ProgramFolder(Options())
    {
    }
    explicit ProgramFolder(const Options& options)
    {
        m_root = QDir(m_folder.path()).canonicalPath();
        QDir root(m_root);
        root.mkpath(QStringLiteral("TXT_MyPlans"));
        root.mkpath(QStringLiteral("BGL_Traffic"));
        root.mkpath(QStringLiteral("FS9/Scenery/World/scenery"));
        write(QStringLiteral("FS9/Scenery/World/scenery/demcat19.bgl"), QByteArray("demcat"));
        write(QStringLiteral("FS9/fs9.exe"), QByteArray("fs9"));
        if (options.writeSettings)
            writeSettings(settingsLines(options.xpStyle));
        if (options.writeGroups)
            writeGroups(options.groups);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    const QString& root() const { return m_root; }
    QString path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    QString plans() const { return path(QStringLiteral("TXT_MyPlans")); }
    QString traffic() const { return path(QStringLiteral("BGL_Traffic")); }
    QString sim() const { return path(QStringLiteral("FS9")); }
    QString scenery() const { return path(QStringLiteral("FS9/Scenery/World/scenery")); }
    QString simExe() const { return path(QStringLiteral("FS9/fs9.exe")); }

    // The settings lines of this folder: internal editor, simulator folder and executable,
    // text plans folder, traffic folder, delay 2, sound off, and line 8 unless it is empty.
    QStringList settingsLines(const QString& xpStyle = QStringLiteral("False")) const
    {
        QStringList lines { QStringLiteral("Internal Editor"), sim(), simExe(), plans(), traffic(), QStringLiteral("2"),
            QStringLiteral("0") };
        if (!xpStyle.isEmpty())
            lines << xpStyle;
        return lines;
    }
    void writeSettings(const QStringList& lines) const { writeLines(QStringLiteral("QL_Settings.cfg"), lines); }
    // The settings of this folder with an outside editor: `editor`, or else an empty editor.exe
    // made in the folder (for runs whose start the fake launcher takes). Returns its path.
    QString useOutsideEditor(const QString& editor = QString()) const
    {
        QStringList lines = settingsLines();
        lines[0] = editor.isEmpty() ? path(QStringLiteral("editor.exe")) : editor;
        writeSettings(lines);
        if (editor.isEmpty())
            write(QStringLiteral("editor.exe"), QByteArray());
        return lines[0];
    }
    void writeGroups(const QStringList& groups) const { writeLines(QStringLiteral("QL_Mygroups.cfg"), groups); }

    // Writes a file under the program folder (folders made as needed).
    bool write(const QString& relative, const QByteArray& content) const
    {
        return testsupport::writeBytes(path(relative), content);
    }
    // Each line followed by CR LF.
    bool writeLines(const QString& relative, const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toLatin1() + "\r\n";
        return write(relative, bytes);
    }
    QByteArray read(const QString& relative) const { return testsupport::readBytes(path(relative)); }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    // Shortcuts for the folders' files.
    bool addPlan(const QString& name, const QByteArray& content = QByteArray("plan\r\n")) const
    {
        return write(QStringLiteral("TXT_MyPlans/") + name, content);
    }
    bool addTraffic(const QString& name) const { return write(QStringLiteral("BGL_Traffic/") + name, "bgl"); }
    bool addFiled(const QString& group) const
    {
        return write(QStringLiteral("FS9/Scenery/World/scenery/Quenlo") + group + QStringLiteral(".bgl"), "bgl")
            && write(QStringLiteral("FS9/Scenery/World/scenery/Quenlo") + group + QStringLiteral(".txt"), "info");
    }

private:
    TemporaryCurrentFolder m_folder;
    QString m_root;
};
