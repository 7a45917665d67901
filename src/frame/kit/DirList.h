#pragma once
// A folder list as the Windows folder list control shows it: the chain of the open folder
// (root first) and, under it, the sub-folders of the open folder. A single click only
// highlights an entry; a double click (or Enter) opens it.

#include <QListWidget>
#include <QString>
#include <QStringList>

class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    // The open folder.
    QString Path() const { return m_path; }
    // Opens a folder; false (and nothing changed) when it cannot be listed. Change is emitted
    // when the open folder changes.
    bool setPath(const QString& path);
    // Lists the open folder again.
    void Refresh();

    // The highlighted entry, numbered as the control numbers it: -1 the open folder, -2 its
    // parent and so on up to the root, 0 and up the sub-folders.
    int ListIndex() const;
    void setListIndex(int index);
    // Full path of an entry by that numbering; "" when there is none.
    QString List(int index) const;
    // Number of sub-folders of the open folder.
    int ListCount() const { return int(m_subFolders.size()); }

    // The chain of a folder, root first: "/a/b" -> "/", "/a", "/a/b".
    static QStringList chainOf(const QString& path);
    // A name joined onto a folder without doubling the separator at a root.
    static QString joinName(const QString& folder, const QString& name);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void openRow(int row);

    QString m_path;
    QStringList m_chain;
    QStringList m_subFolders; // names
};
