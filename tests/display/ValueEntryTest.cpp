/*
 * Pins down how ValueEntry::read turns a typed text and a SliderScale into a position, a value, a
 * rounded flag and a message. The table gives for each text the value the slider should show and
 * the kind of answer; the position is then worked out from the scale and the message by
 * expectedMessage. A second test walks both scales step by step, with the halves between. Since
 * the table takes its messages from EntryTexts, the last test spells some out in full, so that a
 * change of wording is noticed.
 */
#include "ValueEntry.h"

#include "EntryTexts.h"
#include "SliderScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Nothing and Rounded go with a position; with the other three the text is refused and there is
// none.
enum class Says { Nothing, Rounded, Empty, NotANumber, OutOfRange };

struct Typed {
    const SliderScale* scale;
    // Some rows need exact decimal reading: as a double, 137,49999999999999999999 would become
    // 137.5 and go up to 140, where the row wants 135. The rows of 5000 digits likewise rule out a
    // reader that overflows or stops at a fixed length.
    std::string text;
    // Must be set in every Rounded row, because expectedMessage dereferences it there.
    std::optional<int> value;  // what the slider then shows; none: it stays
    // Rounded means that the typed number was off a step, however little: 135 followed by a comma,
    // 5000 zeros and a 1 still shows 135 but counts as rounded.
    Says says;
};

const SliderScale* const pressure = &pressureScale;
const SliderScale* const fan = &fanLevelScale;

// Every case by the value the slider shows afterwards: the position follows from the scale.
const Typed table[] = {
    // The pressure: 20 to 715 Pa in steps of 5 Pa.
    {pressure, "135", 135, Says::Nothing},
    {pressure, "137", 135, Says::Rounded},
    {pressure, "137,5", 140, Says::Rounded},  // halves up
    {pressure, "137.5", 140, Says::Rounded},
    {pressure, "137,49999999999999999999", 135, Says::Rounded},
    {pressure, "137,50000000000000000001", 140, Says::Rounded},
    {pressure, "138", 140, Says::Rounded},
    {pressure, "135,0", 135, Says::Nothing},
    {pressure, "135,", 135, Says::Nothing},
    {pressure, "0135", 135, Says::Nothing},
    {pressure, "135 Pa", 135, Says::Nothing},
    {pressure, "135Pa", 135, Says::Nothing},
    {pressure, "135 pa", 135, Says::Nothing},
    {pressure, "  135\t", 135, Says::Nothing},
    {pressure, "\u00A0135\u202FPa\u00A0", 135, Says::Nothing},
    // Pasted with the line break or the tab that ended it in a document or a table.
    {pressure, "135\n", 135, Says::Nothing},
    {pressure, "135\r\n", 135, Says::Nothing},
    {pressure, "\n135 Pa\n", 135, Says::Nothing},
    {pressure, "137\t", 135, Says::Rounded},
    {pressure, "1\n35", std::nullopt, Says::NotANumber},
    {pressure, "\n", std::nullopt, Says::Empty},
    {pressure, "+135", 135, Says::Nothing},
    {pressure, "20", 20, Says::Nothing},    // the bottom
    {pressure, "715", 715, Says::Nothing},  // the top
    {pressure, "715,0", 715, Says::Nothing},
    {pressure, "714,5", 715, Says::Rounded},
    {pressure, "20,4", 20, Says::Rounded},
    {pressure, "19,9", std::nullopt, Says::OutOfRange},  // just outside, though it would round in
    {pressure, "19", std::nullopt, Says::OutOfRange},
    {pressure, "715,01", std::nullopt, Says::OutOfRange},
    {pressure, "720", std::nullopt, Says::OutOfRange},
    {pressure, "900", std::nullopt, Says::OutOfRange},
    {pressure, "0", std::nullopt, Says::OutOfRange},
    {pressure, "-5", std::nullopt, Says::OutOfRange},
    {pressure, "\u22125", std::nullopt, Says::OutOfRange},  // with the minus sign
    {pressure, std::string(5000, '9'), std::nullopt, Says::OutOfRange},
    {pressure, std::string(5000, '0') + "135", 135, Says::Nothing},
    {pressure, "135," + std::string(5000, '0') + "1", 135, Says::Rounded},
    {pressure, "", std::nullopt, Says::Empty},
    {pressure, "   ", std::nullopt, Says::Empty},
    {pressure, "abc", std::nullopt, Says::NotANumber},
    {pressure, "Pa", std::nullopt, Says::NotANumber},
    {pressure, "1e3", std::nullopt, Says::NotANumber},
    {pressure, "++5", std::nullopt, Says::NotANumber},
    {pressure, "--5", std::nullopt, Says::NotANumber},
    {pressure, "1 35", std::nullopt, Says::NotANumber},
    {pressure, "135 %", std::nullopt, Says::NotANumber},  // the other slider's unit
    {pressure, "135 Pa Pa", std::nullopt, Says::NotANumber},
    {pressure, "1,5,0", std::nullopt, Says::NotANumber},
    {pressure, ",", std::nullopt, Says::NotANumber},
    {pressure, "1.000", std::nullopt, Says::OutOfRange},   // a point is a decimal point: 1 Pa
    {pressure, "１３５", std::nullopt, Says::NotANumber},  // full-width digits
    {pressure, std::string(5000, 'x'), std::nullopt, Says::NotANumber},
    // The fan level: 15 to 99 % in steps of 1 %.
    {fan, "62", 62, Says::Nothing},
    {fan, "62%", 62, Says::Nothing},
    {fan, "62 %", 62, Says::Nothing},
    {fan, "62%\n", 62, Says::Nothing},
    {fan, "62,4", 62, Says::Rounded},
    {fan, "62.4", 62, Says::Rounded},
    {fan, "62,5", 63, Says::Rounded},
    {fan, ",5e", std::nullopt, Says::NotANumber},
    {fan, "15", 15, Says::Nothing},
    {fan, "99", 99, Says::Nothing},
    {fan, "14,5", std::nullopt, Says::OutOfRange},
    {fan, "14", std::nullopt, Says::OutOfRange},
    {fan, "99,5", std::nullopt, Says::OutOfRange},
    {fan, "100", std::nullopt, Says::OutOfRange},
    {fan, "-62", std::nullopt, Says::OutOfRange},
    {fan, "-0", std::nullopt, Says::OutOfRange},
    {fan, "", std::nullopt, Says::Empty},
    {fan, "abc", std::nullopt, Says::NotANumber},
    {fan, "62 Pa", std::nullopt, Says::NotANumber},
    {fan, "1e3", std::nullopt, Says::NotANumber},
    {fan, "++5", std::nullopt, Says::NotANumber},
};

// Builds the message from the row's own scale, so one kind of answer serves both sliders with
// their different units and ranges.
std::string expectedMessage(const Typed& t) {
    switch (t.says) {
        case Says::Nothing:
            return "";
        case Says::Rounded:
            return EntryTexts::rounded(*t.scale, *t.value);
        case Says::Empty:
            return EntryTexts::empty(*t.scale);
        case Says::NotANumber:
            return EntryTexts::notANumber(*t.scale);
        // Leaves the switch for the return below it, so that the function ends in a return on
        // every path.
        case Says::OutOfRange:
            break;
    }
    return EntryTexts::outOfRange(*t.scale);
}

TEST(ValueEntry, TypedTextsGiveTheirPositionOrAMessage) {
    for (const Typed& t : table) {
        // Cut to 40 characters, or the rows of 5000 would flood a failure report.
        SCOPED_TRACE("typed \"" + t.text.substr(0, 40) + "\" for " + std::string(t.scale->unit));
        const ValueEntry entry = ValueEntry::read(t.text, *t.scale);
        // Fatal, because the dereferences below rely on both sides having a value or neither.
        ASSERT_EQ(entry.position.has_value(), t.value.has_value());
        if (t.value) {
            // Checked in both directions: the position must be the one the scale gives for the
            // value, and must turn back into that same value.
            EXPECT_EQ(*entry.position, t.scale->positionOf(*t.value));
            EXPECT_EQ(t.scale->valueAt(*entry.position), *t.value);
            EXPECT_EQ(entry.value, *t.value);
        }
        // Checked for refused texts too, which must not be flagged as rounded.
        EXPECT_EQ(entry.rounded, t.says == Says::Rounded);
        EXPECT_EQ(entry.message, expectedMessage(t));
    }
}

// Every value on a step and every half between two, on both sliders, as typed with either separator.
TEST(ValueEntry, EveryStepAndEveryHalfwayPointReadsExactly) {
    for (const SliderScale* scale : {fan, pressure}) {
        // Walks positions, not values: the minimum position holds the highest value, and each
        // further position is one step lower.
        for (int p = scale->minimum; p <= scale->maximum; ++p) {
            const int value = scale->valueAt(p);
            // Compares an optional with a number, so a refused text fails here as unequal instead
            // of being dereferenced.
            EXPECT_EQ(ValueEntry::read(std::to_string(value), *scale).position, p);
            // The first position is the top of the scale; half a step above it, such as 99,5 %, is
            // out of range and has no position.
            if (p == scale->minimum) continue;
            // Halfway up to the next step: a whole number of units, or one and a half.
            const int twice = 2 * value + scale->step;
            // Doubling keeps the sum in whole numbers. For 135 Pa and a step of 5, twice is 275,
            // which gives 137 and a remainder, so "137,5"; for 62 % it is 125, so "62,5".
            const std::string halfway = std::to_string(twice / 2) + (twice % 2 ? ",5" : "");
            const ValueEntry up = ValueEntry::read(halfway, *scale);
            // Halves go up, and one step up in value is one position down.
            EXPECT_EQ(up.position, p - 1) << halfway;
            EXPECT_TRUE(up.rounded);
        }
    }
}

TEST(ValueEntry, MessagesNameWhatIsAllowed) {
    EXPECT_EQ(EntryTexts::allowed(pressureScale), "20 bis 715\u00a0Pa, in Schritten von 5\u00a0Pa");  // a no-break space
    // A step of 1 is left unsaid, while the pressure's step of 5 is named.
    EXPECT_EQ(EntryTexts::allowed(fanLevelScale), "15 bis 99\u00a0%");
    EXPECT_EQ(ValueEntry::read("900", pressureScale).message,
              "Außerhalb des Bereichs. Möglich sind 20 bis 715\u00a0Pa, in Schritten von 5\u00a0Pa");
    EXPECT_EQ(ValueEntry::read("abc", pressureScale).message,
              "Keine Zahl. Möglich sind 20 bis 715\u00a0Pa, in Schritten von 5\u00a0Pa");
    // An empty text gets a request, not the "Möglich sind" sentence of the two refusals above.
    EXPECT_EQ(ValueEntry::read("", fanLevelScale).message, "Bitte einen Wert eingeben: 15 bis 99\u00a0%");
    // Names the value that was taken, 135, not the 137 that was typed.
    EXPECT_EQ(ValueEntry::read("137", pressureScale).message, "Auf 135\u00a0Pa gerundet");
}

}  // namespace
