#include "OperatingPointWindow.h"
#include "TessaroExports.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The room for a typed text, the text written into it and what it reads as on the pressure slider.
std::string readPressure(std::string_view text) {
    char* room = tessaro_typed_text(static_cast<int>(text.size()));
    if (room == nullptr) return "no room";
    std::memcpy(room, text.data(), text.size());
    return tessaro_read_pressure_entry();
}

// No room for a length the page cannot have, and the module goes on as before: a length below
// nought or one of gibibytes ends it neither by an exception nor by the memory it takes.
TEST(Exports, ATypedTextBeyondItsRoomIsRefused) {
    EXPECT_EQ(readPressure("135"), R"({"position":117,"value":135,"rounded":false,"message":"","spokenMessage":""})");
    for (const int bytes : {-1, INT_MIN, (1 << 20) + 1, INT_MAX}) {
        EXPECT_EQ(tessaro_typed_text(bytes), nullptr) << bytes;
        // What was typed before is gone: nothing stands for the refused text.
        EXPECT_EQ(std::string_view(tessaro_read_pressure_entry()).substr(0, 18), R"({"rounded":false,")");
    }
    EXPECT_NE(tessaro_typed_text(1 << 20), nullptr);  // a mebibyte of blanks and digits still fits
    EXPECT_EQ(readPressure("137\n"), R"({"position":117,"value":135,"rounded":true,"message":"Auf 135 Pa gerundet","spokenMessage":"Auf 135 Pascal gerundet"})");
}

// The page's other arguments at their extremes: held, never past what the page can show.
TEST(Exports, TheDensityAndTheCaptionsPlaceStayInTheirRanges) {
    tessaro_start();
    const WindowRect r = OperatingPointWindow::chartRegion;
    tessaro_set_device_ratio(1e12);
    EXPECT_EQ(tessaro_pixels_width(), 8 * r.width);
    EXPECT_EQ(tessaro_pixels_height(), 8 * r.height);
    EXPECT_EQ(tessaro_pixels_ratio(), 8);  // for the page to stretch the canvas to its place
    tessaro_set_device_ratio(0.0 / 0.0);
    EXPECT_EQ(tessaro_pixels_width(), 8 * r.width);
    tessaro_set_device_ratio(1);
    EXPECT_EQ(tessaro_pixels_width(), r.width);
    EXPECT_EQ(tessaro_caption_left(INT_MAX), INT_MAX);
    EXPECT_EQ(tessaro_caption_left(INT_MIN), OperatingPointWindow::flowCaptionLeft(0));
}

}  // namespace
