#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What a screen reader hears, in German: the one owner of these words for the
// desktop window and the web page alike. Units are words and there are no
// signs a screen reader would spell out (brackets, colons, semicolons,
// slashes, a minus): "99 Prozent", not "99 %".
namespace SpokenTexts {

inline constexpr std::string_view fanLevelSliderName = "Lüfterstufe in Prozent";
inline constexpr std::string_view pressureSliderName = "Externe Pressung in Pascal";

// The buttons beside each slider that step its value down or up by one.
inline constexpr std::string_view fanLevelLowerName = "Lüfterstufe verringern";
inline constexpr std::string_view fanLevelRaiseName = "Lüfterstufe erhöhen";
inline constexpr std::string_view pressureLowerName = "Pressung verringern";
inline constexpr std::string_view pressureRaiseName = "Pressung erhöhen";

// Said after a step that leaves a slider at its lowest or highest value.
inline constexpr std::string_view lowestReached = "niedrigster Wert erreicht";
inline constexpr std::string_view highestReached = "höchster Wert erreicht";

// The design's texts a screen reader would read with their signs, in words:
// the instructions. Shown as they stand.
struct LabelWords {
    std::string_view label, words;
};
inline constexpr std::array<LabelWords, 3> labelWords{{
    {"Label15", "Anleitung, Schritt 1, Lüfterstufe in Prozent einstellen, Schieber rechts"},
    {"Label16", "Schritt 2, Messwert externe Pressung einstellen, Schieber links"},
    {"Label17", "Schritt 3, Volumenstrom unten ablesen"},
}};

// What the read-outs are, beside what they say.
inline constexpr std::string_view fanLevelReadoutDescription = "Eingestellte Lüfterstufe";
inline constexpr std::string_view pressureReadoutDescription = "Eingestellte externe Pressung";
inline constexpr std::string_view flowReadoutDescription = "Effektiver Volumenstrom am Betriebspunkt";

// How a slider runs, from its scale: "…, von 99 Prozent oben bis 15 Prozent unten, in Schritten von 1
// Prozent".
std::string fanLevelSliderDescription();
std::string pressureSliderDescription();

// A unit as the window writes it ("%", "Pa", "m3/h") in words ("Prozent",
// "Pascal", "Kubikmeter pro Stunde"); one it does not know as it stands.
std::string_view unitInWords(std::string_view unit);

// A value with its unit in words, "99 Prozent" or "100 Pascal", for a unit as
// the window writes it.
std::string withUnit(std::int64_t value, std::string_view unit);

// Whether the unit reaches an operating point at a flow: the chart leaves out
// the others.
constexpr bool isOperatingPoint(std::int32_t flow) {
    return flow > 0;
}

// The read-outs in words. Where there is no operating point the flow read-out
// says so for the level and pressure, in place of a number below zero.
std::string fanLevelReadout(std::int32_t fanLevel);
std::string pressureReadout(std::int32_t pressure);
std::string flowReadout(std::int32_t flow, std::int32_t fanLevel, std::int32_t pressure);

// What the chart shows, whatever the state.
inline constexpr std::string_view chartDescription =
    "Diagramm der Lüfterkennlinie, Volumenstrom nach rechts in Kubikmeter pro Stunde, externe Pressung nach "
    "oben in Pascal, der grüne Punkt markiert den Betriebspunkt";

// The chart in words: the level's characteristic and the operating point, or
// that there is none where the flow is not positive.
std::string chart(std::int32_t fanLevel, std::int32_t flow, std::int32_t pressure);

}  // namespace SpokenTexts
