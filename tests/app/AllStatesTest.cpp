#include "CaptionPlacement.h"
#include "ChartScale.h"
#include "FlowCalculation.h"
#include "NullLabels.h"
#include "RecordingLabels.h"
#include "SliderScale.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QLocale>

#include <algorithm>
#include <string_view>

namespace {

const QRgb lime = qRgb(0, 255, 0);

// Every one of the 85 × 140 slider positions, through the real window: the
// read-outs say what the model says, and the marker is where the flow is.
TEST_F(WindowFixture, EveryReachableStateShowsWhatTheModelGives) {
    const std::string sep = QLocale().decimalPoint().toStdString();
    QSlider* levelSlider = slider("TrackBar1");
    QSlider* pressureSlider = slider("TrackBar2");
    const auto& c = window->chart();
    auto pixel = [&](int x, int y) {
        return c.image().pixel(c.canvas().deviceColumn(x), c.canvas().deviceRow(y));
    };

    int checked = 0, marked = 0;
    QPoint lastMarker(-100, -100);
    for (int lp = 15; lp <= 99; ++lp) {
        levelSlider->setValue(lp);
        for (int step = 0; step < 140; ++step) {
            const int pp = lp % 2 ? 1 + step : 140 - step;  // back and forth: every move is one step
            pressureSlider->setValue(pp);
            const int level = fanLevelScale.valueAt(lp), pressure = pressureScale.valueAt(pp);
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
            const QPoint centre(ChartScale::x(WindowLayout::image1, flow),
                                ChartScale::y(WindowLayout::image1, pressure));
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

// The flow read-out is never covered: in every state no two visible controls
// overlap and none reaches past the window. The caption beside the flow stays
// put for every text up to "-999m3/h" and gives way only to longer ones.
TEST_F(WindowFixture, EveryReachableStateKeepsTheControlsWholeAndApart) {
    const std::vector<QWidget*> visible = visibleControls();
    QLabel* flow = label("Label9");
    QLabel* caption = label("Label13");
    const WindowRect design = WindowLayout::label(WindowLayout::flowCaption).rect;
    int moved = 0, widest = 0;
    for (int lp = 15; lp <= 99; ++lp) {
        slider("TrackBar1")->setValue(lp);
        for (int pp = 1; pp <= 140; ++pp) {
            slider("TrackBar2")->setValue(pp);
            SCOPED_TRACE(testing::Message() << flow->text().toStdString());
            ASSERT_GE(flow->width(), QFontMetrics(flow->font()).horizontalAdvance(flow->text()));
            ASSERT_TRUE(wholeAndApart(visible));
            if (caption->x() != design.left) {
                ++moved;
                ASSERT_GT(flow->text().size(), 8);
                ASSERT_EQ(caption->x() - (flow->x() + flow->width()), captionGap);
            }
            ASSERT_EQ(caption->y(), design.top);
            widest = std::max(widest, flow->width());
        }
    }
    slider("TrackBar1")->setValue(15);
    slider("TrackBar2")->setValue(124);
    EXPECT_EQ(caption->x(), design.left);  // back in its place once the text is short again
    std::printf("caption moved in %d states; widest flow read-out %d px\n", moved, widest);
}

}  // namespace
