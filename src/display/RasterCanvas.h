#pragma once

#include "Canvas.h"
#include "WindowRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The Canvas drawn into a plain buffer of 32-bit pixels that covers one region
// of the window, so the chart can be shown again at any time and by any
// front-end: the Qt window wraps the buffer in a QImage, the web page hands it
// to a <canvas>. Neither converts a pixel: the byte order is chosen at reset.
//
// Coordinates are window pixels at the design's 96 dpi; the buffer has the
// screen's density (device pixels per window pixel, devicePixelRatio). All
// drawing is aliased, in the chart's few colours, and clipped to the region:
//  - Rectangle fills with the brush inside a pen-wide outline and leaves out
//    its right and bottom edge, as Canvas says.
//  - A one-pixel line is the same number of device pixels wide wherever it
//    falls: the density rounded down, at least 1 (1 at 1, 1.25 and 1.5, 2 at
//    2), as browsers draw their borders; so neighbouring lines never merge.
//    At one device pixel per pixel it is stepped pixel by pixel and leaves out
//    its end pixel; at higher densities it is stroked at the device's
//    resolution from its start pixel, whole, to the centre of its end pixel.
//  - A wide pen strokes with round ends: every device pixel whose centre lies
//    within half the pen's width of the segment. The stroke is moved onto the
//    nearest half device pixel, so it is symmetric on the device grid and its
//    middle is off by at most a quarter of a device pixel (not at all at whole
//    densities). It marks no pixel further than Canvas::penReach(width) past
//    the segment's ends, give or take that quarter.
// Fills and lines share one placement rule, so a line drawn on a rectangle's
// edge covers exactly that edge's device pixels.
class RasterCanvas final : public Canvas {
public:
    // How a pixel is stored in its 32-bit word.
    enum class PixelOrder {
        Rgb32,     // the word 0xffRRGGBB in the machine's byte order (Qt's Format_RGB32)
        Rgba8888,  // the bytes R, G, B, 255 in memory order (a browser's ImageData)
    };

    // The densities drawn at: what real screens have, from a quarter to eight
    // device pixels per window pixel. So the buffer never holds more than 64
    // words per window pixel of its region.
    static constexpr double lowestRatio = 0.25, highestRatio = 8;
    // The density a canvas at `current` draws at when given `asked`: held to
    // the range; what is no density at all (not finite, zero or below) leaves
    // it at `current`.
    static double heldRatio(double asked, double current);

    // Starts afresh over the region: a buffer of the region's size at the
    // density as held (heldRatio), filled with the background. Pen, brush and
    // position are kept.
    void reset(WindowRect region, double devicePixelRatio, CanvasColor background,
               PixelOrder order = PixelOrder::Rgb32);

    void Rectangle(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    // Fills the region outside `area` with the background: wipes what an
    // earlier wide stroke left there, as a repaint of the window would.
    void clearAround(WindowRect area);

    // The pixels: deviceHeight() rows of deviceWidth() words each, packed
    // (bytesPerRow() = 4 × deviceWidth()), top row first. The pointer stays
    // valid until the next reset.
    const std::uint32_t* pixels() const { return pixels_.data(); }
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    std::size_t bytesPerRow() const { return static_cast<std::size_t>(deviceWidth_) * sizeof(std::uint32_t); }
    // The device pixel (dx, dy) as a colour, whatever the order.
    CanvasColor colourAt(int dx, int dy) const;

    WindowRect region() const { return region_; }
    double devicePixelRatio() const { return ratio_; }
    PixelOrder pixelOrder() const { return order_; }
    // The device pixels of a one-pixel line across its direction.
    int thinLineWidth() const { return lineWidth_; }
    // The first device column (row) of the window pixel column x (row y): a
    // one-pixel line there covers it and the next thinLineWidth() − 1.
    int deviceColumn(int x) const { return deviceStart(x - region_.left); }
    int deviceRow(int y) const { return deviceStart(y - region_.top); }
    int penX() const { return x_; }
    int penY() const { return y_; }

    std::uint32_t pack(CanvasColor colour) const;

private:
    int deviceStart(int offset) const;
    void fillPixels(int left, int top, int right, int bottom, std::uint32_t colour);
    void fillDevice(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void steppedLine(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void strokedLine(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void roundLine(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void fillQuad(const double (&xs)[4], const double (&ys)[4], std::uint32_t colour);

    std::vector<std::uint32_t> pixels_;
    int deviceWidth_ = 0, deviceHeight_ = 0;
    WindowRect region_;
    double ratio_ = 1;
    int wholeScale_ = 1;  // the density when it is a whole number, else 0
    int lineWidth_ = 1;
    PixelOrder order_ = PixelOrder::Rgb32;
    std::uint32_t background_ = 0;
    int x_ = 0, y_ = 0;
};
