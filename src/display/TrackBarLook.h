#pragma once

#include "Canvas.h"

// The track bar's look, for the window's style and the page alike. Lengths in
// window pixels across the slider, from its left edge.
namespace TrackBarLook {

// Drawn the same by both: a groove of this width that reaches half of it past
// the thumb's centre at either end, and round the focused slider a dotted
// frame this far inside its edge.
inline constexpr int grooveWidth = 4;
inline constexpr int focusFrameInset = 1;

// What the window takes from the platform's style (Qt's Fusion) and the page
// draws for itself: the thumb across the slider, the groove's and thumb's
// centre line, the ticks right of it (one per position), and their colours.
inline constexpr int thumbWidth = 13;
inline constexpr int thumbCorner = 3;  // the radius of its rounded corners
inline constexpr int grooveCentre = 18;
inline constexpr int ticksLeft = 40;
inline constexpr int tickLength = 3;

inline constexpr CanvasColor grooveEdge{160, 160, 160};
inline constexpr CanvasColor grooveFill{255, 255, 255};
inline constexpr CanvasColor tick{143, 143, 143};
inline constexpr CanvasColor thumbEdge{164, 164, 164};
inline constexpr CanvasColor thumbLight{253, 253, 253};  // its left edge, shading to
inline constexpr CanvasColor thumbShade{243, 243, 243};  // its right edge
inline constexpr CanvasColor focus{48, 140, 198};

}  // namespace TrackBarLook
