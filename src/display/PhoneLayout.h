#pragma once

#include "WindowLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

// The window's controls arranged for a phone in the hand, in CSS pixels: where
// the window's design would be shown at less than `smallestWindowPercent` of
// its size, the page stacks the same labels, sliders and chart for a narrow screen
// (portrait) or sets them side by side (landscape). Texts, fonts and colours
// are the window's, so browser zoom enlarges them as it enlarges the window;
// the sliders are a finger wide and as long as the screen allows, each with
// its step buttons beside it (portrait) or above and below it (landscape,
// where width is short); the chart keeps its proportions.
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
inline constexpr int shortestTrackBar = 200;
// Side by side only where the chart gets at least this share of the width;
// a wider-than-tall screen narrower than that (a zoomed browser window)
// stacks them as in portrait.
inline constexpr int sideBySideChartPercent = 40;

// Where a label goes: the title and instructions across the top; each
// slider's read-out with its caption beside it; the flow under the chart
// (portrait) or with the other read-outs (landscape).
enum class Group { Header, FanLevel, Pressure, Flow };

struct Placement {
    std::string_view name;
    Group group;
};

// Every visible label, in reading order: title, instructions, fan level,
// pressure, flow.
inline constexpr std::array<Placement, 11> labels{{
    {"Label14", Group::Header},
    {"Label15", Group::Header},
    {"Label16", Group::Header},
    {"Label17", Group::Header},
    {WindowLayout::fanLevelReadout, Group::FanLevel},
    {"Label10", Group::FanLevel},
    {WindowLayout::pressureReadout, Group::Pressure},
    {"Label11", Group::Pressure},
    {"Label12", Group::Pressure},
    {WindowLayout::flowReadout, Group::Flow},
    {WindowLayout::flowCaption, Group::Flow},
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
