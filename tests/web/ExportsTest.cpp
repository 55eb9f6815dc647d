#include "OperatingPointWindow.h"
#include "TessaroExports.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The typed text, written into its room, then Enter on entry `field` opened from `from`.
std::string enter(int field, int from, std::string_view text) {
    char* room = tessaro_typed_text(static_cast<int>(text.size()));
    if (room == nullptr) return "no room";
    std::memcpy(room, text.data(), text.size());
    return tessaro_enter_entry(field, from);
}

constexpr int pressureEntry = 1;

// An expected text with each `~` the no-break space that keeps a number and its unit on one line.
std::string nb(std::string_view text) {
    std::string out;
    for (const char c : text) out += c == '~' ? std::string("\u00a0") : std::string(1, c);
    return out;
}  // the pressure's number in the design data's entries

// No room for a length the page cannot have, and the module goes on as before: a length below
// nought or one of gibibytes ends it neither by an exception nor by the memory it takes.
TEST(Exports, ATypedTextBeyondItsRoomIsRefused) {
    EXPECT_EQ(enter(pressureEntry, -1, "135"),
              R"({"closes":true,"focus":"pressure","moves":[{"role":"pressure","position":117}]})");
    for (const int bytes : {-1, INT_MIN, (1 << 20) + 1, INT_MAX}) {
        EXPECT_EQ(tessaro_typed_text(bytes), nullptr) << bytes;
        // What was typed before is gone: nothing stands for the refused text, which stays open as an empty one.
        EXPECT_TRUE(std::string_view(tessaro_enter_entry(pressureEntry, -1))
                        .starts_with(R"({"closes":false,"focus":"pressure","moves":[],"message":{"shown":"Bitte einen Wert eingeben)"))
            << bytes;
    }
    EXPECT_NE(tessaro_typed_text(1 << 20), nullptr);  // a mebibyte of blanks and digits still fits
    EXPECT_EQ(enter(pressureEntry, -1, "137\n"),
              nb(R"({"closes":true,"focus":"pressure","moves":[{"role":"pressure","position":117}],"message":{"shown":"Auf 135~Pa gerundet","spoken":"Auf 135 Pascal gerundet","under":"Label4","wide":false,"lastsMs":5000}})"));
}

// The entries by the numbers the design data gives them: what one opens
// holding and what Enter comes to, each step as the page reads it; a number
// that names no entry, or no slider to go back to, comes to nothing.
TEST(Exports, TheEntriesOpenAndEnterByTheDesignsNumbers) {
    tessaro_start();
    tessaro_move_fan_level(15);   // 99 %
    tessaro_move_pressure(124);   // 100 Pa
    const std::string design = tessaro_design();
    for (const char* entry : {R"("fan_level":{"field":0,"readOut":"Label2"})",
                              R"("pressure":{"field":1,"readOut":"Label4"})",
                              R"("flow":{"field":2,"readOut":"Label9","key":"V"})"})
        EXPECT_NE(design.find(entry), std::string::npos) << entry;

    const struct {
        int field, from;
        const char* opens;
    } openings[] = {
        {1, -1, R"({"text":"100","name":"Pressung in Pascal eingeben","allowed":"20 bis 715 Pascal, in Schritten von 5 Pascal","readOut":"Label4","back":"pressure"})"},
        {2, 1, R"({"text":"495","name":"Soll-Volumenstrom in Kubikmeter pro Stunde eingeben","allowed":"ein Volumenstrom über 0 Kubikmeter pro Stunde","readOut":"Label9","back":"pressure"})"},
        {2, INT_MIN, R"({"text":"495","name":"Soll-Volumenstrom in Kubikmeter pro Stunde eingeben","allowed":"ein Volumenstrom über 0 Kubikmeter pro Stunde","readOut":"Label9","back":"fan_level"})"},
        {3, 0, "null"},
        {-1, 0, "null"},
        {INT_MAX, INT_MAX, "null"},
    };
    for (const auto& o : openings) EXPECT_EQ(tessaro_open_entry(o.field, o.from), std::string(o.opens)) << o.field << ' ' << o.from;

    const struct {
        int field, from;
        const char* typed;
        const char* entered;
    } enterings[] = {
        {1, -1, "135", R"({"closes":true,"focus":"pressure","moves":[{"role":"pressure","position":117}]})"},
        {1, -1, "137", R"({"closes":true,"focus":"pressure","moves":[{"role":"pressure","position":117}],"message":{"shown":"Auf 135~Pa gerundet","spoken":"Auf 135 Pascal gerundet","under":"Label4","wide":false,"lastsMs":5000}})"},
        {0, -1, "abc", R"({"closes":false,"focus":"fan_level","moves":[],"message":{"shown":"Keine Zahl. Möglich sind 15 bis 99~%","spoken":"Keine Zahl. Möglich sind 15 bis 99 Prozent","under":"","wide":false}})"},
        {2, 1, "600", R"({"closes":false,"focus":"pressure","moves":[],"message":{"shown":"Mehr als 495~m3/h liefert das Gerät an dieser Anlage nicht (bei 95~%).","spoken":"Mehr als 495 Kubikmeter pro Stunde liefert das Gerät an dieser Anlage nicht, bei 95 Prozent.","under":"","wide":true}})"},
        {3, -1, "135", "null"},
    };
    for (const auto& e : enterings) EXPECT_EQ(enter(e.field, e.from, e.typed), nb(e.entered)) << e.typed;
    // A proposal: both sliders, the fan level first; its note under the flow until a slider moves.
    const std::string proposed = enter(2, -1, "300");
    EXPECT_TRUE(proposed.starts_with(nb(
        R"({"closes":true,"focus":"fan_level","moves":[{"role":"fan_level","position":53},{"role":"pressure","position":137}],"message":{"shown":"Vorschlag für 300~m3/h)")))
        << proposed;
    EXPECT_TRUE(proposed.ends_with(R"(","under":"Label9","wide":true}})")) << proposed;
    // Nothing moved.
    EXPECT_TRUE(std::string_view(tessaro_open_entry(1, -1)).starts_with(R"({"text":"100",)"));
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
