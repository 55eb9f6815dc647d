#pragma once

#include <string_view>

// The units as the window writes them after its numbers; a screen reader hears
// them in words (SpokenTexts).
namespace Units {

inline constexpr std::string_view percent = "%";
inline constexpr std::string_view pascal = "Pa";
inline constexpr std::string_view flow = "m3/h";

}  // namespace Units
