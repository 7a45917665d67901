#pragma once
// A file list as the Windows file list control shows it: the files of one folder whose names
// match a pattern, ignoring case, sorted alphabetically. A click on a file (or moving to it
// with the keys) makes it the chosen file and emits Click.

#include <QListWidget>
#include <QString>
#include <QStringList>

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(const QString& pattern = QStringLiteral("*.*"), QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Lists a folder (an unreadable one lists nothing); the chosen file is cleared.
    void setPath(const QString& path);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    void Refresh();

    // The chosen file's name, "" while none is chosen.
    QString FileName() const;
    int ListIndex() const { return currentRow(); }
    // Chooses an entry as a click does (emits Click); -1 clears the choice.
    void setListIndex(int index);
    int ListCount() const { return count(); }
    QString List(int index) const;

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QString m_pattern;
};
