#pragma once

#include "Canvas.h"

// What the page draws for itself where the desktop window takes the
// platform's look: the button-face and window-text colours of Qt's Fusion
// style, and the track bar's parts across it (window pixels, from the slider's left
// edge); its thumb's length and its keyboard steps are the window's design.
namespace PageLook {

inline constexpr CanvasColor buttonFace{239, 239, 239};
inline constexpr CanvasColor windowText{0, 0, 0};

inline constexpr int thumbWidth = 13;    // across it
inline constexpr int grooveCentre = 18;  // the groove's and the thumb's centre line
inline constexpr int ticksLeft = 40;     // one tick per position, right of the groove

}  // namespace PageLook
