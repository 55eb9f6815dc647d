// What the page must show, worked out by the desktop build of the same C++:
//   web_reference states               every slider position pair with its three read-outs
//   web_reference chart FAN PRESSURE   the chart region's pixels (R,G,B,A) after the
//                                      start-up sequence and moving both sliders there
#include "Design.h"
#include "MainWindowState.h"
#include "OperatingPointDisplay.h"
#include "OperatingPointView.h"
#include "RasterCanvas.h"
#include "WebLabels.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class ReferenceWindow final : private OperatingPointView {
public:
    ReferenceWindow() {
        const auto& r = Design::image1;
        clear();
        state_.FanLevel = 99;
        state_.Pressure = 100;
        canvas_.Rectangle(r.left, r.top, r.left + r.width, r.top + r.height);
        applyPressureSlider(state_, *this);
    }
    void moveFanLevel(int position) {
        fan_ = position;
        clear();
        applyFanLevelSlider(state_, *this);
    }
    void movePressure(int position) {
        pressure_ = position;
        clear();
        applyPressureSlider(state_, *this);
    }
    const WebLabels& shown() const { return labels_; }
    const RasterCanvas& chart() const { return canvas_; }

private:
    // As the window does before each redraw: nothing of an earlier marker
    // stays outside the chart area.
    void clear() {
        const auto& r = Design::image1;
        const int reach = Design::markerReach;
        canvas_.reset({r.left - reach, r.top - reach, r.width + 2 * reach, r.height + 2 * reach}, 1,
                      Design::windowColour);
    }

    int fanLevelPosition() const override { return fan_; }
    int pressurePosition() const override { return pressure_; }
    ChartArea chartArea() const override {
        const auto& r = Design::image1;
        return {r.left, r.top, r.width, r.height};
    }
    Canvas& canvas() override { return canvas_; }
    LabelWriter& labels() override { return labels_; }
    std::string_view decimalSeparator() const override { return ","; }

    MainWindowState state_;
    RasterCanvas canvas_;
    WebLabels labels_;
    int fan_ = Design::trackBar1.position;
    int pressure_ = Design::trackBar2.position;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    ReferenceWindow window;
    if (mode == "states") {
        for (int f = Design::trackBar1.minimum; f <= Design::trackBar1.maximum; ++f) {
            window.moveFanLevel(f);
            for (int p = Design::trackBar2.minimum; p <= Design::trackBar2.maximum; ++p) {
                window.movePressure(p);
                std::printf("%d %d", f, p);
                for (const auto name : WebLabels::shown) std::printf(" %s", window.shown().text(name).c_str());
                std::printf("\n");
            }
        }
        return 0;
    }
    if (mode == "chart" && argc == 4) {
        window.moveFanLevel(std::atoi(argv[2]));
        window.movePressure(std::atoi(argv[3]));
        const auto& c = window.chart();
        std::printf("%d %d\n", c.width(), c.height());
        std::fwrite(c.pixels(), 4, static_cast<std::size_t>(c.width() * c.height()), stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: web_reference states | chart FAN_POSITION PRESSURE_POSITION\n");
    return 2;
}
