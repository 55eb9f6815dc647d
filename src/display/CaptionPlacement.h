#pragma once

// The flow read-out grows with its text towards the caption on its right.
// The caption keeps its design place while the text stays clear of it by
// captionGap, and otherwise moves right with the text, captionGap away.
inline constexpr int captionGap = 8;  // the form designer's grid step

// The caption's left edge, given the read-out's right edge (one past its last
// pixel) and the caption's design left edge, in window pixels.
int captionLeft(int readoutRight, int designCaptionLeft);
