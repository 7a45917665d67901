#pragma once
// A drive list as the Windows drive list control shows it: the roots of the drives,
// "/" first. Choosing another drive emits Change.

#include <QComboBox>
#include <QString>

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString Drive() const { return currentText(); }
    // Shows the drive that holds a path, without emitting Change.
    void showDriveOf(const QString& path);
    // The root, of those given, that holds a path: the longest one it lies under.
    static QString driveOf(const QStringList& roots, const QString& path);
    // Reads the drives again.
    void Refresh();

signals:
    void Change();
};
