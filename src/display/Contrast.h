#pragma once

#include "Canvas.h"

// How well one colour stands out on another, as the web's accessibility
// guidelines measure it: 1 for equal colours up to 21 for black on white.
// Texts want 4.5 : 1, marks such as ticks and grooves 3 : 1.
namespace Contrast {

inline constexpr double forText = 4.5;
inline constexpr double forMarks = 3.0;

// The colour's relative luminance, 0 for black to 1 for white.
double luminance(CanvasColor c);

double ratio(CanvasColor a, CanvasColor b);

// The colour with each channel scaled down by one and the same factor, as
// little as makes it reach `wanted` on `face`: the same hue, darker. Black if
// even that does not reach it.
CanvasColor darkenedToReach(CanvasColor c, CanvasColor face, double wanted);

}  // namespace Contrast
