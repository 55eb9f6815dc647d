#include "ImageCanvas.h"

#include <QPen>

#include <cmath>
#include <cstdlib>

namespace {

QColor toQColor(CanvasColor c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

void ImageCanvas::reset(QRect region, qreal devicePixelRatio, QColor background) {
    finish();
    region_ = region;
    background_ = background;
    dpr_ = devicePixelRatio;
    // Opaque and in the format the window's backing store uses, so showing it is a plain copy.
    image_ = QImage(deviceEdge(region.width(), 0), deviceEdge(region.height(), 0), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(background);
}

// Logical pixel x covers the device pixels from deviceEdge(x) up to deviceEdge(x + 1),
// so neighbouring pixels neither overlap nor leave gaps at any density.
int ImageCanvas::deviceEdge(int logical, int origin) const {
    return static_cast<int>(std::floor((logical - origin) * dpr_ + 1e-9));
}

void ImageCanvas::fill(QRect logical, QRgb colour) {
    const QRect r = logical & region_;
    if (r.isEmpty()) return;
    const int x0 = deviceEdge(r.left(), region_.left()), x1 = deviceEdge(r.right() + 1, region_.left());
    const int y0 = deviceEdge(r.top(), region_.top()), y1 = deviceEdge(r.bottom() + 1, region_.top());
    for (int y = y0; y < y1 && y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = x0; x < x1 && x < image_.width(); ++x) line[x] = colour;
    }
}

QPainter& ImageCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.translate(-region_.topLeft());
    }
    return painter_;
}

void ImageCanvas::finish() {
    if (painter_.isActive()) painter_.end();
}

void ImageCanvas::clearAround(QRect area) {
    const QRgb bg = background_.rgb();
    const QRect r = region_;
    fill(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), area.top() - 1)), bg);
    fill(QRect(QPoint(r.left(), area.bottom() + 1), QPoint(r.right(), r.bottom())), bg);
    fill(QRect(QPoint(r.left(), area.top()), QPoint(area.left() - 1, area.bottom())), bg);
    fill(QRect(QPoint(area.right() + 1, area.top()), QPoint(r.right(), area.bottom())), bg);
}

void ImageCanvas::Rectangle(int left, int top, int right, int bottom) {
    // Right and bottom edges are left out; the outline lies inside.
    const QRect outer(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (outer.isEmpty()) return;
    const int w = pen.Width < 1 ? 1 : pen.Width;
    fill(outer, toQColor(pen.Color).rgb());
    const QRect inner = outer.adjusted(w, w, -w, -w);
    if (!inner.isEmpty()) fill(inner, toQColor(brush.Color).rgb());
}

void ImageCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

void ImageCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (pen.Width <= 1)
        thinLine(position_, to, toQColor(pen.Color).rgb());
    else
        wideLine(position_, to);
    position_ = to;
}

// Bresenham from the start pixel up to, not including, the end pixel; each
// logical pixel is filled whole, so the line is crisp at any density.
void ImageCanvas::thinLine(QPoint from, QPoint to, QRgb colour) {
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    QPoint p = from;
    while (p != to) {
        fill(QRect(p, QSize(1, 1)), colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += sy;
        }
    }
}

void ImageCanvas::wideLine(QPoint from, QPoint to) {
    auto& p = painter();
    p.setPen(QPen(toQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}
