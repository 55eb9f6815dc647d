/*
 * Checks the canvas's lines, rectangle, dot, clipping and clearing by reading pixels of its image,
 * once at density 1 and once at 2. SetUp gives each test a white region of 24 × 24 logical pixels
 * whose top left is (100, 200), so drawing uses those coordinates while the image starts at (0,
 * 0). Each test draws, calls finish() and then reads the image.
 */
#include "ImageCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const QColor white(255, 255, 255);

// The colour of a logical pixel, checked on every device pixel it covers.
QColor at(const ImageCanvas& c, int x, int y) {
    const qreal dpr = c.image().devicePixelRatio();
    // Moves the coordinate into the image: at density 2, (110, 215) becomes (10, 15) and then
    // device pixel (20, 30).
    const QPoint p = QPoint(x, y) - c.region().topLeft();
    const QColor first = c.image().pixelColor(QPoint(int(p.x() * dpr), int(p.y() * dpr)));
    // A logical pixel of mixed colours returns (1, 2, 3), which no test expects, so the comparison
    // fails. The int conversions need whole densities.
    for (int dy = 0; dy < int(dpr); ++dy)
        for (int dx = 0; dx < int(dpr); ++dx)
            if (c.image().pixelColor(int(p.x() * dpr) + dx, int(p.y() * dpr) + dy) != first)
                return QColor(1, 2, 3);
    return first;
}

class ImageCanvasAtDensity : public testing::TestWithParam<qreal> {
protected:
    void SetUp() override { canvas.reset(QRect(100, 200, 24, 24), GetParam(), white); }
    ImageCanvas canvas;
};

TEST_P(ImageCanvasAtDensity, LineToLeavesOutItsLastPixelAndMovesThePosition) {
    canvas.MoveTo(102, 205);
    canvas.LineTo(110, 205);
    canvas.LineTo(110, 215);
    canvas.finish();
    // The corner (110, 205) belongs to the second line, which draws it as its start.
    for (int x = 102; x < 110; ++x) EXPECT_EQ(at(canvas, x, 205), Qt::black) << x;
    for (int y = 205; y < 215; ++y) EXPECT_EQ(at(canvas, 110, y), Qt::black) << y;
    // The polyline's end point is left out; above 1× at most its near half is drawn.
    if (GetParam() == 1.0) {
        EXPECT_EQ(at(canvas, 110, 215), white);
    } else {
        // At density 2 this is (22, 32) - (1, 1) = (21, 31), the last device pixel of logical
        // pixel (110, 215).
        const QPoint farCorner = (QPoint(111, 216) - canvas.region().topLeft()) * GetParam() - QPoint(1, 1);
        EXPECT_EQ(canvas.image().pixelColor(farCorner), white);
    }
    EXPECT_EQ(at(canvas, 101, 205), white);
    EXPECT_EQ(at(canvas, 102, 204), white);
    EXPECT_EQ(at(canvas, 102, 206), white);
    EXPECT_EQ(canvas.penPosition(), QPoint(110, 215));
}

TEST_P(ImageCanvasAtDensity, ADiagonalLineIsOneLogicalPixelThick) {
    canvas.MoveTo(102, 202);
    canvas.LineTo(118, 210);  // two across, one down
    canvas.finish();
    const QImage& im = canvas.image();
    const int dpr = int(GetParam());
    // Down each device column inside the line, the black run is about one logical pixel long.
    for (int x = 104; x < 116; ++x) {
        // Counted down the middle of column x. A slope of one half makes the vertical run about
        // 1.12 times the thickness, hence the slack up to twice the density.
        int run = 0;
        for (int y = 0; y < im.height(); ++y)
            run += im.pixelColor(x * dpr - 100 * dpr + dpr / 2, y) == Qt::black;
        EXPECT_GE(run, dpr) << x;
        EXPECT_LE(run, 2 * dpr) << x;
    }
}

TEST_P(ImageCanvasAtDensity, RectangleFillsWithTheBrushInsideAPenOutlineWithoutRightAndBottomEdge) {
    canvas.brush.Color = clSilver;
    canvas.Rectangle(102, 203, 110, 209);
    canvas.finish();
    const QColor silver(192, 192, 192);
    // Right 110 and bottom 209 are exclusive, so the outline runs along columns 102 and 109 and
    // rows 203 and 208.
    for (int x = 102; x <= 109; ++x) {
        EXPECT_EQ(at(canvas, x, 203), Qt::black) << x;
        EXPECT_EQ(at(canvas, x, 208), Qt::black) << x;
        EXPECT_EQ(at(canvas, x, 209), white) << x;
    }
    for (int y = 203; y <= 208; ++y) {
        EXPECT_EQ(at(canvas, 102, y), Qt::black) << y;
        EXPECT_EQ(at(canvas, 109, y), Qt::black) << y;
        EXPECT_EQ(at(canvas, 110, y), white) << y;
    }
    EXPECT_EQ(at(canvas, 105, 205), silver);
    EXPECT_EQ(at(canvas, 108, 207), silver);
}

TEST_P(ImageCanvasAtDensity, AWidePenDrawsARoundDotAroundItsPoint) {
    canvas.pen.Width = 10;
    canvas.pen.Color = clLime;
    canvas.MoveTo(110, 210);
    canvas.LineTo(111, 211);
    canvas.finish();
    const QColor lime(0, 255, 0);
    // Its area in logical pixels, counted on the device pixels.
    double covered = 0;
    const QImage& im = canvas.image();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) covered += im.pixelColor(x, y) == lime;
    covered /= GetParam() * GetParam();
    EXPECT_EQ(at(canvas, 110, 210), lime);
    EXPECT_EQ(at(canvas, 111, 211), lime);
    for (const QPoint p : {QPoint(106, 210), QPoint(115, 211), QPoint(110, 206), QPoint(111, 215)})
        EXPECT_EQ(at(canvas, p.x(), p.y()), lime) << p.x() << "," << p.y();
    // Round, not square: the corners of its bounding box stay clear.
    for (const QPoint p : {QPoint(105, 205), QPoint(116, 205), QPoint(105, 216), QPoint(116, 216)})
        EXPECT_EQ(at(canvas, p.x(), p.y()), white) << p.x() << "," << p.y();
    // A disc 10 across covers about 79 and the diagonal step adds about 14, so the geometric area
    // is some 93.
    EXPECT_GT(covered, 90);
    EXPECT_LT(covered, 140);
}

TEST_P(ImageCanvasAtDensity, DrawingBeyondTheRegionIsClipped) {
    // The outline misses the region altogether, so the black at (110, 210) comes from the line.
    canvas.Rectangle(0, 0, 10000, 10000);
    canvas.MoveTo(-1000, -900);  // through (110, 210)
    canvas.LineTo(5000, 5100);
    canvas.finish();
    EXPECT_EQ(at(canvas, 110, 210), Qt::black);
}

TEST_P(ImageCanvasAtDensity, ClearAroundWipesOnlyOutsideTheArea) {
    canvas.brush.Color = clSilver;
    canvas.Rectangle(100, 200, 124, 224);
    canvas.clearAround(QRect(104, 204, 16, 16));
    canvas.finish();
    // The kept area spans 104 to 119 and 204 to 219; each side is probed one pixel outside it,
    // then two opposite corners inside.
    EXPECT_EQ(at(canvas, 103, 210), white);
    EXPECT_EQ(at(canvas, 120, 210), white);
    EXPECT_EQ(at(canvas, 110, 203), white);
    EXPECT_EQ(at(canvas, 110, 220), white);
    EXPECT_EQ(at(canvas, 104, 204), QColor(192, 192, 192));
    EXPECT_EQ(at(canvas, 119, 219), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(Density, ImageCanvasAtDensity, testing::Values(1.0, 2.0),
                         [](const auto& p) { return "x" + std::to_string(int(p.param)); });

}  // namespace
