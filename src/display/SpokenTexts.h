#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a screen reader hears, in German: the one owner of these words for the
// desktop window and the web page alike.
namespace SpokenTexts {

inline constexpr std::string_view fanLevelSliderName = "Lüfterstufe in %";
inline constexpr std::string_view pressureSliderName = "Externe Pressung in Pa";

// The buttons beside each slider that step its value down or up by one.
inline constexpr std::string_view fanLevelLowerName = "Lüfterstufe verringern";
inline constexpr std::string_view fanLevelRaiseName = "Lüfterstufe erhöhen";
inline constexpr std::string_view pressureLowerName = "Pressung verringern";
inline constexpr std::string_view pressureRaiseName = "Pressung erhöhen";

// How a slider runs, from its scale: "…, von 99 % oben bis 15 % unten, in Schritten von 1 %".
std::string fanLevelSliderDescription();
std::string pressureSliderDescription();

// A value with its unit, "99 %" or "100 Pa".
std::string withUnit(std::int64_t value, std::string_view unit);

// The read-outs in words.
std::string fanLevelReadout(std::int32_t fanLevel);
std::string pressureReadout(std::int32_t pressure);
std::string flowReadout(std::int32_t flow);

// What the chart shows, whatever the state.
inline constexpr std::string_view chartDescription =
    "Diagramm der Lüfterkennlinie: Volumenstrom nach rechts in m3/h, externe Pressung nach oben in Pa; der "
    "grüne Punkt markiert den Betriebspunkt";

// The chart in words: the level's characteristic and the operating point, or
// that there is none where the flow is not positive.
std::string chart(std::int32_t fanLevel, std::int32_t flow, std::int32_t pressure);

}  // namespace SpokenTexts
