#include "WindowFixture.h"

#include <QAccessible>
#include <QSet>

namespace {

// Run at QT_SCALE_FACTOR 1 and 2 (see CMakeLists.txt): whatever the density,
// the chart is drawn at the screen's own resolution, crisp, marker on the line.
TEST_F(WindowFixture, TheChartIsDrawnCrispAtTheScreensOwnResolution) {
    const qreal dpr = window->devicePixelRatioF();
    const auto& c = window->chart();
    const QImage& im = c.image();
    EXPECT_EQ(im.devicePixelRatio(), dpr);
    EXPECT_NEAR(im.width(), c.region().width() * dpr, 1);
    EXPECT_NEAR(im.height(), c.region().height() * dpr, 1);

    // Aliased: nothing but the chart's own colours and the window's background.
    const QSet<QRgb> allowed = {qRgb(0, 0, 0), qRgb(192, 192, 192), qRgb(0, 255, 0),
                                window->palette().color(QPalette::Window).rgb()};
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) ASSERT_TRUE(allowed.contains(im.pixel(x, y))) << x << "," << y;

    // The frame's left edge and the guide lines are one line width of device
    // pixels wide, and the dot's centre lies on the operating point, where the
    // guide lines meet, within half a device pixel.
    const int lineWidth = c.canvas().thinLineWidth();
    const auto blackRun = [&](int x0, int y0, int dx, int dy, int steps) {
        int n = 0;
        for (int i = 0; i < steps; ++i) n += im.pixel(x0 + i * dx, y0 + i * dy) == qRgb(0, 0, 0);
        return n;
    };
    const int row = c.canvas().deviceRow(300);
    EXPECT_EQ(blackRun(0, row, 1, 0, c.canvas().deviceColumn(300)), lineWidth);  // the frame's left edge
    const int column = c.canvas().deviceColumn(400);
    EXPECT_EQ(blackRun(column, c.canvas().deviceRow(460), 0, 1,
                       c.canvas().deviceRow(500) - c.canvas().deviceRow(460)),
              lineWidth);  // the horizontal guide line at 482
    EXPECT_EQ(blackRun(c.canvas().deviceColumn(690), c.canvas().deviceRow(510), 1, 0,
                       c.canvas().deviceColumn(720) - c.canvas().deviceColumn(690)),
              lineWidth);  // the vertical one at 703

    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) == qRgb(0, 255, 0)) sx += x + 0.5, sy += y + 0.5, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sx / n, (703 - c.region().left() + 0.5) * dpr, 0.5);
    EXPECT_NEAR(sy / n, (482 - c.region().top() + 0.5) * dpr, 0.5);
    EXPECT_NEAR(n / (dpr * dpr), 95, 25);  // about 10 pixels across
}

// A paint only shows the image; a chart drawn for another density is drawn
// anew afterwards, from the event loop.
TEST_F(WindowFixture, ADensityChangeRedrawsTheChartAfterThePaintNotInIt) {
    auto* chart = window->findChild<ChartView*>();
    ASSERT_NE(chart, nullptr);
    const qreal dpr = chart->devicePixelRatioF();
    chart->onDensityChanged(dpr + 1);  // as if drawn elsewhere
    chart->repaint();
    EXPECT_EQ(chart->canvas().devicePixelRatio(), dpr + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart->canvas().devicePixelRatio() == dpr; }, 2000));
    EXPECT_EQ(chart->image().devicePixelRatio(), dpr);
    EXPECT_EQ(chartPixel(703, 482), QColor(0, 255, 0));
    EXPECT_EQ(chartPixel(400, 300), QColor(192, 192, 192));
}

// A density beyond the canvas's highest is drawn at the highest, once: the screen's changes that
// follow ask for no redraw, where they would otherwise ask at every one.
TEST_F(WindowFixture, BeyondTheHighestDensityTheChartIsDrawnOnceAtIt) {
    auto* chart = window->findChild<ChartView*>();
    ASSERT_NE(chart, nullptr);
    int asked = 0;
    chart->onDensityChanged = [&, draw = chart->onDensityChanged](double ratio) {
        ++asked;
        draw(ratio);
    };
    chart->setScale(10);  // a density of ten or more
    const auto screenChanged = [&] {
        QEvent changed(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(chart, &changed);
        QTest::qWait(20);
    };
    screenChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart->canvas().devicePixelRatio() == RasterCanvas::highestRatio; },
                                2000));
    EXPECT_EQ(asked, 1);
    for (int i = 0; i < 3; ++i) screenChanged();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chart->image().devicePixelRatio(), RasterCanvas::highestRatio / 10);
}

TEST_F(WindowFixture, AScreenReaderHearsWhatEveryControlIsAndShows) {
    auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    auto description = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
    };
    auto value = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Value);
    };
    QWidget* chart = window->findChild<QWidget*>("Image1");

    EXPECT_EQ(name(slider("TrackBar1")), QString::fromUtf8("Lüfterstufe in Prozent"));
    EXPECT_EQ(value(slider("TrackBar1")), "99 Prozent");
    EXPECT_EQ(name(slider("TrackBar2")), "Externe Pressung in Pascal");
    EXPECT_EQ(value(slider("TrackBar2")), "100 Pascal");
    EXPECT_EQ(name(label("Label2")), QString::fromUtf8("Lüfterstufe 99 Prozent"));
    EXPECT_EQ(name(label("Label4")), "Externe Pressung 100 Pascal");
    EXPECT_EQ(name(label("Label9")), "Volumenstrom 495 Kubikmeter pro Stunde");
    EXPECT_EQ(name(chart), "Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal");
    for (QObject* o :
         std::initializer_list<QObject*>{slider("TrackBar1"), slider("TrackBar2"), label("Label2"),
                                         label("Label4"), label("Label9"), chart})
        EXPECT_FALSE(description(o).isEmpty()) << o->objectName().toStdString();

    QTest::keyClick(slider("TrackBar2"), Qt::Key_Home);  // 715 Pa
    QTest::keyClick(slider("TrackBar1"), Qt::Key_Down);  // 98 %
    EXPECT_EQ(value(slider("TrackBar2")), "715 Pascal");
    EXPECT_EQ(value(slider("TrackBar1")), "98 Prozent");
    EXPECT_EQ(name(chart), "Kennlinie bei 98 Prozent, Betriebspunkt 14 Kubikmeter pro Stunde bei 715 Pascal");
    EXPECT_EQ(name(label("Label9")), "Volumenstrom 14 Kubikmeter pro Stunde");

    QTest::keyClick(slider("TrackBar1"), Qt::Key_End);  // 15 %: no operating point
    EXPECT_EQ(name(chart), "Kennlinie bei 15 Prozent, kein Betriebspunkt bei 715 Pascal");

    // The value interface speaks in the slider's unit, and can set it.
    auto* values = QAccessible::queryAccessibleInterface(slider("TrackBar2"))->valueInterface();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->minimumValue().toInt(), 20);
    EXPECT_EQ(values->maximumValue().toInt(), 715);
    values->setCurrentValue(145);
    EXPECT_EQ(text("Label4"), "145Pa");
}

}  // namespace
