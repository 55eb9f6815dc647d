// Any text typed for either slider, against a reading of its own: the number
// in fixed point with 18 decimals and a flag for any digit past them, where
// the entry reads digit by digit in half units. Both must agree on the
// position, the value, the rounding and the message.
#include "Checks.h"
#include "EntryTexts.h"
#include "SliderScale.h"
#include "ValueEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using u128 = unsigned __int128;

constexpr int fractionDigits = 18;
// One whole, 10^18. With at most 20 whole digits a number stays below 10^38, which fits the 128
// bits (about 3.4 * 10^38); a 19th decimal would no longer fit.
constexpr u128 unit = [] {
    u128 u = 1;
    for (int i = 0; i < fractionDigits; ++i) u *= 10;
    return u;
}();

// What may stand around a number: the entry's documented blanks and a pasted line break.
constexpr std::array<std::string_view, 6> blanks{" ", "\t", "\n", "\r", "\u00A0", "\u202F"};

// Repeats until a pass cuts nothing, since blanks may be mixed: for a tab followed by a space, the
// first pass takes the tab and the next one the space. Blanks are compared as whole strings, so
// one of several bytes is never split.
std::string_view trim(std::string_view s) {
    for (bool cut = true; cut;) {
        cut = false;
        for (const auto b : blanks) {
            if (s.starts_with(b)) s.remove_prefix(b.size()), cut = true;
            if (s.ends_with(b)) s.remove_suffix(b.size()), cut = true;
        }
    }
    return s;
}

// Folds the case of ASCII letters only; every other byte must match exactly.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

enum class Kind { Empty, NotANumber, OutOfRange, Value };

// The value and the flag mean something only for Kind::Value; the other kinds leave them at their
// defaults.
struct Reading {
    Kind kind;
    int value = 0;
    bool rounded = false;
};

// Peels the text from outside in: blanks, one unit, one sign, then digits with at most one
// separator. Whether it is a number is settled before its range, so malformed text is never
// reported as out of range.
Reading independently(std::string_view typed, const SliderScale& scale) {
    std::string_view s = trim(typed);
    // Tested before the unit is cut, so a text holding the unit alone is not Empty but ends as
    // NotANumber.
    if (s.empty()) return {Kind::Empty};
    if (s.size() >= scale.unit.size() && sameLetters(s.substr(s.size() - scale.unit.size()), scale.unit))
        s = trim(s.substr(0, s.size() - scale.unit.size()));

    bool negative = false;
    // Only one sign is taken and no blanks are trimmed after it, so both "+-5" and "- 5" end as
    // NotANumber.
    for (const std::string_view sign : {"+", "-", "\u2212"})
        if (s.starts_with(sign)) {
            negative = sign != "+";
            s.remove_prefix(sign.size());
            break;
        }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t wholeEnd = 0;
    while (wholeEnd < s.size() && isDigit(s[wholeEnd])) ++wholeEnd;
    std::string_view whole = s.substr(0, wholeEnd), fraction;
    // Either side of the separator may be empty, as in "5," or ",5", but not both. A second
    // separator, as in "1.000,5", fails the digit test.
    if (wholeEnd < s.size() && (s[wholeEnd] == ',' || s[wholeEnd] == '.')) {
        fraction = s.substr(wholeEnd + 1);
        for (const char c : fraction)
            if (!isDigit(c)) return {Kind::NotANumber};
    } else if (wholeEnd != s.size()) {
        return {Kind::NotANumber};
    }
    if (whole.empty() && fraction.empty()) return {Kind::NotANumber};

    while (whole.starts_with('0')) whole.remove_prefix(1);
    // Leading zeros are gone by now, so a long run of them does not count towards the length.
    if (whole.size() > 20) return {Kind::OutOfRange};  // past 10^20, far beyond every slider
    u128 x = 0;
    for (const char c : whole) x = x * 10 + static_cast<unsigned>(c - '0');
    x *= unit;
    u128 place = unit;
    bool beyond = false;  // a digit above nought past the fixed point's last
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const unsigned d = static_cast<unsigned>(fraction[i] - '0');
        if (i < fractionDigits) {
            place /= 10;
            // The first decimal weighs 10^17, so "0,5" adds 5 * 10^17, half of unit.
            x += d * place;
        } else if (d != 0) {
            beyond = true;
        }
    }
    // A minus before nought passes as nought and meets the range test below; "-0,1" stops here.
    if (negative && (x > 0 || beyond)) return {Kind::OutOfRange};

    // The casts need a scale whose values are not negative, as u128 has no sign.
    const u128 bottom = static_cast<u128>(scale.bottomValue()) * unit;
    const u128 top = static_cast<u128>(scale.topValue()) * unit;
    // With x equal to top, a digit past the 18th decimal still puts the number above the range.
    if (x < bottom || x > top || (x == top && beyond)) return {Kind::OutOfRange};
    const u128 step = static_cast<u128>(scale.step) * unit;
    const u128 above = x - bottom, left = above % step;
    // Halves go up: with a bottom of 20 and a step of 5, 22.5 leaves 2.5, twice that reaches 5,
    // and the result is 25. The flag beyond cannot change this, as an exact half already goes up
    // and anything less stays below it.
    const auto steps = static_cast<int>(above / step + (2 * left >= step ? 1 : 0));
    return {Kind::Value, scale.bottomValue() + steps * scale.step, left != 0 || beyond};
}

void check(std::string_view typed, const SliderScale& scale) {
    const ValueEntry entry = ValueEntry::read(typed, scale);
    fuzz::requireText(entry.message, "the message is UTF-8");
    const Reading r = independently(typed, scale);
    // The entry's position decides the branch: with one, the reading must be a Value with the same
    // number and flag; without one, its kind names the message expected.
    if (entry.position) {
        fuzz::require(*entry.position >= scale.minimum && *entry.position <= scale.maximum,
                      "the position lies on the slider", typed);
        fuzz::require(scale.valueAt(*entry.position) == entry.value, "the value is the position's", typed);
        fuzz::require(r.kind == Kind::Value, "a position only for a number in range", typed);
        fuzz::require(entry.value == r.value, "the value as read independently", typed);
        fuzz::require(entry.rounded == r.rounded, "rounded as read independently", typed);
        fuzz::require(entry.message == (entry.rounded ? EntryTexts::rounded(scale, entry.value) : ""),
                      "the message for a value", typed);
        return;
    }
    fuzz::require(!entry.rounded, "nothing rounded without a position", typed);
    switch (r.kind) {
        case Kind::Empty:
            fuzz::require(entry.message == EntryTexts::empty(scale), "the message for an empty text", typed);
            break;
        case Kind::NotANumber:
            fuzz::require(entry.message == EntryTexts::notANumber(scale), "the message for no number", typed);
            break;
        case Kind::OutOfRange:
            fuzz::require(entry.message == EntryTexts::outOfRange(scale), "the message out of range", typed);
            break;
        case Kind::Value:
            fuzz::fail("a number in range has a position", typed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The raw bytes, which may be empty, hold zeros or not be UTF-8; the message must be UTF-8 all
    // the same.
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    // The same text goes to both scales, since unit, range and step differ by scale and so may the
    // outcome.
    check(typed, fanLevelScale);
    check(typed, pressureScale);
    return 0;
}
