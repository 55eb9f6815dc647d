#pragma once

#include "MainWindowState.h"
#include "OperatingPointView.h"

// The pressure slider moved: take its pressure, show it, then everything the
// fan-level slider does.
void applyPressureSlider(MainWindowState& state, OperatingPointView& view);

// The fan-level slider moved: take its level, show it, and redraw the chart
// of that level's characteristic over the sweep with the operating point marked.
void applyFanLevelSlider(MainWindowState& state, OperatingPointView& view);
