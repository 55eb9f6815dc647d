#include "ChartScale.h"
#include "RasterCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr CanvasColor white{255, 255, 255};
constexpr CanvasColor mixed{1, 2, 3};  // stands for "not one colour"
constexpr WindowRect region{100, 200, 24, 24};

// The colour of a window pixel, checked on every device pixel of its footprint.
CanvasColor at(const RasterCanvas& c, int x, int y) {
    const int w = c.thinLineWidth();
    const CanvasColor first = c.colourAt(c.deviceColumn(x), c.deviceRow(y));
    for (int dy = 0; dy < w; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (c.colourAt(c.deviceColumn(x) + dx, c.deviceRow(y) + dy) != first) return mixed;
    return first;
}

int countOf(const RasterCanvas& c, CanvasColor colour) {
    int n = 0;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x) n += c.colourAt(x, y) == colour;
    return n;
}

std::string densityName(const testing::TestParamInfo<double>& info) {
    std::string s = std::to_string(info.param);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    for (char& ch : s)
        if (ch == '.') ch = '_';
    return "x" + s;
}

class RasterCanvasAtDensity : public testing::TestWithParam<double> {
protected:
    void SetUp() override { canvas.reset(region, GetParam(), white); }
    double ratio() const { return GetParam(); }
    RasterCanvas canvas;
};

TEST_P(RasterCanvasAtDensity, CoversItsRegionAtTheDensity) {
    EXPECT_EQ(canvas.deviceWidth(), static_cast<int>(std::floor(region.width * ratio())));
    EXPECT_EQ(canvas.deviceHeight(), static_cast<int>(std::floor(region.height * ratio())));
    EXPECT_EQ(canvas.bytesPerRow(), 4u * static_cast<unsigned>(canvas.deviceWidth()));
    EXPECT_EQ(countOf(canvas, white), canvas.deviceWidth() * canvas.deviceHeight());
    // A one-pixel line is as many device pixels wide as the density rounded down, at least one.
    const std::array<std::pair<double, int>, 4> widths{{{1, 1}, {1.25, 1}, {1.5, 1}, {2, 2}}};
    for (const auto& [r, w] : widths)
        if (r == ratio()) {
            EXPECT_EQ(canvas.thinLineWidth(), w);
        }
}

TEST_P(RasterCanvasAtDensity, LineToLeavesOutItsLastPixelAndMovesThePosition) {
    canvas.MoveTo(102, 205);
    canvas.LineTo(110, 205);
    canvas.LineTo(110, 215);
    for (int x = 102; x < 110; ++x) EXPECT_EQ(at(canvas, x, 205), clBlack) << x;
    for (int y = 205; y < 215; ++y) EXPECT_EQ(at(canvas, 110, y), clBlack) << y;
    // Of the polyline's end pixel at most the near half is drawn, never its far corner.
    const int w = canvas.thinLineWidth();
    EXPECT_EQ(canvas.colourAt(canvas.deviceColumn(110) + w - 1, canvas.deviceRow(215) + w - 1), white);
    if (w % 2) {
        EXPECT_EQ(at(canvas, 110, 215), white);
    }
    EXPECT_EQ(at(canvas, 101, 205), white);
    EXPECT_EQ(at(canvas, 102, 204), white);
    EXPECT_EQ(at(canvas, 102, 206), white);
    EXPECT_EQ(canvas.penX(), 110);
    EXPECT_EQ(canvas.penY(), 215);

    canvas.LineTo(110, 215);  // to where it is: nothing
    EXPECT_EQ(canvas.colourAt(canvas.deviceColumn(110) + w - 1, canvas.deviceRow(215) + w - 1), white);
}

TEST_P(RasterCanvasAtDensity, ADiagonalLineIsOneLinesWidthThick) {
    canvas.MoveTo(102, 202);
    canvas.LineTo(118, 210);  // two across, one down
    const int w = canvas.thinLineWidth();
    // Down each device column inside the line, one unbroken black run one to two line widths long.
    for (int x = canvas.deviceColumn(104); x < canvas.deviceColumn(116); ++x) {
        int run = 0, runs = 0;
        bool inside = false;
        for (int y = 0; y < canvas.deviceHeight(); ++y) {
            const bool black = canvas.colourAt(x, y) == clBlack;
            run += black;
            runs += black && !inside;
            inside = black;
        }
        EXPECT_EQ(runs, 1) << x;
        EXPECT_GE(run, w) << x;
        EXPECT_LE(run, 2 * w) << x;
    }
}

TEST_P(RasterCanvasAtDensity, RectangleFillsWithTheBrushInsideAPenOutlineWithoutRightAndBottomEdge) {
    canvas.brush.Color = clSilver;
    canvas.Rectangle(102, 203, 110, 209);
    for (int x = 102; x <= 109; ++x) {
        EXPECT_EQ(at(canvas, x, 203), clBlack) << x;
        EXPECT_EQ(at(canvas, x, 208), clBlack) << x;
        EXPECT_EQ(at(canvas, x, 209), white) << x;
    }
    for (int y = 203; y <= 208; ++y) {
        EXPECT_EQ(at(canvas, 102, y), clBlack) << y;
        EXPECT_EQ(at(canvas, 109, y), clBlack) << y;
        EXPECT_EQ(at(canvas, 110, y), white) << y;
    }
    EXPECT_EQ(at(canvas, 105, 205), clSilver);
    EXPECT_EQ(at(canvas, 108, 207), clSilver);
}

// Wherever it falls: every edge of a frame and every axis-parallel line is
// exactly one line width of device pixels across.
TEST_P(RasterCanvasAtDensity, EveryOnePixelLineIsOneLineWidthWideWherever) {
    const int w = canvas.thinLineWidth();
    const auto runAcross = [&](int x0, int y0, int dx,
                               int dy) {  // black device pixels from a start, stepping
        int n = 0;
        for (int x = x0, y = y0; x >= 0 && y >= 0 && x < canvas.deviceWidth() && y < canvas.deviceHeight();
             x += dx, y += dy)
            n += canvas.colourAt(x, y) == clBlack;
        return n;
    };
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        canvas.reset(region, ratio(), white);
        canvas.brush.Color = clSilver;
        const int left = 101 + offset, top = 201 + offset, right = 113 + offset, bottom = 211 + offset;
        canvas.Rectangle(left, top, right, bottom);
        const int midRow = canvas.deviceRow((top + bottom) / 2),
                  midColumn = canvas.deviceColumn((left + right) / 2);
        EXPECT_EQ(runAcross(0, midRow, 1, 0), 2 * w);     // the left and right edges
        EXPECT_EQ(runAcross(midColumn, 0, 0, 1), 2 * w);  // the top and bottom edges

        canvas.reset(region, ratio(), white);
        canvas.MoveTo(102, 214 + offset % 2);
        canvas.LineTo(120, 214 + offset % 2);  // a horizontal line
        canvas.MoveTo(115 + offset, 202);
        canvas.LineTo(115 + offset, 212);  // a vertical one
        EXPECT_EQ(runAcross(canvas.deviceColumn(110), 0, 0, 1), w);
        EXPECT_EQ(runAcross(0, canvas.deviceRow(207), 1, 0), w);
    }
}

TEST_P(RasterCanvasAtDensity, AWidePenDrawsARoundDotCentredOnItsPoint) {
    canvas.pen.Width = ChartScale::markerPenWidth;
    canvas.pen.Color = clLime;
    for (int shift = 0; shift < 4; ++shift) {  // every phase of the device grid at these densities
        SCOPED_TRACE(shift);
        const int px = 109 + shift, py = 209 + shift;
        canvas.reset(region, ratio(), white);
        canvas.MoveTo(px, py);
        canvas.LineTo(px + 1, py + 1);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < canvas.deviceHeight(); ++y)
            for (int x = 0; x < canvas.deviceWidth(); ++x)
                if (canvas.colourAt(x, y) == clLime) {
                    sx += x + 0.5, sy += y + 0.5, ++n;
                    // Never beyond the pen's reach past either point (plus the
                    // placement on the device grid, under half a device pixel).
                    const double wx = (x + 0.5) / ratio() + region.left,
                                 wy = (y + 0.5) / ratio() + region.top;
                    const double reach = Canvas::penReach(canvas.pen.Width) + 0.5 / ratio();
                    EXPECT_GE(wx, px - reach);
                    EXPECT_LE(wx, px + 1 + reach);
                    EXPECT_GE(wy, py - reach);
                    EXPECT_LE(wy, py + 1 + reach);
                }
        ASSERT_GT(n, 0);
        // Centred on the point's pixel within half a device pixel (exactly at whole densities).
        const double cx = (px - region.left + 0.5) * ratio(), cy = (py - region.top + 0.5) * ratio();
        const double tolerance = ratio() == std::round(ratio()) ? 1e-9 : 0.5;
        EXPECT_NEAR(sx / n, cx, tolerance);
        EXPECT_NEAR(sy / n, cy, tolerance);
        // About ten pixels across, round rather than square.
        EXPECT_GT(n / (ratio() * ratio()), 85);
        EXPECT_LT(n / (ratio() * ratio()), 140);
        EXPECT_EQ(at(canvas, px, py), clLime);
        for (const auto& [dx, dy] : {std::pair{-4, 0}, {5, 1}, {0, -4}, {1, 5}})
            EXPECT_EQ(at(canvas, px + dx, py + dy), clLime) << dx << "," << dy;
        for (const auto& [dx, dy] : {std::pair{-5, -5}, {6, -5}, {-5, 6}, {6, 6}})
            EXPECT_EQ(at(canvas, px + dx, py + dy), white) << dx << "," << dy;
    }
}

TEST_P(RasterCanvasAtDensity, DrawingBeyondTheRegionIsClipped) {
    canvas.Rectangle(0, 0, 10000, 10000);
    canvas.MoveTo(-1000, -900);  // through (110, 210)
    canvas.LineTo(5000, 5100);
    canvas.pen.Width = 10;
    canvas.MoveTo(90, 190);
    canvas.LineTo(91, 191);
    canvas.MoveTo(130, 230);
    canvas.LineTo(131, 231);
    EXPECT_EQ(at(canvas, 110, 210), clBlack);
    EXPECT_EQ(at(canvas, 100, 200), clBlack);
}

TEST_P(RasterCanvasAtDensity, ClearAroundWipesOnlyOutsideTheArea) {
    canvas.brush.Color = clSilver;
    canvas.Rectangle(100, 200, 124, 224);
    canvas.clearAround({104, 204, 16, 16});
    EXPECT_EQ(at(canvas, 103, 210), white);
    EXPECT_EQ(at(canvas, 120, 210), white);
    EXPECT_EQ(at(canvas, 110, 203), white);
    EXPECT_EQ(at(canvas, 110, 220), white);
    EXPECT_EQ(at(canvas, 104, 204), clSilver);
    EXPECT_EQ(at(canvas, 119, 219), clSilver);
    // Not a device pixel of the area's edge is wiped, nor one outside it left.
    canvas.Rectangle(104, 204, 120, 220);
    canvas.clearAround({104, 204, 16, 16});
    EXPECT_EQ(at(canvas, 104, 210), clBlack);
    EXPECT_EQ(at(canvas, 119, 210), clBlack);
    EXPECT_EQ(countOf(canvas, clSilver) + countOf(canvas, clBlack) + countOf(canvas, white),
              canvas.deviceWidth() * canvas.deviceHeight());
}

INSTANTIATE_TEST_SUITE_P(Density, RasterCanvasAtDensity, testing::Values(1.0, 1.25, 1.5, 2.0), densityName);

// A density is held to what screens have; what is none leaves the one drawn at. So the buffer
// never grows past 64 words per window pixel, and no ratio ends in an int it does not fit.
TEST(RasterCanvas, HoldsTheDensityToWhatScreensHave) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double asked, drawn;  // after a canvas at 1.5
    };
    for (const Case c : {Case{1, 1}, Case{0.25, 0.25}, Case{8, 8}, Case{0.1, 0.25}, Case{1e-300, 0.25},
                         Case{9, 8}, Case{1e10, 8}, Case{2147483648.0, 8}, Case{1e300, 8}, Case{inf, 1.5},
                         Case{-inf, 1.5}, Case{std::numeric_limits<double>::quiet_NaN(), 1.5}, Case{0, 1.5},
                         Case{-2, 1.5}}) {
        SCOPED_TRACE(c.asked);
        RasterCanvas canvas;
        canvas.reset(region, 1.5, white);
        canvas.reset(region, c.asked, white);
        EXPECT_EQ(canvas.devicePixelRatio(), c.drawn);
        EXPECT_EQ(canvas.deviceWidth(), static_cast<int>(std::floor(region.width * c.drawn)));
        EXPECT_EQ(canvas.deviceHeight(), static_cast<int>(std::floor(region.height * c.drawn)));
        EXPECT_EQ(countOf(canvas, white), canvas.deviceWidth() * canvas.deviceHeight());
    }
}

// Below one device pixel per pixel neighbouring pixels share a device pixel: a line from one to
// the next has no length there, and draws its start pixel as a point does, whichever way it goes.
TEST(RasterCanvas, ALineWithinOneDevicePixelDrawsThatPixel) {
    for (const double ratio : {RasterCanvas::lowestRatio, 0.5}) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}}) {
            SCOPED_TRACE(testing::Message() << ratio << ": " << dx << "," << dy);
            RasterCanvas canvas;
            canvas.reset(region, ratio, white);
            const int x = 108, y = 208;  // the first of a device pixel's window pixels at both densities
            const int x1 = dx < 0 ? x + 1 : x, y1 = dy < 0 ? y + 1 : y;
            ASSERT_EQ(canvas.deviceColumn(x1), canvas.deviceColumn(x1 + dx));
            ASSERT_EQ(canvas.deviceRow(y1), canvas.deviceRow(y1 + dy));
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x1 + dx, y1 + dy);
            EXPECT_EQ(canvas.colourAt(canvas.deviceColumn(x1), canvas.deviceRow(y1)), clBlack);
            EXPECT_EQ(countOf(canvas, clBlack), 1);
            EXPECT_EQ(canvas.penX(), x1 + dx);
            EXPECT_EQ(canvas.penY(), y1 + dy);
        }
    }
}

// The buffer holds what each front-end shows without converting a pixel.
TEST(RasterCanvas, WritesQtsWordsOrABrowsersBytes) {
    const CanvasColor colour{0x12, 0x34, 0x56};
    RasterCanvas qt, web;
    qt.reset(region, 1, colour, RasterCanvas::PixelOrder::Rgb32);
    web.reset(region, 1, colour, RasterCanvas::PixelOrder::Rgba8888);
    EXPECT_EQ(qt.pixels()[0], 0xff123456u);
    std::array<unsigned char, 4> bytes{};
    std::memcpy(bytes.data(), web.pixels(), bytes.size());
    EXPECT_EQ(bytes, (std::array<unsigned char, 4>{0x12, 0x34, 0x56, 0xff}));

    for (RasterCanvas* c : {&qt, &web}) {
        c->pen.Color = clLime;
        c->MoveTo(101, 201);
        c->LineTo(110, 201);
        EXPECT_EQ(c->colourAt(3, 1), clLime);
        EXPECT_EQ(c->colourAt(3, 2), colour);
    }
}

}  // namespace
