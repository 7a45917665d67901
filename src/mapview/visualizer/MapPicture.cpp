/*
 * Shows the world map from two images of one size: m_picture, which is never drawn on, and
 * m_canvas, which holds the map with its drawings. The drawing methods paint into m_canvas and
 * report the area to touched, which adds it to m_dirty and asks for a repaint. paintEvent only
 * copies from the canvas, and clear copies the m_dirty part back from m_picture.
 */
#include "MapPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "frame/kit/VbColour.h"
#include "mapview/geo/MapScale.h"

MapPicture::MapPicture(QWidget* parent)
    : QWidget(parent)
{
    // Qt needs this call when a resource is linked in from a static library, and it must come
    // before the image is loaded from it.
    Q_INIT_RESOURCE(visualizer);
    m_picture = QImage(QStringLiteral(":/visualizer/worldmap.png"))
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(int(mapscale::kWidth), int(mapscale::kHeight));
    // Converting and scaling a null image gives a null image again. The white one keeps the canvas
    // at map size, so that painters can still draw on it.
    if (m_picture.isNull()) {
        m_picture = QImage(int(mapscale::kWidth), int(mapscale::kHeight), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    // Both share their pixels until the first drawing; then Qt gives the canvas its own copy and
    // m_picture stays as it was.
    m_canvas = m_picture;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

QColor MapPicture::penColour()
{
    return vbColour(0x0080FF);
}

void MapPicture::clear()
{
    if (!m_drawn)
        return;
    {
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_dirty, m_picture, m_dirty);
    }
    m_drawn = false;
    update(m_dirty);
    m_dirty = QRect();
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
    if (half < 1) {
        // Dots: both lines of a tiny cross fall on one pixel.
        QList<QPoint> dots;
        dots.reserve(points.size());
        for (const QPointF& p : points)
            dots.append(p.toPoint());
        painter.drawPoints(dots.constData(), int(dots.size()));
        QRect bounds;
        for (const QPoint& p : dots)
            bounds = bounds.united(QRect(p, QSize(1, 1)));
        // The dirty area is one rectangle around all the dots, so two dots in opposite corners
        // make the next clear copy the whole span between them.
        touched(bounds);
    } else {
        QList<QLine> lines;
        lines.reserve(points.size() * 2);
        QRect bounds;
        for (const QPointF& p : points) {
            const QPoint c = p.toPoint();
            lines.append(QLine(c.x() - half, c.y(), c.x() + half, c.y()));
            lines.append(QLine(c.x(), c.y() - half, c.x(), c.y() + half));
            // With half 2 and a centre at x 10 the line runs from 8 to 12, five pixels, hence 2 *
            // half + 1.
            bounds = bounds.united(QRect(c.x() - half, c.y() - half, 2 * half + 1, 2 * half + 1));
        }
        painter.drawLines(lines.constData(), int(lines.size()));
        touched(bounds);
    }
    m_drawn = true;
}

void MapPicture::touched(const QRect& area)
{
    // Clipping keeps m_dirty inside the image, so clear copies only pixels that exist in both
    // images.
    const QRect inside = area.intersected(m_canvas.rect());
    m_dirty = m_dirty.united(inside);
    update(inside);
}

void MapPicture::drawBox(const QPointF& a, const QPointF& b, const QColor& colour, bool dotted, bool xorMode)
{
    QPainter painter(&m_canvas);
    if (xorMode)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(colour, 0, dotted ? Qt::DotLine : Qt::SolidLine));
    const QRectF box = QRectF(a, b).normalized();
    painter.drawRect(box);
    m_drawn = true;
    // An outline reaches a pixel past the right and bottom of its rectangle, so the area is
    // widened. m_drawn stays true even when a second XOR box has taken the first away.
    touched(box.toAlignedRect().adjusted(-1, -1, 2, 2));
}

void MapPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_canvas, event->rect());
}

QPointF MapPicture::toMap(const QPointF& widgetPoint) const
{
    // A widget without size would make the division below fail; the point is then passed on as it
    // came.
    if (width() <= 0 || height() <= 0)
        return widgetPoint;
    return { widgetPoint.x() * mapscale::kWidth / width(), widgetPoint.y() * mapscale::kHeight / height() };
}

void MapPicture::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toMap(event->position()), event->button());
}

void MapPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toMap(event->position()), event->buttons());
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toMap(event->position()), event->button());
}
