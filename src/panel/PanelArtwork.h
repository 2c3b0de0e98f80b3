#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// Our own drawing of the QSX-5100-XT front panel and its link pictures.

// The front panel without lit LEDs or links, 800 x 108.
QPixmap KvFrontPanelPixmap();

// A link picture: the lit upper part of a port socket in `colour`.
QPixmap KvLinkPixmap(const QColor &colour, const QSize &size);

// Colours of the two link pictures.
inline const QColor KvLinkGreen(0, 200, 60);
inline const QColor KvLinkOrange(255, 140, 0);
