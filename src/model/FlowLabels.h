#pragma once

#include <string_view>

// The window's labels the calculation writes, by the names the window gives
// them; the window's layout checks that it has each of them.
namespace FlowLabels {

inline constexpr std::string_view levelAsEntered = "Label3";  // hidden: the level before any lowering
inline constexpr std::string_view flowReadout = "Label9";     // the result under the chart
// Hidden diagnostics, written from 55 % up.
inline constexpr std::string_view upperCurveFlow = "Label8";
inline constexpr std::string_view lowerCurveFlow = "Label6";
inline constexpr std::string_view upperSegmentFlows = "Label5";
inline constexpr std::string_view upperSegmentPressures = "Label7";

inline constexpr std::string_view all[] = {levelAsEntered, flowReadout,       upperCurveFlow,
                                           lowerCurveFlow, upperSegmentFlows, upperSegmentPressures};

}  // namespace FlowLabels
