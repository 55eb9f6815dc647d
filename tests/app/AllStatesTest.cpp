#include "FlowCalculation.h"
#include "NullLabels.h"
#include "RecordingLabels.h"
#include "WindowFixture.h"

#include <QLocale>

namespace {

const QRgb lime = qRgb(0, 255, 0);

// Every one of the 85 × 140 slider positions, through the real window: the
// read-outs say what the model says, and the marker is where the flow is.
TEST_F(WindowFixture, EveryReachableStateShowsWhatTheModelGives) {
    const std::string sep = QLocale().decimalPoint().toStdString();
    QSlider* levelSlider = slider("TrackBar1");
    QSlider* pressureSlider = slider("TrackBar2");
    const auto& c = window->chart();
    const qreal dpr = c.image().devicePixelRatio();
    auto pixel = [&](int x, int y) {
        return c.image().pixel(int((x - c.region().left()) * dpr), int((y - c.region().top()) * dpr));
    };

    int checked = 0, marked = 0;
    QPoint lastMarker(-100, -100);
    for (int lp = 15; lp <= 99; ++lp) {
        levelSlider->setValue(lp);
        for (int step = 0; step < 140; ++step) {
            const int pp = lp % 2 ? 1 + step : 140 - step;  // back and forth: every move is one step
            pressureSlider->setValue(pp);
            const int level = 114 - lp, pressure = 720 - 5 * pp;
            SCOPED_TRACE(testing::Message() << level << " % at " << pressure << " Pa");

            MainWindowState model;
            model.FanLevel = level;
            model.Pressure = pressure;
            RecordingLabels expected;
            computeFlow(model, expected, sep);
            ASSERT_EQ(text("Label9"), expected.texts["Label9"]);
            ASSERT_EQ(text("Label2"), std::to_string(level) + "%");  // the slider's level, even above 95
            ASSERT_EQ(text("Label4"), std::to_string(pressure) + "Pa");
            ASSERT_EQ(window->state().Flow, model.Flow);

            const int flow = model.Flow;
            const QPoint centre(208 + flow, 532 - pressure / 2);
            if (flow > 0) {
                ++marked;
                for (const QPoint d :
                     {QPoint(0, 0), QPoint(-4, 0), QPoint(4, 0), QPoint(0, -4), QPoint(0, 4)})
                    ASSERT_EQ(pixel(centre.x() + d.x(), centre.y() + d.y()), lime) << d.x() << "," << d.y();
                for (const QPoint d : {QPoint(-7, 0), QPoint(8, 0), QPoint(0, -7), QPoint(0, 8)})
                    ASSERT_NE(pixel(centre.x() + d.x(), centre.y() + d.y()), lime) << d.x() << "," << d.y();
                lastMarker = centre;
            } else if (c.region().contains(lastMarker)) {
                ASSERT_NE(pixel(lastMarker.x(), lastMarker.y()), lime);  // no marker, not even the old one
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 85 * 140);
    RecordProperty("statesChecked", checked);
    RecordProperty("statesWithMarker", marked);
    std::printf("states checked: %d, with a marker: %d\n", checked, marked);
}

}  // namespace
