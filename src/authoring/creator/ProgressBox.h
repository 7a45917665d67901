#pragma once
// The creator's progress bars: a white box whose bar (&HFF8080) grows from the left. Lengths
// are in twips. A loop that lengthens the bar per line runs without the event loop, so the box
// paints itself: when the bar reaches a new pixel and at most every 50 ms, so the bar visibly
// fills without the loop spending its time on paints. A growth within those 50 ms is painted
// with the next paint or when the event loop runs again.

#include <QElapsedTimer>
#include <QWidget>

class ProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

    // The white background: the bar starts again from nothing.
    void clearBar();
    void lengthen(double twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_length = 0;
    int m_shownPixels = 0;
    QElapsedTimer m_lastPaint;
};
