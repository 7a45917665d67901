#pragma once
// The editor's tab strip: one tab per text, drawn below the text area. A tab keeps a caption, a
// key and an item data (the index of the text it stands for). Tabs are numbered from 1 in the
// order they are shown, as the editor counts them; 0 is no tab.
//
// TabClick is raised whenever a tab becomes the selected one (a click, a tab added, the selected
// tab removed) and when the selected tab is clicked again, so the window always shows the text
// of the selected tab.

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QTabBar;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // The pictures tabs may show, by index from 0.
    void setImageList(const QList<QIcon>& pictures);
    // Adds a tab at the end and selects it. picture -1 shows none. Equal keys are accepted;
    // tabIndexOfKey finds the first. `flag` is kept for the callers' sake and means nothing here.
    int addTab(const QString& key, int picture, bool flag, const QString& caption, int itemData);
    // Removes tab `index` (1 .. count); false when there is no such tab.
    bool removeTab(int index);
    int count() const;
    // The selected tab, 0 when there is none.
    int selectedTab() const;
    void selectTab(int index);
    // Item data, caption and key of tab `index`; -1 or "" when there is no such tab.
    int itemData(int index) const;
    QString caption(int index) const;
    QString key(int index) const;
    int tabIndexOfKey(const QString& key) const;
    // The first tab whose item data is `itemData`, or 0.
    int tabIndexOfItemData(int itemData) const;

    // Moves and sizes the strip in twips; false, and nothing changes, for a negative size.
    bool moveTwips(int left, int top, int width, int height);

signals:
    void TabClick(int index);
    // Raised before the strip draws itself; the strip draws everything on its own.
    void DrawItem();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab {
        QString key;
        int itemData;
    };
    bool valid(int index) const { return index >= 1 && index <= m_tabs.size(); }

    QTabBar* m_bar;
    QList<QIcon> m_pictures;
    QList<Tab> m_tabs;
    bool m_changing = false;
};
