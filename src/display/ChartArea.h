#pragma once

#include "WindowRect.h"

// Where the chart goes, in window pixels: the bounds of the picture control
// that reserves it (see ChartScale for how values map into it).
using ChartArea = WindowRect;
