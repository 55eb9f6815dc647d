#pragma once

#include <cstdint>
#include <string>

// What a screen reader hears on the page, in German, as in the desktop window.
namespace AccessibleTexts {

inline constexpr const char* fanLevelSliderName = "Lüfterstufe in %";
inline constexpr const char* fanLevelSliderDescription =
    "Stellt die Lüfterstufe ein, von 99 % oben bis 15 % unten, in Schritten von 1 %";
inline constexpr const char* pressureSliderName = "Externe Pressung in Pa";
inline constexpr const char* pressureSliderDescription =
    "Stellt die gemessene externe Pressung ein, von 715 Pa oben bis 20 Pa unten, in Schritten von 5 Pa";

// A slider's value with its unit, "99 %" or "100 Pa".
std::string withUnit(std::int64_t value, const char* unit);

// The chart in words: the level's characteristic and the operating point, or
// that there is none where the flow is not positive.
std::string chart(std::int32_t fanLevel, std::int32_t flow, std::int32_t pressure);

}  // namespace AccessibleTexts
