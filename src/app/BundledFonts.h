#pragma once

#include <QString>

// The labels' typeface, shipped inside the program so the window looks the
// same on every machine. Its widths come within a few per cent of the design.
QString loadBundledFonts();
