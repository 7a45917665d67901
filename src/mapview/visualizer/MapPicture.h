#pragma once
// The visualizer's map, Picture1: the world map picture with drawings on it that persist (the
// widget repaints them) until the map is cleared. Drawing is in map units, one unit a pixel of the
// 800 x 400 picture; the widget is that size. Presses, moves and releases are passed on in map
// units for the rectangle search.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent = nullptr);

    // Removes every drawing; the picture stays.
    void clear();
    // A cross through `at`: two lines of half size `halfSize` each way.
    void drawMark(const QPointF& at, double halfSize, const QColor& colour);
    // Many marks in one pass (Paint All).
    void drawMarks(const QList<QPointF>& points, double halfSize, const QColor& colour);
    // A box from corner to corner. `dotted` and `xorMode` are the rubber band's style: drawn
    // twice in XOR, a box is gone again.
    void drawBox(const QPointF& a, const QPointF& b, const QColor& colour, bool dotted = false, bool xorMode = false);

    // The picture with the drawings, as the map shows it now.
    const QImage& canvas() const { return m_canvas; }
    // Drawings have been made since the last clear.
    bool hasDrawings() const { return m_drawn; }
    // The colour of the drawings' pen, &H0080FF (the rectangle's colour).
    static QColor penColour();

signals:
    void pressed(const QPointF& at, Qt::MouseButton button);
    void moved(const QPointF& at, Qt::MouseButtons buttons);
    void released(const QPointF& at, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF toMap(const QPointF& widgetPoint) const;

    void touched(const QRect& area);

    QImage m_picture;
    QImage m_canvas;
    bool m_drawn = false;
    // What the drawings since the last clear cover: a clear puts back only that part of the
    // picture, so a mark a key press is cheap.
    QRect m_dirty;
};
