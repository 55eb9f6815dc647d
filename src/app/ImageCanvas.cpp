#include "ImageCanvas.h"

#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QColor toQColor(CanvasColor c) {
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

void ImageCanvas::reset(QRect region, qreal devicePixelRatio, QColor background) {
    finish();
    region_ = region;
    background_ = background;
    dpr_ = devicePixelRatio;
    wholeScale_ = devicePixelRatio == std::round(devicePixelRatio) ? static_cast<int>(devicePixelRatio) : 0;
    // Opaque and in the format the window's backing store uses, so showing it is a plain copy.
    image_ = QImage(deviceEdge(region.width(), 0), deviceEdge(region.height(), 0), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(background);
}

// Logical pixel x covers the device pixels from deviceEdge(x) up to deviceEdge(x + 1),
// so neighbouring pixels neither overlap nor leave gaps at any density.
int ImageCanvas::deviceEdge(int logical, int origin) const {
    if (wholeScale_ > 0) return (logical - origin) * wholeScale_;  // no floating point on the common path
    return static_cast<int>(std::floor((logical - origin) * dpr_ + 1e-9));
}

void ImageCanvas::fill(QRect logical, QRgb colour) {
    const QRect r = logical & region_;
    if (r.isEmpty()) return;
    const QRect device(
        QPoint(deviceEdge(r.left(), region_.left()), deviceEdge(r.top(), region_.top())),
        QPoint(deviceEdge(r.right() + 1, region_.left()) - 1, deviceEdge(r.bottom() + 1, region_.top()) - 1));
    // In device pixels (undoing the density the painter applies), through the
    // raster engine's vectorised fill.
    auto& p = painter();
    p.save();
    p.setWorldTransform(QTransform::fromScale(1 / dpr_, 1 / dpr_));
    p.fillRect(device, QColor::fromRgb(colour));
    p.restore();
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

void ImageCanvas::MoveTo(int x, int y) {
    position_ = {x, y};
}

void ImageCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to == position_) return;  // nothing: a line leaves out its end point
    if (pen.Width > 1)
        wideLine(position_, to);
    else if (wholeScale_ == 1)
        thinLine(position_, to, toQColor(pen.Color).rgb());
    else
        denseThinLine(position_, to);
    position_ = to;
}

// Above one device pixel per pixel, a thin line is drawn at the screen's own
// resolution rather than as enlarged pixel steps: its start pixel whole, then
// a stroke one pixel wide to the centre of its end pixel.
void ImageCanvas::denseThinLine(QPoint from, QPoint to) {
    const QColor colour = toQColor(pen.Color);
    fill(QRect(from, QSize(1, 1)), colour.rgb());
    auto& p = painter();
    p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap));
    const QPointF centre(0.5, 0.5);
    p.drawLine(QPointF(from) + centre, QPointF(to) + centre);
}

// Bresenham from the start pixel up to, not including, the end pixel; each
// logical pixel is filled whole, so the line is crisp at any density.
void ImageCanvas::thinLine(QPoint from, QPoint to, QRgb colour) {
    uchar* const bits = image_.bits();  // one detach check per line, not per pixel
    const qsizetype stride = image_.bytesPerLine();
    const int left = region_.left(), top = region_.top();
    const int width = region_.width(), height = region_.height();
    const int deviceWidth = image_.width(), deviceHeight = image_.height();
    const int scale = wholeScale_;
    const auto plot = [&](int x, int y) {
        const int lx = x - left, ly = y - top;
        if (lx < 0 || ly < 0 || lx >= width || ly >= height) return;
        if (scale == 1) {
            reinterpret_cast<QRgb*>(bits + ly * stride)[lx] = colour;
            return;
        }
        const int x0 = deviceEdge(x, left), x1 = std::min(deviceEdge(x + 1, left), deviceWidth);
        const int y0 = deviceEdge(y, top), y1 = std::min(deviceEdge(y + 1, top), deviceHeight);
        for (int dy = y0; dy < y1; ++dy)
            for (int dx = x0; dx < x1; ++dx) reinterpret_cast<QRgb*>(bits + dy * stride)[dx] = colour;
    };
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x(), y = from.y();
    while (x != to.x() || y != to.y()) {
        plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void ImageCanvas::wideLine(QPoint from, QPoint to) {
    auto& p = painter();
    p.setPen(QPen(toQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}
