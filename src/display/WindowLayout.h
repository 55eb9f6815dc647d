#pragma once

#include "Canvas.h"
#include "FlowLabels.h"
#include "SliderScale.h"
#include "WindowRect.h"

#include <array>
#include <cstddef>
#include <string_view>

// The main window's design: every control with its place, size, text, font
// and colour, in window pixels at 96 dpi (client-area coordinates). Plain data
// for any front-end: the Qt window turns it into widgets, the web page into
// elements. Font sizes are character heights in pixels.
namespace WindowLayout {

inline constexpr std::string_view caption = "Zirvel_Utility_Tessaro_Q40_P_V";  // also the window's name
inline constexpr int left = 1, top = 1;                                        // of the outer frame
inline constexpr int outerWidth = 957, outerHeight = 657;                      // frame included
inline constexpr int designDpi = 96;
// The design's typeface is "MS Sans Serif"; the program ships Liberation
// Sans in its place, so it looks the same everywhere.
inline constexpr std::string_view fontFamily = "Liberation Sans";
inline constexpr int windowFontPixels = 11;  // for controls without a font of their own

// Text colours; WindowText is the platform's own, the others are fixed.
enum class TextColour { WindowText, Fuchsia, Blue };
inline constexpr CanvasColor fuchsia{255, 0, 255};
inline constexpr CanvasColor blue{0, 0, 255};
// The colour a text is drawn in, given the platform's window-text colour.
constexpr CanvasColor textColour(TextColour c, CanvasColor windowText) {
    switch (c) {
        case TextColour::Fuchsia:
            return fuchsia;
        case TextColour::Blue:
            return blue;
        case TextColour::WindowText:
            break;
    }
    return windowText;
}

struct LabelDesign {
    std::string_view name;
    WindowRect rect;        // left, top, design width and height; labels then size to their text
    std::string_view text;  // UTF-8
    int fontPixels;
    bool bold;
    TextColour colour;
    bool diagnostic;  // hidden and disabled: the calculation's diagnostic outputs
};

// In creation order.
inline constexpr std::array<LabelDesign, 17> labels{{
    {"Label1", {8, 600, 32, 13}, "Label1", 11, false, TextColour::WindowText, true},
    {"Label2", {824, 304, 62, 37}, "15%", 32, false, TextColour::WindowText, false},
    {"Label3", {240, 552, 32, 13}, "Label3", 11, false, TextColour::WindowText, true},
    {"Label4", {96, 328, 91, 37}, "100Pa", 32, false, TextColour::WindowText, false},
    {"Label5", {160, 504, 32, 13}, "Label5", 11, false, TextColour::WindowText, true},
    {"Label6", {168, 600, 32, 13}, "Label6", 11, false, TextColour::WindowText, true},
    {"Label7", {160, 488, 32, 13}, "Label7", 11, false, TextColour::WindowText, true},
    {"Label8", {168, 584, 32, 13}, "Label8", 11, false, TextColour::WindowText, true},
    {"Label9", {352, 552, 96, 37}, "Label9", 32, false, TextColour::WindowText, false},
    {"Label10", {824, 344, 111, 24}, "(Lüfterstufe)", 19, true, TextColour::WindowText, false},
    {"Label11", {96, 384, 42, 24}, "(ext.", 19, true, TextColour::WindowText, false},
    {"Label12", {96, 416, 96, 24}, "Pressung)", 19, true, TextColour::WindowText, false},
    {"Label13", {496, 560, 184, 24}, "(eff. Volumenstrom)", 19, true, TextColour::WindowText, false},
    {"Label14",
     {176, 8, 675, 29},
     "Zirvel Tessaro Q40 Volumenstrom zu ext. Pressung Tool",
     24,
     true,
     TextColour::Fuchsia,
     false},
    {"Label15",
     {176, 48, 591, 24},
     "Anleitung:  1) Lüfterstufe in Prozent einstellen (Schieber rechts)",
     19,
     true,
     TextColour::Blue,
     false},
    {"Label16",
     {283, 80, 495, 24},
     "2) Messwert ext. Pressung einstellen (Schieber links)",
     19,
     true,
     TextColour::Blue,
     false},
    {"Label17", {283, 112, 299, 24}, "3) Volumenstrom unten ablesen", 19, true, TextColour::Blue, false},
}};

// Its place in the table (creation order), or labels.size() for a name it does not have.
constexpr std::size_t labelIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < labels.size() && labels[i].name != name) ++i;
    return i;
}
// The label of that name; an unknown name does not compile where the name is a
// constant, and throws std::out_of_range otherwise.
constexpr const LabelDesign& label(std::string_view name) {
    return labels.at(labelIndex(name));
}

// The three read-outs the handlers write.
inline constexpr std::string_view fanLevelReadout = "Label2";
inline constexpr std::string_view pressureReadout = "Label4";
inline constexpr std::string_view flowReadout = FlowLabels::flowReadout;
inline constexpr std::array<std::string_view, 3> readouts{fanLevelReadout, pressureReadout, flowReadout};
// Every label the calculation writes is in the table.
static_assert([] {
    for (const auto name : FlowLabels::all)
        if (labelIndex(name) == labels.size()) return false;
    return true;
}());
// The flow read-out's caption, to its right.
inline constexpr std::string_view flowCaption = "Label13";
// The captions under and beside the read-outs: "(Lüfterstufe)", "(ext." and
// "Pressung)", "(eff. Volumenstrom)". A screen reader hears their words with
// the read-out's own, as one line.
inline constexpr std::array<std::string_view, 4> readoutCaptions{"Label10", "Label11", "Label12",
                                                                 flowCaption};

// The picture control whose bounds are the chart area; it paints nothing itself.
inline constexpr std::string_view image1Name = "Image1";
inline constexpr WindowRect image1{208, 152, 550, 380};
inline constexpr std::string_view image1CreatedAfter = flowReadout;

struct ButtonDesign {
    std::string_view name;
    WindowRect rect;
    std::string_view text;
};
// Hidden and disabled; in tab order before the track bars.
inline constexpr std::array<ButtonDesign, 2> buttons{{
    {"Button1", {16, 560, 75, 25}, "Calculate"},
    {"Button2", {144, 544, 75, 25}, "Button2"},
}};

struct TrackBarDesign {
    std::string_view name;
    WindowRect rect;
    const SliderScale& scale;  // range and design position
};
inline constexpr TrackBarDesign trackBar1{"TrackBar1", {768, 144, 45, 393}, fanLevelScale};  // right
inline constexpr TrackBarDesign trackBar2{"TrackBar2", {48, 144, 45, 393}, pressureScale};   // left
// Both track bars alike: the thumb's length along the slider in pixels, and
// the positions an arrow key and a page key move it.
inline constexpr int trackBarThumbLength = 20;
inline constexpr int trackBarLineStep = 1;
inline constexpr int trackBarPageStep = 2;

inline constexpr std::string_view timer1Name = "Timer1";
inline constexpr int timer1IntervalMs = 1;

}  // namespace WindowLayout
