/*
 * Wraps a QTabBar and keeps a key and an item data for each of its tabs in a list of the same
 * order. The bar counts from 0 and the callers from 1, so indexes are shifted on the way in and
 * out. Selection changes reach the window as TabClick; while addTab and removeTab alter the bar,
 * m_changing silences its own signal and they raise TabClick themselves where needed.
 */
#include "TabStrip.h"

#include "frame/kit/Controls.h"
#include "frame/kit/Form.h"

#include <QResizeEvent>
#include <QTabBar>

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setObjectName(QStringLiteral("tabBar"));
    m_bar->setShape(QTabBar::RoundedSouth);
    m_bar->setExpanding(false);
    m_bar->setMovable(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setDrawBase(true);
    m_bar->setElideMode(Qt::ElideNone);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        // The bar reports -1 when no tab is left, and that must not go out as tab 0.
        if (!m_changing && index >= 0)
            emit TabClick(index + 1);
    });
    // A click on the tab already selected changes nothing, yet the user asks for its text.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == m_bar->currentIndex())
            emit TabClick(index + 1);
    });
}

void TabStrip::setImageList(const QList<QIcon>& pictures)
{
    m_pictures = pictures;
}

int TabStrip::addTab(const QString& key, int picture, bool, const QString& caption, int itemData)
{
    const QIcon icon = picture >= 0 && picture < m_pictures.size() ? m_pictures.at(picture) : QIcon();
    // The entry is stored before the bar changes, so a slot of TabClick can already ask for the
    // new tab's key and item data.
    m_tabs.append(Tab { key, itemData });
    int at = 0;
    {
        // The first tab becomes the selected one inside addTab: raised below, once it is whole.
        m_changing = true;
        at = m_bar->addTab(icon, caption);
        m_changing = false;
    }
    // A first tab was selected inside addTab with the signal silenced, so TabClick is raised by
    // hand. For a later tab setCurrentIndex raises it through currentChanged; either way it comes
    // once.
    if (m_bar->currentIndex() == at)
        emit TabClick(at + 1);
    else
        m_bar->setCurrentIndex(at);
    return at + 1;
}

bool TabStrip::removeTab(int index)
{
    if (!valid(index))
        return false;
    // This must be read before the removal, because the bar then selects another tab or renumbers
    // the current one.
    const bool wasSelected = m_bar->currentIndex() == index - 1;
    m_changing = true;
    m_tabs.removeAt(index - 1);
    m_bar->removeTab(index - 1);
    m_changing = false;
    // The tab now selected stands for another text; removing a tab behind it changes nothing.
    if (wasSelected && m_bar->currentIndex() >= 0)
        emit TabClick(m_bar->currentIndex() + 1);
    return true;
}

int TabStrip::count() const
{
    return int(m_tabs.size());
}

int TabStrip::selectedTab() const
{
    return m_bar->currentIndex() + 1;
}

void TabStrip::selectTab(int index)
{
    if (!valid(index))
        return;
    // setCurrentIndex gives no signal for the tab already selected, so the click is raised here.
    if (m_bar->currentIndex() == index - 1)
        emit TabClick(index);
    else
        m_bar->setCurrentIndex(index - 1);
}

int TabStrip::itemData(int index) const
{
    return valid(index) ? m_tabs.at(index - 1).itemData : -1;
}

QString TabStrip::caption(int index) const
{
    return valid(index) ? m_bar->tabText(index - 1) : QString();
}

QString TabStrip::key(int index) const
{
    return valid(index) ? m_tabs.at(index - 1).key : QString();
}

int TabStrip::tabIndexOfKey(const QString& key) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).key == key)
            return i + 1;
    return 0;
}

int TabStrip::tabIndexOfItemData(int itemData) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).itemData == itemData)
            return i + 1;
    return 0;
}

bool TabStrip::moveTwips(int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        return false;
    placeTwips(this, { left, top, width, height });
    return true;
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    emit DrawItem();
    QWidget::paintEvent(event);
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    // The bar follows the strip's width but takes its height from its own size hint, so a taller
    // strip does not stretch the tabs.
    QWidget::resizeEvent(event);
    // The tabs hang from the top of the strip; the strip's own base line runs under them.
    m_bar->setGeometry(0, 0, event->size().width(), m_bar->sizeHint().height());
}
