#pragma once

#include "Canvas.h"

// Whether the window's design can be read on the system's colours: its fixed
// blue instructions and the read-outs in the system's window text as texts on
// the system's face, the sliders' grooves as marks. Where it cannot, the window
// keeps the design's own light face and colours. The tick marks are no test:
// the style draws them as a darker shade of the face itself, about 2 : 1 on any
// light face, the design's included; on a dark face the blue fails first.
namespace ThemeFit {

struct SystemColours {
    CanvasColor face;        // the button face the window and its labels stand on
    CanvasColor windowText;  // the read-outs' colour
    CanvasColor grooveEdge;  // the edge of the sliders' groove
};

bool designReadsOn(const SystemColours& system);

}  // namespace ThemeFit
