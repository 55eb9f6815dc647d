/*
 * Composes the entry's messages from a slider's scale; the three refusals all end in allowed(), so
 * they name the same range and step.
 */
#include "EntryTexts.h"

namespace EntryTexts {

namespace {

std::string withUnit(int value, const SliderScale& scale) {
    return std::to_string(value) + " " + std::string(scale.unit);
}

}  // namespace

std::string allowed(const SliderScale& scale) {
    std::string text = std::to_string(scale.bottomValue()) + " bis " + withUnit(scale.topValue(), scale);
    // With a step of 1 the range alone says enough.
    if (scale.step != 1) text += ", in Schritten von " + withUnit(scale.step, scale);
    return text;
}

std::string empty(const SliderScale& scale) {
    return "Bitte einen Wert eingeben: " + allowed(scale);
}

std::string notANumber(const SliderScale& scale) {
    return "Keine Zahl. Möglich sind " + allowed(scale);
}

std::string outOfRange(const SliderScale& scale) {
    return "Außerhalb des Bereichs. Möglich sind " + allowed(scale);
}

// Expects the value already rounded and only words it.
std::string rounded(const SliderScale& scale, int value) {
    return "Auf " + withUnit(value, scale) + " gerundet";
}

}  // namespace EntryTexts
