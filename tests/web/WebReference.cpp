// What the page must show, worked out by the desktop build of the same C++:
//   web_reference states               every slider position pair with its three read-outs
//   web_reference chart FAN PRESSURE [RATIO]
//       the chart region's size, then its pixels (R, G, B, A) after the start and moving both
//       sliders there, at RATIO device pixels per pixel (1 unless given)
#include "ChartScale.h"
#include "MainWindowState.h"
#include "OperatingPointDisplay.h"
#include "OperatingPointView.h"
#include "PageLook.h"
#include "RasterCanvas.h"
#include "WebLabels.h"
#include "WindowLayout.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The window's start and slider handling as the desktop window runs them.
class ReferenceWindow final : private OperatingPointView {
public:
    explicit ReferenceWindow(double ratio) {
        canvas_.reset(WindowLayout::image1.grownBy(ChartScale::markerReach), ratio, PageLook::buttonFace,
                      RasterCanvas::PixelOrder::Rgba8888);
        state_.FanLevel = 99;
        state_.Pressure = 100;
        const auto& r = WindowLayout::image1;
        canvas_.Rectangle(r.left, r.top, r.right(), r.bottom());
        movePressure(pressure_);
    }
    void moveFanLevel(int position) {
        fan_ = position;
        canvas_.clearAround(WindowLayout::image1);
        applyFanLevelSlider(state_, *this);
    }
    void movePressure(int position) {
        pressure_ = position;
        canvas_.clearAround(WindowLayout::image1);
        applyPressureSlider(state_, *this);
    }
    const WebLabels& shown() const { return labels_; }
    const RasterCanvas& chart() const { return canvas_; }

private:
    int fanLevelPosition() const override { return fan_; }
    int pressurePosition() const override { return pressure_; }
    ChartArea chartArea() const override { return WindowLayout::image1; }
    Canvas& canvas() override { return canvas_; }
    LabelWriter& labels() override { return labels_; }
    std::string_view decimalSeparator() const override { return ","; }

    MainWindowState state_;
    RasterCanvas canvas_;
    WebLabels labels_;
    int fan_ = WindowLayout::trackBar1.scale.designPosition;
    int pressure_ = WindowLayout::trackBar2.scale.designPosition;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    ReferenceWindow window(mode == "chart" && argc == 5 ? std::atof(argv[4]) : 1.0);
    if (mode == "states") {
        const auto& fan = WindowLayout::trackBar1.scale;
        const auto& pressure = WindowLayout::trackBar2.scale;
        for (int f = fan.minimum; f <= fan.maximum; ++f) {
            window.moveFanLevel(f);
            for (int p = pressure.minimum; p <= pressure.maximum; ++p) {
                window.movePressure(p);
                std::printf("%d %d", f, p);
                for (const auto name : WebLabels::shown)
                    std::printf(" %s", window.shown().text(name).c_str());
                std::printf("\n");
            }
        }
        return 0;
    }
    if (mode == "chart" && (argc == 4 || argc == 5)) {
        window.moveFanLevel(std::atoi(argv[2]));
        window.movePressure(std::atoi(argv[3]));
        const auto& c = window.chart();
        std::printf("%d %d\n", c.deviceWidth(), c.deviceHeight());
        std::fwrite(c.pixels(), c.bytesPerRow(), static_cast<std::size_t>(c.deviceHeight()), stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: web_reference states | chart FAN_POSITION PRESSURE_POSITION [RATIO]\n");
    return 2;
}
