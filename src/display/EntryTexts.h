#pragma once

#include "SliderScale.h"

#include <string>
#include <string_view>

// What the entry for a typed value says, in German: its names and its
// messages. The one owner of these words for the desktop window and the web
// page alike; the ranges and steps come from the sliders' scales.
namespace EntryTexts {

// The entry over a read-out, as a screen reader names it.
inline constexpr std::string_view fanLevelEntryName = "Lüfterstufe in % eingeben";
inline constexpr std::string_view pressureEntryName = "Pressung in Pa eingeben";

// What the slider takes: "20 bis 715 Pa, in Schritten von 5 Pa", "15 bis 99 %".
std::string allowed(const SliderScale& scale);

// Why a text moves nothing, each naming what is allowed.
std::string empty(const SliderScale& scale);
std::string notANumber(const SliderScale& scale);
std::string outOfRange(const SliderScale& scale);

// A value between two steps, taken to the nearest: "Auf 135 Pa gerundet".
std::string rounded(const SliderScale& scale, int value);

}  // namespace EntryTexts
