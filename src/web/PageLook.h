#pragma once

#include "Canvas.h"

// What the page draws for itself where the desktop window takes the
// platform's look: the button-face and window-text colours of Qt's Fusion
// style, and the track bar's parts (window pixels, from the slider's left edge).
namespace PageLook {

inline constexpr CanvasColor buttonFace{239, 239, 239};
inline constexpr CanvasColor windowText{0, 0, 0};

inline constexpr int thumbLength = 20;   // along the slider
inline constexpr int thumbWidth = 13;    // across it
inline constexpr int grooveCentre = 18;  // the groove's and the thumb's centre line
inline constexpr int ticksLeft = 40;     // one tick per position, right of the groove

// Keyboard stepping, as on the platform's track bar: positions per arrow key and per page key.
inline constexpr int lineStep = 1;
inline constexpr int pageStep = 2;

}  // namespace PageLook
