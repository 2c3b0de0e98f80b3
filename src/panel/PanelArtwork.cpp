/*
 * Paints, with QPainter alone, the switch front panel that the live panel form shows, plus the
 * small coloured bars it lays over port sockets to mark a link. KvFrontPanelPixmap draws the
 * chassis, rack ears, labels, LED field, console socket, the 24 copper sockets and the combo cages
 * and sockets. It relies on two helpers: DrawSocket for RJ-45 sockets and DrawSfpCage for fibre
 * cages. The socket corners in kCopperSockets equal the green link places the panel form uses, so
 * the pictures cover the sockets exactly.
 */
#include "panel/PanelArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Upper-left corners of the 24 copper sockets (their link pictures' places).
constexpr QPoint kCopperSockets[24] = {
    {278, 39}, {279, 61}, {306, 39}, {308, 61}, {336, 40}, {336, 61}, {364, 39}, {365, 61},
    {393, 39}, {394, 61}, {422, 39}, {423, 61}, {462, 40}, {462, 62}, {491, 40}, {492, 62},
    {520, 40}, {519, 62}, {549, 40}, {548, 62}, {578, 40}, {577, 62}, {607, 40}, {606, 62},
};

// Mirrors a socket by row: an upper socket has its notch at the bottom and its contacts at the
// top; a lower one is the reverse.
void DrawSocket(QPainter &p, const QRect &r, bool upper)
{
    p.setPen(QColor(20, 20, 20));
    p.setBrush(QColor(35, 35, 38));
    p.drawRect(r);
    // The latch notch: at the bottom for the upper row, at the top for the lower.
    const int notchWidth = r.width() / 3;
    // The notch is 4 px high, so for the upper row it starts at bottom - 3 to end on the socket's
    // last row.
    const QRect notch(r.center().x() - notchWidth / 2, upper ? r.bottom() - 3 : r.top(), notchWidth, 4);
    p.setBrush(QColor(60, 60, 64));
    p.drawRect(notch);
    p.setPen(QColor(200, 170, 60));
    for (int i = 0; i < 8; ++i) {
        // The eight contacts share width - 8 px by integer steps: for width 26 the offsets are 0,
        // 2, 4, 6, 9, 11, 13, 15 past left + 4.
        const int x = r.left() + 4 + i * (r.width() - 8) / 8;
        const int y = upper ? r.top() + 3 : r.bottom() - 3;
        p.drawLine(x, y, x, y + (upper ? 3 : -3));
    }
}

// A light outer frame with a dark opening inset 3 px on every side.
void DrawSfpCage(QPainter &p, const QRect &r)
{
    p.setPen(QColor(90, 90, 95));
    p.setBrush(QColor(150, 150, 158));
    p.drawRect(r);
    p.setBrush(QColor(25, 25, 28));
    p.drawRect(r.adjusted(3, 3, -3, -3));
}

} // namespace

QPixmap KvFrontPanelPixmap()
{
    QPixmap pixmap(800, 108);
    QPainter p(&pixmap);
    // Antialiasing is off so that 1 px outlines and small rectangles keep sharp pixel edges.
    p.setRenderHint(QPainter::Antialiasing, false);

    QLinearGradient chassis(0, 0, 0, 108);
    chassis.setColorAt(0.0, QColor(92, 96, 104));
    chassis.setColorAt(0.5, QColor(70, 74, 82));
    chassis.setColorAt(1.0, QColor(52, 55, 62));
    p.fillRect(pixmap.rect(), chassis);
    p.setPen(QColor(30, 32, 36));
    // Non-antialiased drawRect covers width + 1 pixels, so 799 x 107 outlines exactly the 800 x
    // 108 pixmap.
    p.drawRect(0, 0, 799, 107);
    // Rack ears with their screw holes.
    for (int x : {0, 776}) {
        p.fillRect(x + 1, 1, 23, 106, QColor(120, 124, 132));
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(QPoint(x + 12, 20), 4, 4);
        p.drawEllipse(QPoint(x + 12, 88), 4, 4);
    }

    QFont brand(QStringLiteral("Sans Serif"));
    brand.setPixelSize(13);
    brand.setBold(true);
    p.setFont(brand);
    p.setPen(QColor(235, 235, 240));
    p.drawText(QRect(30, 6, 140, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVANE"));
    QFont model = brand;
    model.setPixelSize(10);
    model.setBold(false);
    p.setFont(model);
    p.drawText(QRect(30, 20, 140, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QSX-5100-XT"));

    // System LEDs: labels beside their places at 44,63 and 44,78.
    QFont small = model;
    small.setPixelSize(7);
    p.setFont(small);
    p.setPen(QColor(215, 215, 220));
    p.drawText(QRect(52, 60, 34, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Power"));
    p.drawText(QRect(52, 75, 34, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Console"));

    // Port LED field: 24 LEDs in six columns of four, then the combo column.
    p.setPen(QColor(30, 30, 34));
    p.setBrush(QColor(28, 28, 32));
    p.drawRect(84, 33, 92, 62);
    p.setPen(QColor(200, 200, 205));
    const int columns[7] = {88, 100, 114, 127, 139, 153, 166};
    // Column c holds LEDs 4c + 1 to 4c + 4, so the labels read 1, 5, 9, 13, 17, 21.
    for (int c = 0; c < 6; ++c)
        p.drawText(QRect(columns[c] - 4, 95, 14, 9), Qt::AlignCenter, QString::number(c * 4 + 1));
    p.drawText(QRect(162, 95, 20, 9), Qt::AlignCenter, QStringLiteral("25"));
    p.drawText(QRect(84, 24, 92, 9), Qt::AlignCenter, QStringLiteral("Link/Act"));

    // Console port (RJ-45) beside the LED field.
    p.setFont(small);
    p.drawText(QRect(196, 28, 50, 10), Qt::AlignCenter, QStringLiteral("Console"));
    DrawSocket(p, QRect(208, 40, 26, 20), true);

    // Copper ports: upper row odd, lower row even, in blocks of twelve.
    for (int n = 0; n < 24; ++n) {
        const QPoint at = kCopperSockets[n];
        const bool upper = n % 2 == 0;
        const int width = n == 3 ? 29 : 26;
        DrawSocket(p, QRect(at.x(), upper ? at.y() - 2 : at.y(), width, 20), upper);
    }
    p.setPen(QColor(215, 215, 220));
    for (int block = 0; block < 2; ++block) {
        // Each block of twelve is labelled with its first upper and first lower port: 1 and 2 at x
        // 278, 13 and 14 at x 462.
        const int x = block == 0 ? 278 : 462;
        p.drawText(QRect(x, 26, 170, 10), Qt::AlignLeft, QStringLiteral("%1").arg(block * 12 + 1));
        p.drawText(QRect(x, 84, 170, 10), Qt::AlignLeft, QStringLiteral("%1").arg(block * 12 + 2));
    }

    // Combo ports: SFP cages (fibre, 26 and 28) and copper sockets (25, 27).
    p.setPen(QColor(215, 215, 220));
    p.drawText(QRect(640, 26, 80, 10), Qt::AlignCenter, QStringLiteral("Combo 25 / 26"));
    DrawSfpCage(p, QRect(642, 38, 34, 20));
    DrawSfpCage(p, QRect(643, 62, 34, 20));
    DrawSocket(p, QRect(687, 38, 26, 20), true);
    DrawSocket(p, QRect(687, 61, 26, 20), false);
    p.end();
    return pixmap;
}

// The outline is drawn at size - 1 so it stays inside the pixmap. The line on row 2 in a lighter
// shade gives the bar a highlight. The rest stays transparent.
QPixmap KvLinkPixmap(const QColor &colour, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(colour.darker(160));
    p.setBrush(colour);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(colour.lighter(150));
    p.drawLine(2, 2, size.width() - 3, 2);
    p.end();
    return pixmap;
}
