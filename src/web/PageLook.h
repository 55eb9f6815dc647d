#pragma once

#include "Canvas.h"

// What the page draws for itself where the desktop window takes the
// platform's look: the button-face and window-text colours of Qt's Fusion
// style. The track bar's look is TrackBarLook's.
namespace PageLook {

inline constexpr CanvasColor buttonFace{239, 239, 239};
inline constexpr CanvasColor windowText{0, 0, 0};

}  // namespace PageLook
