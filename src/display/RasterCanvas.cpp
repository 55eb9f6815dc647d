#include "RasterCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Corners of a stroke are placed on a 1/64 device-pixel grid, as Qt's
// rasteriser places them: at whole densities a stroke covers the same device
// pixels as Qt's would.
double onGrid(double v) {
    return std::floor(v * 64) / 64;
}

}  // namespace

void RasterCanvas::reset(WindowRect region, double devicePixelRatio, CanvasColor background,
                         PixelOrder order) {
    region_ = region;
    ratio_ = heldRatio(devicePixelRatio, ratio_);
    wholeScale_ = ratio_ == std::round(ratio_) ? static_cast<int>(ratio_) : 0;
    lineWidth_ = std::max(1, static_cast<int>(std::floor(ratio_ + 1e-9)));
    order_ = order;
    background_ = pack(background);
    deviceWidth_ = std::max(0, static_cast<int>(std::floor(region.width * ratio_ + 1e-9)));
    deviceHeight_ = std::max(0, static_cast<int>(std::floor(region.height * ratio_ + 1e-9)));
    pixels_.assign(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_),
                   background_);
}

double RasterCanvas::heldRatio(double asked, double current) {
    if (!std::isfinite(asked) || asked <= 0) return current;
    return std::clamp(asked, lowestRatio, highestRatio);
}

std::uint32_t RasterCanvas::pack(CanvasColor c) const {
    if (order_ == PixelOrder::Rgb32)
        return 0xff000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | std::uint32_t{c.blue};
    const std::array<std::uint8_t, 4> bytes{c.red, c.green, c.blue, 255};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

CanvasColor RasterCanvas::colourAt(int dx, int dy) const {
    const std::uint32_t word = pixels_.at(
        static_cast<std::size_t>(dy) * static_cast<std::size_t>(deviceWidth_) + static_cast<std::size_t>(dx));
    if (order_ == PixelOrder::Rgb32)
        return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word)};
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &word, sizeof word);
    return {bytes[0], bytes[1], bytes[2]};
}

// Where the footprint of a pixel `offset` pixels into the region begins: the
// footprint is thinLineWidth() device pixels, centred on the pixel's centre.
// At whole densities footprints tile the device pixels exactly.
int RasterCanvas::deviceStart(int offset) const {
    if (wholeScale_ > 0) return offset * wholeScale_;  // no floating point on the common path
    return static_cast<int>(std::floor((offset + 0.5) * ratio_ + (1 - lineWidth_) / 2.0));
}

void RasterCanvas::fillDevice(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, deviceWidth_);
    y1 = std::min(y1, deviceHeight_);
    if (x0 >= x1 || y0 >= y1) return;
    const auto width = static_cast<std::size_t>(deviceWidth_);
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels_.data() + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x0),
                    x1 - x0, colour);
}

// The window pixels left..right × top..bottom, inclusive.
void RasterCanvas::fillPixels(int left, int top, int right, int bottom, std::uint32_t colour) {
    if (right < left || bottom < top) return;
    fillDevice(deviceColumn(left), deviceRow(top), deviceColumn(right) + lineWidth_,
               deviceRow(bottom) + lineWidth_, colour);
}

void RasterCanvas::clearAround(WindowRect area) {
    const int x0 = deviceColumn(area.left), x1 = deviceColumn(area.right() - 1) + lineWidth_;
    const int y0 = deviceRow(area.top), y1 = deviceRow(area.bottom() - 1) + lineWidth_;
    fillDevice(0, 0, deviceWidth_, y0, background_);
    fillDevice(0, y1, deviceWidth_, deviceHeight_, background_);
    fillDevice(0, y0, x0, y1, background_);
    fillDevice(x1, y0, deviceWidth_, y1, background_);
}

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
    // The right and bottom edges are left out; the outline lies inside.
    const int r = right - 1, b = bottom - 1;
    if (r < left || b < top) return;
    const int w = std::max(pen.Width, 1);
    const std::uint32_t outline = pack(pen.Color);
    const int inLeft = left + w, inTop = top + w, inRight = r - w, inBottom = b - w;
    if (inRight < inLeft || inBottom < inTop) {
        fillPixels(left, top, r, b, outline);
        return;
    }
    // Between the outline's device pixels, so the edges keep their width;
    // every pixel is written once.
    const int x0 = deviceColumn(left), x1 = deviceColumn(r) + lineWidth_;
    const int y0 = deviceRow(top), y1 = deviceRow(b) + lineWidth_;
    const int ix0 = deviceColumn(inLeft - 1) + lineWidth_, ix1 = deviceColumn(inRight + 1);
    const int iy0 = deviceRow(inTop - 1) + lineWidth_, iy1 = deviceRow(inBottom + 1);
    fillDevice(x0, y0, x1, iy0, outline);
    fillDevice(x0, iy1, x1, y1, outline);
    fillDevice(x0, iy0, ix0, iy1, outline);
    fillDevice(ix1, iy0, x1, iy1, outline);
    fillDevice(ix0, iy0, ix1, iy1, pack(brush.Color));
}

void RasterCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
    if (x != x_ || y != y_) {  // otherwise nothing: a line leaves out its end point
        const std::uint32_t colour = pack(pen.Color);
        if (pen.Width > 1)
            roundLine(x_, y_, x, y, colour);
        else if (wholeScale_ == 1)
            steppedLine(x_, y_, x, y, colour);
        else
            strokedLine(x_, y_, x, y, colour);
    }
    MoveTo(x, y);
}

// Bresenham from the start pixel up to, not including, the end pixel.
void RasterCanvas::steppedLine(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int left = region_.left, top = region_.top;
    const auto width = static_cast<std::size_t>(deviceWidth_);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        const int px = x - left, py = y - top;
        if (px >= 0 && py >= 0 && px < deviceWidth_ && py < deviceHeight_)
            pixels_[static_cast<std::size_t>(py) * width + static_cast<std::size_t>(px)] = colour;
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

// At device resolution: the start pixel whole, then a band one line width
// across from its centre to the centre of the end pixel, flat at both ends. Of
// the end pixel only the near half is drawn (none of it at odd widths).
void RasterCanvas::strokedLine(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int w = lineWidth_;
    if (deviceColumn(x0) == deviceColumn(x1) && deviceRow(y0) == deviceRow(y1)) {
        // Both ends in one footprint below one device pixel per pixel: the band has no
        // length and no direction, and the start pixel is all there is.
        fillPixels(x0, y0, x0, y0, colour);
        return;
    }
    if (y0 == y1 || x0 == x1) {
        // Along an axis the band is whole device pixels: no sampling needed.
        const auto span = [w](int from, int to) {  // device pixels from `from`'s footprint towards `to`
            return to > from ? std::array{from, to + w / 2} : std::array{to + (w + 1) / 2, from + w};
        };
        const auto cols = span(deviceColumn(x0), deviceColumn(x1));
        const auto rows = span(deviceRow(y0), deviceRow(y1));
        if (y0 == y1)
            fillDevice(cols[0], deviceRow(y0), cols[1], deviceRow(y0) + w, colour);
        else
            fillDevice(deviceColumn(x0), rows[0], deviceColumn(x0) + w, rows[1], colour);
        return;
    }
    fillPixels(x0, y0, x0, y0, colour);
    const double half = w / 2.0;
    const double ax = deviceColumn(x0) + half, ay = deviceRow(y0) + half;
    double bx = deviceColumn(x1) + half, by = deviceRow(y1) + half;
    const double length = std::hypot(bx - ax, by - ay);
    if (w % 2) {
        // The end pixel's centre lies on the band's end; step back off it.
        bx -= (bx - ax) / length / 32;
        by -= (by - ay) / length / 32;
    }
    const double scale = 0.5 * (w / length);
    const double px = (by - ay) * scale, py = -(bx - ax) * scale;
    const double xs[4] = {onGrid(ax + px), onGrid(bx + px), onGrid(bx - px), onGrid(ax - px)};
    const double ys[4] = {onGrid(ay + py), onGrid(by + py), onGrid(by - py), onGrid(ay - py)};
    fillQuad(xs, ys, colour);
}

// A convex quadrilateral: every pixel whose centre lies inside, a centre on
// an upper or left edge counting as outside, on a lower or right edge as inside.
void RasterCanvas::fillQuad(const double (&xs)[4], const double (&ys)[4], std::uint32_t colour) {
    const double top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const int firstRow = std::max(0, static_cast<int>(std::floor(top + 0.5)));
    const int lastRow = std::min(deviceHeight_ - 1, static_cast<int>(std::floor(bottom - 0.5)));
    const auto width = static_cast<std::size_t>(deviceWidth_);
    for (int row = firstRow; row <= lastRow; ++row) {
        const double cy = row + 0.5;
        double left = 1e300, right = -1e300;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double ya = ys[i], yb = ys[j];
            if ((cy < ya && cy < yb) || (cy > ya && cy > yb) || ya == yb) continue;
            const double x = xs[i] + (cy - ya) * ((xs[j] - xs[i]) / (yb - ya));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(left + 0.5)));
        const int x1 = std::min(deviceWidth_ - 1, static_cast<int>(std::floor(right - 0.5)));
        if (x0 <= x1)
            std::fill_n(pixels_.data() + static_cast<std::size_t>(row) * width + static_cast<std::size_t>(x0),
                        x1 - x0 + 1, colour);
    }
}

// Every pixel whose centre lies within half the pen's width of the segment.
// The segment's middle is moved onto the nearest half device pixel, so the
// stroke is symmetric on the device grid and centred where it should be.
void RasterCanvas::roundLine(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    double ax = (x0 - region_.left) * ratio_, ay = (y0 - region_.top) * ratio_;
    double bx = (x1 - region_.left) * ratio_, by = (y1 - region_.top) * ratio_;
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    const double shiftX = std::round(mx * 2) / 2 - mx, shiftY = std::round(my * 2) / 2 - my;
    ax += shiftX, bx += shiftX, ay += shiftY, by += shiftY;
    const double radius = pen.Width * ratio_ / 2;
    const double dx = bx - ax, dy = by - ay, lengthSquared = dx * dx + dy * dy;
    const int rowFrom = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - radius)));
    const int rowTo = std::min(deviceHeight_ - 1, static_cast<int>(std::ceil(std::max(ay, by) + radius)));
    const int colFrom = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - radius)));
    const int colTo = std::min(deviceWidth_ - 1, static_cast<int>(std::ceil(std::max(ax, bx) + radius)));
    const auto width = static_cast<std::size_t>(deviceWidth_);
    for (int row = rowFrom; row <= rowTo; ++row) {
        for (int col = colFrom; col <= colTo; ++col) {
            const double cx = col + 0.5 - ax, cy = row + 0.5 - ay;
            const double t = std::clamp((cx * dx + cy * dy) / lengthSquared, 0.0, 1.0);
            const double ex = cx - t * dx, ey = cy - t * dy;
            if (ex * ex + ey * ey < radius * radius)
                pixels_[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(col)] = colour;
        }
    }
}
