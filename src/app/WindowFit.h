#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The window's design at the scale that fits its screen: where the screen's
// available area, less the window's frame, is smaller than the design, the
// largest scale at which the whole design shows, proportions kept; 1 wherever
// the design fits as it is.
namespace WindowFit {

double scaleFor(QSize design, QSize frame, QSize available);

// A design length or rectangle at a scale. Each edge is rounded on its own, so
// rectangles that meet in the design still meet and never overlap.
int scaled(int designPixels, double scale);
QRect scaled(const QRect& design, double scale);

// Where the window goes: its design, whose outer size takes in the frame the
// window system draws around it, at the scale that fits the available area,
// the frame moved in from where it stands only as far as it reaches past that
// area. The client rectangle is the window's own, without the frame.
struct Placement {
    double scale;
    QRect client;
};
Placement place(QSize outerDesign, QMargins frame, const QRect& available, QPoint frameTopLeft);

}  // namespace WindowFit
