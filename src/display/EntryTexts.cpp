/*
 * Composes the German messages for typed entries, each in two versions: one to show and one to
 * speak. A message's wording stands once, in a function or lambda that takes a Voice, and running
 * it with each Voice fills the two halves of a Said. Helpers such as allowedIn supply phrases that
 * several messages embed. The functions returning a plain string build the pair and keep its shown
 * half. Nothing is stored between calls, so their order does not matter.
 */
#include "EntryTexts.h"

#include "SpokenTexts.h"
#include "Units.h"

namespace EntryTexts {

namespace {

// One wording for the eye and the ear: a number with its unit as the window
// writes it, kept on one line by a no-break space, or in words, and the signs
// between the parts or a pause.
struct Voice {
    bool spoken;
    std::string amount(std::string_view number, std::string_view unit) const {
        if (spoken) return std::string(number) + " " + std::string(SpokenTexts::unitInWords(unit));
        return std::string(number) + "\u00a0" + std::string(unit);
    }
    // The temporary string from to_string lives until the inner call has copied it into its
    // result, so the view passed on does not dangle.
    std::string amount(int value, std::string_view unit) const { return amount(std::to_string(value), unit); }
    std::string_view colon() const { return spoken ? ", " : ": "; }
    std::string_view dash() const { return spoken ? ", " : "\u00a0\u2013 "; }  // never first on a line
};

// Calls the wording twice at once, so lambdas may capture their caller's arguments by reference.
// The shown text must come first: both members of Said are strings, and a swap would still
// compile.
template <class Words>
Said said(Words words) {
    return {words(Voice{false}), words(Voice{true})};
}

// What a slider takes, in either voice.
std::string allowedIn(const Voice& v, const SliderScale& scale) {
    // The unit follows the upper bound only, as in "20 bis 715 Pa". There is no full stop, so the
    // phrase can end any message.
    std::string text = std::to_string(scale.bottomValue()) + " bis " + v.amount(scale.topValue(), scale.unit);
    // A step of 1 goes unmentioned: the text is then just "15 bis 99 %".
    if (scale.step != 1) text += ", in Schritten von " + v.amount(scale.step, scale.unit);
    return text;
}

}  // namespace

Said allowedSaid(const SliderScale& scale) {
    return said([&](const Voice& v) { return allowedIn(v, scale); });
}

Said emptySaid(const SliderScale& scale) {
    return said([&](const Voice& v) {
        // With a range of 15 to 99 % this shows "Bitte einen Wert eingeben: 15 bis 99 %"; the
        // spoken version has a comma for the colon and the unit in words.
        return "Bitte einen Wert eingeben" + std::string(v.colon()) + allowedIn(v, scale);
    });
}

Said notANumberSaid(const SliderScale& scale) {
    return said([&](const Voice& v) { return "Keine Zahl. Möglich sind " + allowedIn(v, scale); });
}

Said outOfRangeSaid(const SliderScale& scale) {
    return said(
        [&](const Voice& v) { return "Außerhalb des Bereichs. Möglich sind " + allowedIn(v, scale); });
}

// Does no rounding itself: `value` must already be the rounded one.
Said roundedSaid(const SliderScale& scale, int value) {
    return said([&](const Voice& v) { return "Auf " + v.amount(value, scale.unit) + " gerundet"; });
}

std::string allowed(const SliderScale& scale) {
    return allowedSaid(scale).shown;
}

std::string empty(const SliderScale& scale) {
    return emptySaid(scale).shown;
}

std::string notANumber(const SliderScale& scale) {
    return notANumberSaid(scale).shown;
}

std::string outOfRange(const SliderScale& scale) {
    return outOfRangeSaid(scale).shown;
}

std::string rounded(const SliderScale& scale, int value) {
    return roundedSaid(scale, value).shown;
}

namespace {

std::string targetAllowedIn(const Voice& v) {
    return "ein Volumenstrom über " + v.amount(0, Units::flow);
}

// `target` goes in as the text it was given, while level, flow and pressure are taken from the
// predicted point.
std::string proposalIn(const Voice& v, std::string_view target, const FlowProposal::Point& p) {
    std::string text = "Vorschlag für " + v.amount(target, Units::flow) + std::string(v.colon()) +
                       "Lüfterstufe " + v.amount(p.level, Units::percent) + ", erwartet etwa " +
                       v.amount(p.flow, Units::flow) + " bei " + v.amount(p.pressure, Units::pascal) +
                       std::string(v.dash()) + "Pressung nachmessen und einstellen.";
    // The predicted pressure above stays as it is, even below the slider's range. With a bottom of
    // 20, a prediction of 12 adds this sentence and one of exactly 20 does not.
    if (p.pressure < pressureScale.bottomValue())
        text += " Der Schieber der Pressung beginnt bei " +
                v.amount(pressureScale.bottomValue(), Units::pascal) + ".";
    return text;
}

std::string unreachableIn(const Voice& v, const FlowProposal::Point& most) {
    // Brackets would not be heard, so speech gets a comma instead. Either form brings the
    // sentence's full stop with it.
    const std::string where = v.spoken ? ", bei " + v.amount(most.level, Units::percent) + "."
                                       : " (bei " + v.amount(most.level, Units::percent) + ").";
    return "Mehr als " + v.amount(most.flow, Units::flow) + " liefert das Gerät an dieser Anlage nicht" +
           where;
}

std::string noOperatingPointIn(const Voice& v) {
    return "Kein Betriebspunkt" + std::string(v.colon()) +
           "zuerst Lüfterstufe und gemessene Pressung einstellen, dann den Soll-Volumenstrom eingeben.";
}

}  // namespace

Said targetAllowedSaid() {
    return said([](const Voice& v) { return targetAllowedIn(v); });
}

Said targetEmpty() {
    return said([](const Voice& v) {
        return "Bitte einen Soll-Volumenstrom eingeben" + std::string(v.colon()) + targetAllowedIn(v);
    });
}

Said targetNotANumber() {
    return said([](const Voice& v) { return "Keine Zahl. Möglich ist " + targetAllowedIn(v); });
}

Said targetNotAboveZero() {
    return said([](const Voice& v) { return "Nicht über 0. Möglich ist " + targetAllowedIn(v); });
}

Said proposal(std::string_view target, const FlowProposal::Point& point) {
    return {proposalIn({false}, target, point), proposalIn({true}, target, point)};
}

Said unreachable(const FlowProposal::Point& most) {
    return {unreachableIn({false}, most), unreachableIn({true}, most)};
}

Said noOperatingPoint() {
    return {noOperatingPointIn({false}), noOperatingPointIn({true})};
}

}  // namespace EntryTexts
