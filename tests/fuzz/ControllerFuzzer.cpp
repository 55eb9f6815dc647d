// Any sequence of the window's operations with any ints and doubles, from a
// front of any density and text widths: after each, the sliders and the state
// within their ranges, the chart's pixels within their bound and every text
// the view holds UTF-8.
#include "Checks.h"
#include "Inputs.h"
#include "OperatingPointWindow.h"
#include "SliderScale.h"
#include "WindowLayout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The range comes first, so valueAt is asked about the position only after that has been held to
// the scale. The value is compared exactly, with no tolerance.
void checkSlider(const OperatingPointWindow::Slider& s, const SliderScale& scale) {
    fuzz::require(s.position >= scale.minimum && s.position <= scale.maximum, "a slider's position in range");
    fuzz::require(s.value == scale.valueAt(s.position), "a slider's value is its position's");
    fuzz::requireText(s.valueText, "a slider's value text is UTF-8");
}

// The view must be fetched just before the call: sliders, texts and the redrawn part come from it,
// while chart and state are read from the window itself. The flag started tells whether the state
// may be compared yet.
void checkView(const OperatingPointWindow& window, const OperatingPointWindow::View& view, bool started) {
    checkSlider(view.fanLevel, fanLevelScale);
    checkSlider(view.pressure, pressureScale);
    for (std::size_t i = 0; i < WindowLayout::labels.size(); ++i)
        fuzz::requireText(view.labels.text(i), "a label's text is UTF-8");
    for (const std::string* s : {&view.spoken.fanLevelReadout, &view.spoken.pressureReadout,
                                 &view.spoken.flowReadout, &view.spoken.chart})
        fuzz::requireText(*s, "a spoken text is UTF-8");

    const WindowRect region = OperatingPointWindow::chartRegion;
    // Either nothing or the whole chart region; a rectangle covering part of it fails.
    fuzz::require(view.dirty.isEmpty() || view.dirty == region, "the redrawn part is the chart's");
    const RasterCanvas& chart = window.chart();
    const double ratio = chart.devicePixelRatio();
    // A NaN density fails here too, as every comparison with NaN is false.
    fuzz::require(ratio >= RasterCanvas::lowestRatio && ratio <= RasterCanvas::highestRatio,
                  "the density within its range");
    // Eight pixels per design unit each way, so at most 64 times the region's area.
    fuzz::require(chart.deviceWidth() <= 8 * region.width && chart.deviceHeight() <= 8 * region.height,
                  "the chart's pixels within their bound");
    fuzz::require(chart.deviceWidth() >= region.width / 4 && chart.deviceHeight() >= region.height / 4,
                  "the chart has its pixels");

    if (view.flowCaptionLeft)
        fuzz::require(*view.flowCaptionLeft >= WindowLayout::label(WindowLayout::flowCaption).rect.left,
                      "the flow caption never left of its design place");
    // Until an operation has set the flag in the loop below, the state is not held to the sliders.
    if (!started) return;
    const MainWindowState& state = window.state();
    // The pressure must equal the slider's value, but the fan level is only held to its range, so
    // a state whose level differs from the one shown passes.
    fuzz::require(state.Pressure == view.pressure.value, "the state at the pressure shown");
    fuzz::require(state.FanLevel >= fanLevelScale.bottomValue() && state.FanLevel <= fanLevelScale.topValue(),
                  "the state's fan level in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    OperatingPointWindow::Front front;
    front.pixelOrder = in.ConsumeBool() ? RasterCanvas::PixelOrder::Rgba8888 : RasterCanvas::PixelOrder::Rgb32;
    // Braces evaluate from left to right, so the three bytes are drawn in a fixed order and an
    // input replays alike.
    front.background = {in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
                        in.ConsumeIntegral<std::uint8_t>()};
    // The separators a locale gives, one of them two bytes long in UTF-8.
    static const char* const separators[] = {",", ".", "\u066B", ""};
    // The upper bound 3 is the last index of separators; a new entry needs it raised.
    front.decimalSeparator = separators[in.ConsumeIntegralInRange<int>(0, 3)];
    front.deviceRatio = fuzz::anyDouble(in);
    // The lambda keeps a reference to the provider, which is declared before the window and so
    // outlives it. Each measurement uses up input, which shifts what later operations draw.
    if (in.ConsumeBool())  // any width a front-end may measure, as the input goes on
        front.textWidth = [&in](std::string_view, std::string_view) { return in.ConsumeIntegral<int>(); };

    OperatingPointWindow window(front);
    bool started = false;
    checkView(window, window.view(), started);
    // Without the test for remaining bytes, a spent input would go on drawing 0 and call start
    // until the 48 are through.
    for (int op = 0; op < 48 && in.remaining_bytes() > 0; ++op) {
        switch (in.ConsumeIntegralInRange<int>(0, 6)) {
            case 0:
                window.start();
                break;
            case 1:
                window.moveFanLevel(in.ConsumeIntegral<int>());
                break;
            case 2:
                window.movePressure(in.ConsumeIntegral<int>());
                break;
            case 3:
                window.setDeviceRatio(fuzz::anyDouble(in));
                // Checked here because the continue skips the common check below the switch.
                checkView(window, window.view(), started);
                continue;  // the density alone starts nothing
            case 4:
                window.calculate();
                break;
            case 5:
                window.listTopCurveStart();
                break;
            default: {
                // A static function of the width alone: no window changes, so neither the flag nor
                // the view needs attention afterwards.
                const int left = OperatingPointWindow::flowCaptionLeft(in.ConsumeIntegral<int>());
                fuzz::require(left >= WindowLayout::label(WindowLayout::flowCaption).rect.left,
                              "the flow caption never left of its design place");
                continue;
            }
        }
        // Reached by start, both slider moves, calculate and listTopCurveStart; once set, the flag
        // stays set for the rest of the input.
        started = true;
        checkView(window, window.view(), started);
    }
    return 0;
}
