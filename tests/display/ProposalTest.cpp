/*
 * Checks how a typed target flow becomes a proposal for the two sliders, and how every outcome is
 * worded. Typed text is first read into a whole target and a tidied number, or refused with a
 * reason. The window then seeks a point for that target from the slider settings it was built
 * with, and hands back two slider positions with a note, or no positions and the reason. Slider
 * scales turn the point's values into positions. Each message exists twice, once to be shown and
 * once to be spoken, and tables of cases drive nearly all the checks.
 */
#include "ControllerAt.h"
#include "EntryTexts.h"
#include "FlowProposal.h"
#include "OperatingPointWindow.h"
#include "SliderScale.h"
#include "SpokenTexts.h"
#include "ValueEntry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Which refusal a row expects. The test turns each value into the matching message, and No into an
// empty one.
enum class Refused { No, Empty, NotANumber, NotAboveZero };

// One typed text with the reading expected of it. Refused rows hold no target, and their number is
// left empty and not compared.
struct TypedTarget {
    std::string text;
    // Rounded up, because rounding 180,01 down to 180 would propose less than was asked for. A
    // number too large for 64 bits is held at the largest value instead of overflowing.
    std::optional<std::int64_t> target;  // the least whole flow that meets it
    // Tidied but not rounded: a comma for the decimals, no plus sign, no needless zeros. So "0180"
    // shows as 180 and ",5" as 0,5, while "180,5" keeps its fraction although its target is 181.
    const char* number;                  // as the note shows it
    Refused refused;
};

const TypedTarget typedTargets[] = {
    {"300", 300, "300", Refused::No},
    {"300 m3/h", 300, "300", Refused::No},
    {"300m3/h", 300, "300", Refused::No},
    {"300 m\u00B3/h", 300, "300", Refused::No},
    {"300 M3/H", 300, "300", Refused::No},
    {"\u00A0300\u202Fm\u00B3/h ", 300, "300", Refused::No},
    {"180,5", 181, "180,5", Refused::No},  // a fraction asks for the next whole flow
    {"180.5", 181, "180,5", Refused::No},
    {"180,01", 181, "180,01", Refused::No},
    {"180,50", 181, "180,5", Refused::No},
    {"180,0", 180, "180", Refused::No},
    {"180,", 180, "180", Refused::No},
    {"0180", 180, "180", Refused::No},
    {"+180", 180, "180", Refused::No},
    {"0,4", 1, "0,4", Refused::No},
    {",5", 1, "0,5", Refused::No},
    {"1", 1, "1", Refused::No},
    {"123456789", 123456789, "123456789", Refused::No},
    {"12345678901234567890", std::numeric_limits<std::int64_t>::max(), "12345678901234567890", Refused::No},
    {"", std::nullopt, "", Refused::Empty},
    {"  \t", std::nullopt, "", Refused::Empty},
    {"abc", std::nullopt, "", Refused::NotANumber},
    {"m3/h", std::nullopt, "", Refused::NotANumber},
    {"300 Pa", std::nullopt, "", Refused::NotANumber},
    {"3 00", std::nullopt, "", Refused::NotANumber},
    {"1e3", std::nullopt, "", Refused::NotANumber},
    {"180,5,5", std::nullopt, "", Refused::NotANumber},
    {"0", std::nullopt, "", Refused::NotAboveZero},
    {"0,0", std::nullopt, "", Refused::NotAboveZero},
    {"-0", std::nullopt, "", Refused::NotAboveZero},
    {"-5", std::nullopt, "", Refused::NotAboveZero},
    {"\u22125", std::nullopt, "", Refused::NotAboveZero},
};

TEST(TargetFlowEntry, ReadsTheTypedTargetOrSaysWhyNot) {
    for (const auto& t : typedTargets) {
        const auto e = TargetFlowEntry::read(t.text);
        EXPECT_EQ(e.target, t.target) << '"' << t.text << '"';
        // An accepted text ends at the empty Said, so the comparison below also proves that no
        // message comes with a good target.
        const EntryTexts::Said why = t.refused == Refused::Empty          ? EntryTexts::targetEmpty()
                                     : t.refused == Refused::NotANumber   ? EntryTexts::targetNotANumber()
                                     : t.refused == Refused::NotAboveZero ? EntryTexts::targetNotAboveZero()
                                                                          : EntryTexts::Said{};
        EXPECT_EQ(e.message, why) << '"' << t.text << '"';
        if (e.target) {
            EXPECT_EQ(e.number, t.number) << '"' << t.text << '"';
        }
    }
}

// The entry opens holding the flow as its read-out shows it, the unit left
// off, and what it holds reads back as that flow: beyond a curve's end too.
TEST(TargetFlowEntry, OpensHoldingTheShownFlowWithoutItsUnit) {
    const struct {
        const char* readout;
        std::string_view start;
    } cases[] = {{"290m3/h", "290"}, {"-12m3/h", "-12"}, {"0m3/h", "0"}, {"1234567m3/h", "1234567"}};
    for (const auto& c : cases) EXPECT_EQ(TargetFlowEntry::startText(c.readout), c.start) << c.readout;
    // The round trip: text the entry puts there itself must be accepted when it is confirmed
    // unchanged.
    EXPECT_EQ(TargetFlowEntry::read(TargetFlowEntry::startText("290m3/h")).target, 290);
}

// The pressure slider's step nearest a predicted pressure: 5 Pa steps, held to 20..715 Pa.
TEST(SliderScale, TheNearestPositionToAWholeValue) {
    // With steps of 5, 22 is two from 20 and three from 25, so it goes down, while 23 goes up.
    const struct {
        int value, shown;
    } cases[] = {{1, 20},    {19, 20},   {20, 20},   {22, 20},   {23, 25},   {37, 35},   {38, 40},
                 {100, 100}, {712, 710}, {713, 715}, {715, 715}, {716, 715}, {5000, 715}};
    for (const auto& c : cases)
        EXPECT_EQ(pressureScale.valueAt(pressureScale.nearestPosition(c.value)), c.shown) << c.value;
    EXPECT_EQ(fanLevelScale.nearestPosition(61), fanLevelScale.positionOf(61));
    // Positions run against values: the highest level, 99, sits at the minimum position, and 100
    // is held there.
    EXPECT_EQ(fanLevelScale.nearestPosition(100), fanLevelScale.minimum);
}

// Any value, as assistive technology sets one: the nearest step, halfway
// between two the higher one, beyond the ends the end. Checked against the
// plain search over every position, at every half unit and just either side,
// on a scale across zero as well.
TEST(SliderScale, TheNearestPositionToAnyValueIsTheClosestStepHalvesUp) {
    // Negative values show whether halves really go up: -22.5 must give -20, where rounding by
    // magnitude would give -25.
    constexpr SliderScale acrossZero{0, 10, 5, 25, 5, "Pa"};  // 25 down to -25
    for (const SliderScale* scale : {&fanLevelScale, &pressureScale, &acrossZero}) {
        const auto closest = [&](double wanted) {
            int best = scale->maximum;
            // Runs from the lowest value to the highest, and the <= lets a later tie win. For
            // 22.5, both 20 and 25 are 2.5 away, and 25 is kept because it is visited last.
            for (int p = scale->maximum; p >= scale->minimum; --p)
                if (std::abs(scale->valueAt(p) - wanted) <= std::abs(scale->valueAt(best) - wanted)) best = p;
            return best;
        };
        // Counting in halves keeps the loop in whole numbers and hits each midpoint exactly. It
        // starts and ends two units beyond the scale, for pressure at 18 and 717.
        for (int halves = 2 * scale->bottomValue() - 4; halves <= 2 * scale->topValue() + 4; ++halves)
            for (const double v :
                 {halves / 2.0, std::nextafter(halves / 2.0, -1e9), std::nextafter(halves / 2.0, 1e9)})
                ASSERT_EQ(scale->nearestPosition(v), closest(v)) << scale->unit << ' ' << v;
    }
    // 1e300 fits no int, so the value has to be held to the range before it is converted.
    const struct {
        double value;
        int shown;
    } cases[] = {{22.5, 25}, {22.499999, 20}, {-1e300, 20}, {1e300, 715}, {-0.0, 20}, {712.5, 715}};
    for (const auto& c : cases)
        EXPECT_EQ(pressureScale.valueAt(pressureScale.nearestPosition(c.value)), c.shown) << c.value;
}

// No sign a screen reader would spell out, and every unit in words.
void expectForTheEar(const std::string& spoken) {
    // " Pa" is looked for with a space or punctuation after it, since the wanted word "Pascal"
    // begins with the same letters.
    for (const char* sign : {"m3/h", "%", " Pa ", " Pa.", " Pa,", ":", "(", ")", "\u2013", "/", ";"})
        EXPECT_EQ(spoken.find(sign), std::string::npos) << sign << " in \"" << spoken << '"';
}

TEST(ProposalTexts, ShownWithTheUnitsAndHeardInWords) {
    // The point is given as level, pressure, flow: 57 %, 64 Pa, 182 m3/h.
    const auto p = EntryTexts::proposal("180", {57, 64, 182});
    EXPECT_EQ(p.shown,
              "Vorschlag für 180\u00a0m3/h: Lüfterstufe 57\u00a0%, erwartet etwa 182\u00a0m3/h bei 64\u00a0Pa"
              "\u00a0\u2013 Pressung nachmessen und einstellen.");  // each number and its unit on one line
    EXPECT_EQ(
        p.spoken,
        "Vorschlag für 180 Kubikmeter pro Stunde, Lüfterstufe 57 Prozent, erwartet etwa 182 Kubikmeter pro "
        "Stunde bei 64 Pascal, Pressung nachmessen und einstellen.");
    // A predicted 1 Pa lies below the slider's lowest 20 Pa, so the note adds where the slider
    // begins. At exactly 20 Pa that sentence must be absent.
    const auto low = EntryTexts::proposal("100", {31, 1, 125});
    EXPECT_TRUE(low.shown.ends_with("Der Schieber der Pressung beginnt bei 20\u00a0Pa.")) << low.shown;
    EXPECT_TRUE(low.spoken.ends_with("Der Schieber der Pressung beginnt bei 20 Pascal.")) << low.spoken;
    EXPECT_EQ(EntryTexts::proposal("100", {31, 20, 125}).shown.find("beginnt"), std::string::npos);
    EXPECT_EQ(EntryTexts::unreachable({95, 100, 495}).shown,
              "Mehr als 495\u00a0m3/h liefert das Gerät an dieser Anlage nicht (bei 95\u00a0%).");
    for (const auto& said :
         {p, low, EntryTexts::unreachable({95, 100, 495}), EntryTexts::noOperatingPoint(),
          EntryTexts::targetEmpty(), EntryTexts::targetNotANumber(), EntryTexts::targetNotAboveZero()}) {
        expectForTheEar(said.spoken);
        EXPECT_NE(said.shown, said.spoken);
    }
    EXPECT_NE(EntryTexts::noOperatingPoint().shown.find("Lüfterstufe und gemessene Pressung"),
              std::string::npos);
}

// A slider entry's messages: shown with the signs, heard with the same words
// and the units in words.
TEST(ValueEntryTexts, ShownWithTheUnitsAndHeardInWords) {
    // 137 is nearer to 135 than to 140 and is reported as rounded. 135 is already a step, so its
    // message stays empty. The steps are named for pressure but not for the fan level.
    const struct {
        const SliderScale* scale;
        const char* typed;
        const char* spoken;
    } cases[] = {
        {&pressureScale, "137", "Auf 135 Pascal gerundet"},
        {&fanLevelScale, "62,4", "Auf 62 Prozent gerundet"},
        {&pressureScale, "900",
         "Außerhalb des Bereichs. Möglich sind 20 bis 715 Pascal, in Schritten von 5 Pascal"},
        {&fanLevelScale, "abc", "Keine Zahl. Möglich sind 15 bis 99 Prozent"},
        {&pressureScale, " ", "Bitte einen Wert eingeben, 20 bis 715 Pascal, in Schritten von 5 Pascal"},
        {&pressureScale, "135", ""},
    };
    for (const auto& c : cases) {
        const ValueEntry e = ValueEntry::read(c.typed, *c.scale);
        EXPECT_EQ(e.spokenMessage, c.spoken) << '"' << c.typed << '"';
        if (!e.spokenMessage.empty()) expectForTheEar(e.spokenMessage);
    }
    // The extra parentheses around the expected Said keep the commas in its braces from splitting
    // the macro's arguments.
    EXPECT_EQ(EntryTexts::allowedSaid(pressureScale),
              (EntryTexts::Said{"20 bis 715\u00a0Pa, in Schritten von 5\u00a0Pa",
                                "20 bis 715 Pascal, in Schritten von 5 Pascal"}));
}

TEST(OperatingPointWindow, ProposesBothSlidersPositionsAndTheNote) {
    const struct {
        int level, pressure;
        const char* typed;
        // The nearest step the slider can show, which may differ from the point: 37 Pa becomes 35,
        // 94 becomes 95, and 1 is held at 20.
        int proposedLevel, shownPressure;  // on the sliders
        // The predicted values before they are fitted to the slider. The flow meets the target:
        // 304 covers both 300 and 300,5, which asks for 301.
        FlowProposal::Point point;         // in the note
    } cases[] = {
        {99, 100, "300", 61, 35, {61, 37, 304}},
        {99, 100, "300,5 m³/h", 61, 35, {61, 37, 304}},
        {55, 100, "180", 54, 95, {54, 94, 184}},
        {99, 20, "100", 31, 20, {31, 1, 125}},    // below the slider's range
        {85, 500, "69", 85, 500, {85, 500, 69}},  // met where it stands
    };
    for (const auto& c : cases) {
        // A new controller for each case, so no case starts from the settings of another.
        ControllerAt w(c.level, c.pressure);
        const auto p = w.window.propose(c.typed);
        // Both positions are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(p.fanLevelPosition && p.pressurePosition) << c.typed;
        EXPECT_EQ(fanLevelScale.valueAt(*p.fanLevelPosition), c.proposedLevel) << c.typed;
        EXPECT_EQ(pressureScale.valueAt(*p.pressurePosition), c.shownPressure) << c.typed;
        // The note repeats the number in its tidied form, so "300,5 m³/h" appears there as 300,5.
        const auto number = TargetFlowEntry::read(c.typed).number;
        EXPECT_EQ(p.note, EntryTexts::proposal(number, c.point)) << c.typed;
        // Nothing moved yet.
        EXPECT_EQ(w.window.view().fanLevel.value, c.level);
        // The proposal is merely returned, so the view must still hold the settings the case began
        // with.
        EXPECT_EQ(w.window.view().pressure.value, c.pressure);
    }
}

TEST(OperatingPointWindow, RefusesWithTheReasonAndMovesNothing) {
    const struct {
        int level, pressure;
        const char* typed;
        // 495 is the most that can be reached from 99 % and 100 Pa, so 496 is the first whole
        // target refused. At 15 % even a target of 1 is refused for want of an operating point,
        // not as unreachable.
        EntryTexts::Said why;
    } cases[] = {
        {99, 100, "600", EntryTexts::unreachable({95, 100, 495})},
        {99, 100, "496", EntryTexts::unreachable({95, 100, 495})},
        {99, 100, "abc", EntryTexts::targetNotANumber()},
        {99, 100, "0", EntryTexts::targetNotAboveZero()},
        {99, 100, "", EntryTexts::targetEmpty()},
        {15, 100, "100", EntryTexts::noOperatingPoint()},
        {15, 100, "1", EntryTexts::noOperatingPoint()},
        {15, 20, "300", EntryTexts::noOperatingPoint()},
    };
    for (const auto& c : cases) {
        ControllerAt w(c.level, c.pressure);
        // Read before the call, to compare with the read-out after the refusal.
        const auto before = w.window.view().labels.text(WindowLayout::flowReadout);
        const auto p = w.window.propose(c.typed);
        // A refusal leaves both positions empty, so there is never half a proposal to apply.
        EXPECT_FALSE(p.fanLevelPosition) << c.typed;
        EXPECT_FALSE(p.pressurePosition) << c.typed;
        EXPECT_EQ(p.note, c.why) << c.level << " % " << c.pressure << " Pa: \"" << c.typed << '"';
        EXPECT_EQ(w.window.view().labels.text(WindowLayout::flowReadout), before);
    }
}

}  // namespace
