#pragma once
// The creator's progress bars: a white box whose bar (&HFF8080) grows from the left. Lengths
// are in twips; the box repaints itself at once, and only when the bar reaches a new pixel, so
// a loop that lengthens it per line costs no more than a few hundred paints.

#include <QWidget>

class ProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

    // The white background: the bar starts again from nothing.
    void clearBar();
    void lengthen(double twips);
    double lengthTwips() const { return m_length; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_length = 0;
    int m_shownPixels = 0;
};
