#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

// A small LED: a filled rectangle (or ellipse) painted with pen and brush in
// the LED's colour.
class KvLedShape : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Rectangle = 0, Square = 1, RoundRect = 2, RoundSquare = 3, Ellipse = 4, Circle = 5 };

    explicit KvLedShape(QWidget *parent = nullptr, int kind = Rectangle);

    // Colour as 0x00BBGGRR.
    uint32_t Color() const { return m_color; }
    void SetColor(uint32_t color);
    int ShapeKind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    uint32_t m_color = 0;
    int m_kind;
};

// 0x00BBGGRR to a QColor.
QColor KvColorToQColor(uint32_t color);
