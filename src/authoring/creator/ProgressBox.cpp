/*
 * Adds up a length in twips and paints it as a bar, at once through repaint or later through
 * update, depending on the time since the last immediate paint.
 */
#include "ProgressBox.h"

#include "frame/kit/Form.h"
#include "frame/kit/VbColour.h"

#include <QPainter>

namespace {
constexpr qint64 kPaintInterval = 50; // ms
}

ProgressBox::ProgressBox(QWidget* parent)
    : QWidget(parent)
{
}

void ProgressBox::clearBar()
{
    m_length = 0;
    m_shownPixels = 0;
    if (isVisible()) {
        repaint();
        m_lastPaint.start();
    }
}

void ProgressBox::lengthen(double twips)
{
    // The sum keeps fractions of a pixel, so small steps still add up; paintEvent draws from it,
    // so a delayed paint shows the newest length.
    m_length += twips;
    const int pixels = qMin(twipsToPixels(m_length), width());
    if (pixels == m_shownPixels || !isVisible())
        return;
    m_shownPixels = pixels;
    if (!m_lastPaint.isValid() || m_lastPaint.elapsed() >= kPaintInterval) {
        repaint();
        m_lastPaint.start();
    } else {
        update();
    }
}

void ProgressBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), vbColour(0xFFFFFF));
    painter.fillRect(QRect(0, 0, qMin(twipsToPixels(m_length), width()), height()), vbColour(0xFF8080));
}
