// Every C function of the page, in any order, with any arguments: every text
// handed out UTF-8 and JSON, the chart's pixels all there, the module never
// ended. The page has one window for its life; each input begins with it
// back at the design's positions and density, so an input that fails does so
// again on its own.
#include "Checks.h"
#include "Inputs.h"
#include "OperatingPointWindow.h"
#include "SliderScale.h"
#include "TessaroExports.h"
#include "WindowLayout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// A length as the page has it, or any int at all.
int anyLength(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeIntegral<int>();
    return in.ConsumeIntegralInRange<int>(0, 64);
}

// An entry's number as the page has it (-1 for none), or any int at all.
int anyField(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeIntegral<int>();
    return in.ConsumeIntegralInRange<int>(-1, 3);
}

void json(const char* text, const char* what) {
    fuzz::require(text != nullptr, what);
    fuzz::requireJson(text, what);
}

void checkPixels() {
    const int width = tessaro_pixels_width(), height = tessaro_pixels_height();
    const WindowRect region = OperatingPointWindow::chartRegion;
    fuzz::require(width > 0 && height > 0 && width <= 8 * region.width && height <= 8 * region.height,
                  "the chart's size within its bound");
    const double ratio = tessaro_pixels_ratio();
    fuzz::require(ratio >= RasterCanvas::lowestRatio && ratio <= RasterCanvas::highestRatio,
                  "the density within its range");
    const auto* bytes = static_cast<const unsigned char*>(tessaro_pixels());
    fuzz::require(bytes != nullptr, "the chart has its pixels");
    // The first and the last byte the page reads: outside the buffer, the sanitizer stops here.
    const std::size_t last = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 - 1;
    volatile unsigned char touch = bytes[0];
    touch = bytes[last];
    (void)touch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    tessaro_set_device_ratio(1);
    tessaro_move_fan_level(fanLevelScale.designPosition);
    tessaro_move_pressure(pressureScale.designPosition);
    tessaro_typed_text(0);

    const int designCaption = WindowLayout::label(WindowLayout::flowCaption).rect.left;
    for (int op = 0; op < 48 && in.remaining_bytes() > 0; ++op) {
        switch (in.ConsumeIntegralInRange<int>(0, 12)) {
            case 0:
                json(tessaro_design(), "the design is JSON");
                break;
            case 1:
                tessaro_start();
                break;
            case 2:
                tessaro_move_fan_level(in.ConsumeIntegral<int>());
                break;
            case 3:
                tessaro_move_pressure(in.ConsumeIntegral<int>());
                break;
            case 4:
                json(tessaro_view(), "the view is JSON");
                break;
            case 5:
                tessaro_set_device_ratio(fuzz::anyDouble(in));
                checkPixels();
                break;
            case 6:
                checkPixels();
                break;
            case 7:
                fuzz::require(tessaro_caption_left(in.ConsumeIntegral<int>()) >= designCaption,
                              "the caption never left of its design place");
                break;
            case 8: {
                const int bytes = anyLength(in);
                char* room = tessaro_typed_text(bytes);
                if (bytes < 0 || bytes > (1 << 20)) {
                    fuzz::require(room == nullptr, "no room for a length the page cannot have");
                    break;
                }
                fuzz::require(room != nullptr, "room for a text the page can have");
                // The page writes every byte of its room; what the input lacks stays nought.
                const std::vector<std::uint8_t> text = in.ConsumeBytes<std::uint8_t>(static_cast<std::size_t>(bytes));
                if (!text.empty()) std::memcpy(room, text.data(), text.size());
                break;
            }
            case 9:
                json(tessaro_enter_entry(0, -1), "Enter on the fan level's entry is JSON");
                break;
            case 10:
                json(tessaro_enter_entry(1, -1), "Enter on the pressure's entry is JSON");
                break;
            case 11: {
                const int field = anyField(in);
                json(tessaro_open_entry(field, anyField(in)), "an entry's opening is JSON");
                break;
            }
            default: {
                const int field = anyField(in);
                json(tessaro_enter_entry(field, anyField(in)), "what Enter comes to is JSON");
                break;
            }
        }
    }
    json(tessaro_view(), "the view is JSON");
    return 0;
}
