#pragma once

#include <QPalette>

// The palette the window takes: the system's where the design reads on it,
// else Qt Fusion's standard light one, the face the design was drawn on, for
// the whole window so it looks as designed.
namespace WindowPalette {

QPalette choose(const QPalette& system);

}  // namespace WindowPalette
