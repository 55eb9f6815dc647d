#pragma once

#include "FlowResult.h"
#include "LabelWriter.h"
#include "MainWindowState.h"

#include <optional>
#include <string_view>

// The calculation's effect on the state alone: Flow, the two curves'
// CurveFlow and CurveSegments, and FanLevel lowered to 95 above 95. Nothing
// happens to a level outside 15..99.
std::optional<FlowResult> calculateFlow(MainWindowState& state);

// The banded flow calculation: reads FanLevel and Pressure, writes Flow, the
// two curves' CurveFlow and CurveSegments, and the labels Label3, Label9 and,
// from 55 % up, Label5..Label8. Levels above 95 are lowered to 95 in the state.
// A level outside 15..99 writes Label3 and leaves everything else as it was.
void computeFlow(MainWindowState& state, LabelWriter& labels, std::string_view decimalSeparator);

// The texts a calculation leaves: the flow read-out Label9 and, from 55 % up,
// the diagnostics Label5..Label8.
void writeFlowLabels(const FlowResult& result, LabelWriter& labels, std::string_view decimalSeparator);
