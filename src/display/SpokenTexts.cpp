/*
 * Builds the German sentences by joining fixed words with numbers that all pass through withUnit,
 * which takes the unit's word from unitInWords. The sliders' ranges and units come from their
 * scales, so a changed scale changes the spoken text with it. Sentences about the flow ask
 * isOperatingPoint first and speak the number only when it is positive.
 */
#include "SpokenTexts.h"

#include "SliderScale.h"
#include "Units.h"

namespace {

std::string runs(std::string_view what, const SliderScale& s) {
    using SpokenTexts::withUnit;
    // The top is the value at the smallest position: for pressureScale 720 − 5 × 1 = 715, down to
    // 720 − 5 × 140 = 20.
    return std::string("Stellt ") + std::string(what) + " ein, von " + withUnit(s.topValue(), s.unit) +
           " oben bis " + withUnit(s.bottomValue(), s.unit) + " unten, in Schritten von " +
           withUnit(s.step, s.unit);
}

}  // namespace

std::string SpokenTexts::fanLevelSliderDescription() {
    return runs("die Lüfterstufe", fanLevelScale);
}

std::string SpokenTexts::pressureSliderDescription() {
    return runs("die gemessene externe Pressung", pressureScale);
}

std::string_view SpokenTexts::unitInWords(std::string_view unit) {
    if (unit == Units::percent) return "Prozent";
    if (unit == Units::pascal) return "Pascal";
    if (unit == Units::flow) return "Kubikmeter pro Stunde";
    // This view still points at the caller's characters, so it must not outlive them; withUnit
    // copies it at once.
    return unit;
}

std::string SpokenTexts::withUnit(std::int64_t value, std::string_view unit) {
    return std::to_string(value) + " " + std::string(unitInWords(unit));
}

std::string SpokenTexts::fanLevelReadout(std::int32_t fanLevel) {
    return "Lüfterstufe " + withUnit(fanLevel, fanLevelScale.unit);
}

std::string SpokenTexts::pressureReadout(std::int32_t pressure) {
    return "Externe Pressung " + withUnit(pressure, pressureScale.unit);
}

std::string SpokenTexts::flowReadout(std::int32_t flow, std::int32_t fanLevel, std::int32_t pressure) {
    if (isOperatingPoint(flow)) return "Volumenstrom " + withUnit(flow, Units::flow);
    return "Volumenstrom, das Gerät erreicht bei " + withUnit(fanLevel, fanLevelScale.unit) + " und " +
           withUnit(pressure, pressureScale.unit) + " keinen Betriebspunkt";
}

// Takes the flow second, where flowReadout takes it first; all three share one integer type, so
// swapped arguments still compile.
std::string SpokenTexts::chart(std::int32_t fanLevel, std::int32_t flow, std::int32_t pressure) {
    const std::string at = " bei " + withUnit(pressure, pressureScale.unit);
    return "Kennlinie bei " + withUnit(fanLevel, fanLevelScale.unit) +
           (isOperatingPoint(flow) ? ", Betriebspunkt " + withUnit(flow, Units::flow) + at
                                   : ", kein Betriebspunkt" + at);
}
