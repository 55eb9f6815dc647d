#pragma once

#include "Canvas.h"

// What the page draws for itself where the desktop window takes the
// platform's look: the button-face and window-text colours of Qt's Fusion
// style. The track bar's look is TrackBarLook's.
namespace PageLook {

inline constexpr CanvasColor buttonFace{239, 239, 239};
inline constexpr CanvasColor windowText{0, 0, 0};

// A disabled push button's text and edge in Fusion: a step button at the end
// of its range.
inline constexpr CanvasColor disabledText{190, 190, 190};
inline constexpr CanvasColor disabledEdge{196, 196, 196};

}  // namespace PageLook
