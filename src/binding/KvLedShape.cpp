/*
 * Paints a single-colour LED widget in one of six shapes from a colour packed as 0x00BBGGRR.
 * SetColor stores the colour and asks for a repaint, and paintEvent converts it with
 * KvColorToQColor and draws the shape kept in m_kind.
 */
#include "binding/KvLedShape.h"

#include <QPainter>

QColor KvColorToQColor(uint32_t color)
{
    // Red is the low byte, green the next and blue the third; the top byte is ignored. For
    // example, 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

KvLedShape::KvLedShape(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
}

void KvLedShape::SetColor(uint32_t color)
{
    // Setting the same colour again schedules no repaint.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void KvLedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor color = KvColorToQColor(m_color);
    painter.setPen(color);
    painter.setBrush(color);
    // The one-pixel pen draws one pixel past a rectangle's right and bottom edges, so the area
    // shrinks by one pixel to keep the outline inside the widget.
    QRect area = rect().adjusted(0, 0, -1, -1);
    if (m_kind == Square || m_kind == RoundSquare || m_kind == Circle) {
        // The square kinds use the largest centred square. For example, a 30x20 area gives side
        // 20, shifted right by 5.
        const int side = std::min(area.width(), area.height());
        area = QRect(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    }
    switch (m_kind) {
    case RoundRect:
    case RoundSquare:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(area, 25, 25, Qt::RelativeSize);
        break;
    case Ellipse:
    case Circle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(area);
        break;
    // Rectangle, Square and any unknown kind draw a plain rectangle without antialiasing.
    default:
        painter.drawRect(area);
        break;
    }
}
