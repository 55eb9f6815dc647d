#pragma once

#include "WindowLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

// The window's controls arranged for a phone in the hand, in CSS pixels: where
// the window's design would be shown at less than `smallestWindowPercent` of
// its size, the page stacks the same labels, sliders and chart for a narrow screen
// (portrait) or sets them side by side (landscape). Texts, colours and the
// read-outs' and captions' fonts are the window's; the sliders are a finger
// wide and as long as the screen allows, the chart keeps its proportions.
namespace PhoneLayout {

// Below this share of its design size the window is too small to read or hit.
inline constexpr int smallestWindowPercent = 75;
// The window is shown no larger than its design size: browser zoom enlarges it.
inline constexpr int largestWindowPercent = 100;

inline constexpr int margin = 8;           // round the screen's edge
inline constexpr int gap = 8;              // between neighbours
inline constexpr int trackBarWidth = 56;   // wider than a fingertip (44 px)
inline constexpr int stepButtonSize = 48;  // a step button's width and height
// In portrait, a slider shorter than this would leave the title and the
// instructions on the first screen at the expense of a fine drag: the page
// scrolls them away instead, and the sliders, read-outs and chart fill a screen.
inline constexpr int shortestTrackBar = 240;

// Where a label goes: the title and instructions across the top; each
// slider's read-out with its caption beside it; the flow under the chart
// (portrait) or with the other read-outs (landscape).
enum class Group { Header, FanLevel, Pressure, Flow };

struct Placement {
    std::string_view name;
    Group group;
    int fontPixels;  // character height
};

// Every visible label, in reading order: title, instructions, fan level,
// pressure, flow. The header is smaller than the window's (on one line in
// landscape, never under 14 px); read-outs and captions keep their size.
inline constexpr std::array<Placement, 11> labels{{
    {"Label14", Group::Header, 20},
    {"Label15", Group::Header, 15},
    {"Label16", Group::Header, 15},
    {"Label17", Group::Header, 15},
    {WindowLayout::fanLevelReadout, Group::FanLevel, WindowLayout::label(WindowLayout::fanLevelReadout).fontPixels},
    {"Label10", Group::FanLevel, WindowLayout::label("Label10").fontPixels},
    {WindowLayout::pressureReadout, Group::Pressure, WindowLayout::label(WindowLayout::pressureReadout).fontPixels},
    {"Label11", Group::Pressure, WindowLayout::label("Label11").fontPixels},
    {"Label12", Group::Pressure, WindowLayout::label("Label12").fontPixels},
    {WindowLayout::flowReadout, Group::Flow, WindowLayout::label(WindowLayout::flowReadout).fontPixels},
    {WindowLayout::flowCaption, Group::Flow, WindowLayout::label(WindowLayout::flowCaption).fontPixels},
}};

// Each visible label of the window is placed once, and only those.
static_assert([] {
    std::size_t visible = 0;
    for (const auto& l : WindowLayout::labels) {
        if (l.diagnostic) continue;
        ++visible;
        std::size_t placed = 0;
        for (const auto& p : labels) placed += p.name == l.name ? 1 : 0;
        if (placed != 1) return false;
    }
    return visible == labels.size();
}());

}  // namespace PhoneLayout
