/*
 * Holds the window's design as compile-time tables, unscaled. Other code ties itself to them in
 * two ways: by name, as when the chart area and the read-out captions are recognised by their
 * object names, and by row, as WindowLabels sizes its array from the label table and walks it by
 * index. Renaming or reordering an entry therefore reaches beyond this header.
 */
#pragma once

#include <QRect>

#include <array>

// The main window's controls with their design values, at 96 dpi, in
// client-area pixels. Fonts are character heights in pixels.
namespace WindowLayout {

inline constexpr const char* caption = "Zirvel_Utility_Tessaro_Q40_P_V";
inline constexpr QPoint position{1, 1};
inline constexpr QSize outerSize{957, 657};
inline constexpr int windowFontPixels = 11;

enum class TextColour { WindowText, Fuchsia, Blue };

// The rows below fill these fields by position. Swapping bold and diagnostic, both bool, would
// still compile and silently change which labels are hidden.
struct LabelDesign {
    const char* name;
    QRect rect;  // left, top, design width and height; labels then size to their text
    const char* text;  // UTF-8
    int fontPixels;
    bool bold;
    TextColour colour;
    bool diagnostic;  // hidden and disabled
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

// The picture control whose bounds are the chart area; it is created after Label9.
inline constexpr QRect image1{208, 152, 550, 380};

struct ButtonDesign {
    const char* name;
    QRect rect;
    const char* text;
};
inline constexpr std::array<ButtonDesign, 2> buttons{{
    {"Button1", {16, 560, 75, 25}, "Calculate"},
    {"Button2", {144, 544, 75, 25}, "Button2"},
}};

// Both ends of the range count as positions. The range has to be set before the position: a new
// QSlider runs from 0 to 99, so a start at 124 would be cut to 99.
struct TrackBarDesign {
    const char* name;
    QRect rect;
    int minimum, maximum, position;
};
// The start equals the minimum, which TrackBar shows at the top. The chart area ends at 208 + 550
// = 758, which leaves 10 pixels before this bar.
inline constexpr TrackBarDesign trackBar1{"TrackBar1", {768, 144, 45, 393}, 15, 99, 15};  // fan level
// Positions are not pascals: the pressure comes from pressureFromPosition. The start at 124 lies
// 16 positions above the bottom end.
inline constexpr TrackBarDesign trackBar2{"TrackBar2", {48, 144, 45, 393}, 1, 140, 124};  // pressure

// A QTimer fires from the event loop, so its handler cannot cut into the code that starts it. The
// millisecond is a nominal wait, and a busy loop makes it longer.
inline constexpr int timer1IntervalMs = 1;

}  // namespace WindowLayout
