#include "MapPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/VbColour.h"
#include "mapview/geo/MapScale.h"

MapPicture::MapPicture(QWidget* parent)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(visualizer);
    m_picture = QImage(QStringLiteral(":/visualizer/worldmap.png"))
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(int(mapscale::kWidth), int(mapscale::kHeight));
    if (m_picture.isNull()) {
        m_picture = QImage(int(mapscale::kWidth), int(mapscale::kHeight), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    m_canvas = m_picture;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

QColor MapPicture::penColour() { return vbColour(0x0080FF); }

void MapPicture::clear()
{
    if (!m_drawn)
        return;
    m_canvas = m_picture;
    m_drawn = false;
    update();
}

void MapPicture::drawMark(const QPointF& at, double halfSize, const QColor& colour)
{
    drawMarks({ at }, halfSize, colour);
}

void MapPicture::drawMarks(const QList<QPointF>& points, double halfSize, const QColor& colour)
{
    if (points.isEmpty())
        return;
    QPainter painter(&m_canvas);
    painter.setPen(QPen(colour, 0));
    // Marks stand on whole pixels, the map unit rounded, as the picture box always drew them.
    const int half = qRound(halfSize);
    for (const QPointF& p : points) {
        const QPoint c = p.toPoint();
        if (half < 1) {
            // A dot: both lines of a tiny cross fall on one pixel.
            painter.drawPoint(c);
            continue;
        }
        painter.drawLine(c.x() - half, c.y(), c.x() + half, c.y());
        painter.drawLine(c.x(), c.y() - half, c.x(), c.y() + half);
    }
    m_drawn = true;
    update();
}

void MapPicture::drawBox(const QPointF& a, const QPointF& b, const QColor& colour, bool dotted, bool xorMode)
{
    QPainter painter(&m_canvas);
    if (xorMode)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(colour, 0, dotted ? Qt::DotLine : Qt::SolidLine));
    painter.drawRect(QRectF(a, b).normalized());
    m_drawn = true;
    update();
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_canvas);
}

QPointF MapPicture::toMap(const QPointF& widgetPoint) const
{
    if (width() <= 0 || height() <= 0)
        return widgetPoint;
    return { widgetPoint.x() * mapscale::kWidth / width(), widgetPoint.y() * mapscale::kHeight / height() };
}

void MapPicture::mousePressEvent(QMouseEvent* event) { emit pressed(toMap(event->position()), event->button()); }

void MapPicture::mouseMoveEvent(QMouseEvent* event) { emit moved(toMap(event->position()), event->buttons()); }

void MapPicture::mouseReleaseEvent(QMouseEvent* event) { emit released(toMap(event->position()), event->button()); }
