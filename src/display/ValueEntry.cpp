#include "ValueEntry.h"

#include "EntryTexts.h"
#include "Units.h"

#include <array>
#include <cstddef>
#include <limits>

namespace {

// Below zero every slider's range has ended: a negative value is out of it.
static_assert(fanLevelScale.bottomValue() > 0 && pressureScale.bottomValue() > 0);

// What may surround a number: the space, the tab, the no-break space U+00A0
// and the narrow one U+202F that a keyboard or a phone's keypad puts there,
// and the line break a pasted text brings along.
constexpr std::array<std::string_view, 6> blanks{" ", "\t", "\n", "\r", "\u00A0", "\u202F"};

std::size_t blankAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (const std::string_view blank : blanks)
        if (rest.starts_with(blank)) return blank.size();
    return 0;
}

std::size_t blankBefore(std::string_view text, std::size_t end) {
    for (const std::string_view blank : blanks)
        if (text.substr(0, end).ends_with(blank)) return blank.size();
    return 0;
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0, end = text.size();
    while (std::size_t n = blankAt(text, first)) first += n;
    while (end > first)
        if (std::size_t n = blankBefore(text, end))
            end -= n;
        else
            break;
    return text.substr(first, end - first);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text without the unit at its end, in any case of letters ("pa", "PA").
std::string_view withoutUnit(std::string_view text, std::string_view unit) {
    if (text.size() < unit.size()) return text;
    const std::string_view tail = text.substr(text.size() - unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i)
        if (lower(tail[i]) != lower(unit[i])) return text;
    return trimmed(text.substr(0, text.size() - unit.size()));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as typed, in half units: the value lies at or above halves / 2,
// less than half a unit above, and exactly on it where `exact`.
struct Halves {
    bool negative = false;
    bool huge = false;  // more digits before the separator than any slider's value has
    long long halves = 0;
    bool exact = true;
    std::string digits;  // as typed, the separator a comma
};

// Digits as typed, without leading zeros or a fraction of zeros at the end, a comma as separator.
std::string shownNumber(std::string_view digits) {
    std::string n(digits);
    if (const auto point = n.find_first_of(",."); point != std::string::npos) {
        n[point] = ',';
        while (n.back() == '0') n.pop_back();
        if (n.back() == ',') n.pop_back();
    }
    const auto nonZero = n.find_first_not_of('0');
    if (nonZero == std::string::npos) return "0";
    n.erase(0, nonZero);
    return n.front() == ',' ? "0" + n : n;
}

std::optional<Halves> parse(std::string_view text) {
    Halves n;
    std::size_t at = 0;
    if (text.starts_with('+')) {
        at = 1;
    } else if (text.starts_with('-')) {
        n.negative = true;
        at = 1;
    } else if (text.starts_with("\u2212")) {  // the minus sign
        n.negative = true;
        at = 3;
    }
    constexpr int digitsKept = 9;
    long long whole = 0;
    int significant = 0;
    std::size_t digits = 0;
    const std::size_t numberStart = at;
    for (; at < text.size() && isDigit(text[at]); ++at, ++digits) {
        if (whole == 0 && text[at] == '0') continue;
        if (++significant > digitsKept)
            n.huge = true;
        else
            whole = whole * 10 + (text[at] - '0');
    }
    // The fraction: its first digit decides the half, any other digit above
    // zero that the value is not exactly on one.
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        bool first = true;
        for (; at < text.size() && isDigit(text[at]); ++at, ++digits) {
            const int d = text[at] - '0';
            if (first && d >= 5) n.halves = 1;
            if (first ? d != 0 && d != 5 : d != 0) n.exact = false;
            first = false;
        }
    }
    if (at != text.size() || digits == 0) return std::nullopt;
    n.digits = shownNumber(text.substr(numberStart));
    n.halves += 2 * whole;
    if (n.halves == 0 && n.exact) n.negative = false;  // "-0" is nought
    return n;
}

}  // namespace

ValueEntry ValueEntry::read(std::string_view typed, const SliderScale& scale) {
    const std::string_view text = trimmed(typed);
    const auto refused = [](const EntryTexts::Said& why) {
        return ValueEntry{std::nullopt, 0, false, why.shown, why.spoken};
    };
    if (text.empty()) return refused(EntryTexts::emptySaid(scale));
    const auto number = parse(withoutUnit(text, scale.unit));
    if (!number) return refused(EntryTexts::notANumberSaid(scale));

    const long long bottom = 2LL * scale.bottomValue(), top = 2LL * scale.topValue();
    if (number->negative || number->huge || number->halves < bottom || number->halves > top ||
        (number->halves == top && !number->exact))
        return refused(EntryTexts::outOfRangeSaid(scale));

    // The half units are exact in a double, and what lies beyond them never
    // reaches the next half step.
    const int position = scale.nearestPosition(static_cast<double>(number->halves) / 2);
    const int value = scale.valueAt(position);
    const bool rounded = number->halves != 2LL * value || !number->exact;
    if (!rounded) return {position, value, false, {}, {}};
    const EntryTexts::Said note = EntryTexts::roundedSaid(scale, value);
    return {position, value, true, note.shown, note.spoken};
}

TargetFlowEntry TargetFlowEntry::read(std::string_view typed) {
    const std::string_view text = trimmed(typed);
    if (text.empty()) return {std::nullopt, {}, EntryTexts::targetEmpty()};
    std::string_view number = withoutUnit(text, Units::flow);
    if (number.size() == text.size()) number = withoutUnit(text, "m\u00B3/h");
    const auto n = parse(number);
    if (!n) return {std::nullopt, {}, EntryTexts::targetNotANumber()};
    if (n->negative || (n->halves == 0 && n->exact))
        return {std::nullopt, {}, EntryTexts::targetNotAboveZero()};
    // More digits than any flow has: no level reaches it.
    if (n->huge) return {std::numeric_limits<std::int64_t>::max(), n->digits, {}};
    // Any fraction above the whole number asks for the next one: the flows are whole.
    const std::int64_t whole = n->halves / 2;
    const bool fraction = n->halves % 2 != 0 || !n->exact;
    return {whole + (fraction ? 1 : 0), n->digits, {}};
}

std::string_view TargetFlowEntry::startText(std::string_view readout) {
    return withoutUnit(trimmed(readout), Units::flow);
}
