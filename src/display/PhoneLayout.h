#pragma once

#include "DesignFit.h"
#include "StepButtons.h"
#include "WindowLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The window's controls arranged for a phone in the hand, in CSS pixels: where
// the window's design would be shown at less than `smallestWindowPercent` of
// its size (by touch, `smallestTouchWindowPercent`), the page lays the same
// labels, sliders and chart out in the browser's own grid, which reflows them
// at any width and zoom: the header across the top with the sliders and the
// read-outs under it (portrait), or the sliders down the screen's sides with
// the read-outs beside them, the chart at the top between them and the header
// under the chart (landscape). Texts, fonts and colours are the window's, so
// browser zoom enlarges them as it enlarges the window; the sliders are a
// finger wide and as long as the screen allows, each with its step buttons
// beside it, or above and below it where the width is short; the chart keeps
// its proportions.
namespace PhoneLayout {

// Below this share of its design size the window is too small to read or hit.
inline constexpr int smallestWindowPercent = 75;
// The window is shown no larger than its design size: browser zoom enlarges it.
inline constexpr int largestWindowPercent = static_cast<int>(DesignFit::largestScale * 100);

// Where the pointer is a finger, the window's arrangement is kept only at a
// scale that leaves each of its controls (track bars, step buttons) at least
// a fingertip (`fingerSize`) either way and its smallest text at least
// `smallestTouchTextPixels`; below it the hand's arrangement takes over. A
// mouse needs neither, and keeps the window down to `smallestWindowPercent`.
inline constexpr int smallestTouchTextPixels = 16;

inline constexpr int margin = 8;           // round the screen's edge
inline constexpr int gap = 8;              // between neighbours
inline constexpr int trackBarWidth = 56;   // wider than a fingertip
inline constexpr int stepButtonSize = 48;  // a step button's width and height
// A fingertip: the least a control a finger uses may measure either way. On a
// screen too narrow for both sliders at their width (a browser zoomed far in)
// the sliders and buttons narrow to this, and the margins and gaps give way.
inline constexpr int fingerSize = 44;
// Round the thumb, the part of the slider a finger drags it by; elsewhere on
// the track a swipe scrolls the page and a tap moves the thumb there.
inline constexpr int thumbTouchWidth = fingerSize;
inline constexpr int thumbTouchLength = stepButtonSize;

namespace detail {
// The least whole percentage at which `designed` pixels show as `wanted` or more.
constexpr int percentFor(int wanted, int designed) {
    return (100 * wanted + designed - 1) / designed;
}
constexpr int smallestTouchPercent() {
    int percent = smallestWindowPercent;
    const auto atLeast = [&](int wanted, int designed) { percent = std::max(percent, percentFor(wanted, designed)); };
    for (const auto* trackBar : {&WindowLayout::trackBar1, &WindowLayout::trackBar2}) {
        atLeast(fingerSize, trackBar->rect.width);
        atLeast(fingerSize, trackBar->rect.height);
    }
    atLeast(fingerSize, StepButtons::size);
    for (const auto& l : WindowLayout::labels)
        if (!l.diagnostic) atLeast(smallestTouchTextPixels, l.fontPixels);
    return percent;
}
}  // namespace detail
inline constexpr int smallestTouchWindowPercent = detail::smallestTouchPercent();
// A screen the size of the design still shows the window by touch.
static_assert(smallestTouchWindowPercent <= largestWindowPercent);

// The page's choice for a viewport of `width` × `height` CSS pixels, by a
// finger where `touch`: the scale the window's design is shown at, fitted to
// the viewport and no larger than its design size, or none where fitted it
// would be too small to read or hit, and the hand's arrangement takes over.
constexpr std::optional<double> windowScale(double width, double height, bool touch) {
    const double fit = DesignFit::fitted(WindowLayout::outerWidth, WindowLayout::outerHeight, width, height);
    const int smallest = touch ? smallestTouchWindowPercent : smallestWindowPercent;
    if (fit < smallest / 100.0) return std::nullopt;
    return std::min(fit, DesignFit::largestScale);
}

// In portrait the chart joins the sliders on the first screen only where they
// keep at least this length; on a shorter screen it follows below them, so a
// drag stays fine enough to land on a value.
inline constexpr int shortestTrackBar = 300;
// Ticks closer than this run into a grey bar: a short slider draws every
// second (third, …) one, at the same places.
inline constexpr int tickSpacing = 3;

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
        for (const auto& p : labels) placed += p.name == l.name ? 1u : 0u;
        if (placed != 1) return false;
    }
    return visible == labels.size();
}());

}  // namespace PhoneLayout
