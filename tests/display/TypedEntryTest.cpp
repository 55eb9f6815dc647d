/*
 * Drives a typed entry through its two calls: TypedEntry::open turns a field, and the slider that
 * had the focus, into an Opening, and TypedEntry::enter turns that Opening and a typed text into
 * an Entered with moves, focus and message. ControllerAt puts a window at a given fan level and
 * pressure for both. The expected moves are slider positions, so the tables convert percent and
 * pascal through the scales. The first test covers opening, the second one full result of Enter
 * per case, the third the rules that hold whatever is typed.
 */
#include "ControllerAt.h"
#include "EntryLook.h"
#include "EntryTexts.h"
#include "FlowProposal.h"
#include "OperatingPointWindow.h"
#include "SliderScale.h"
#include "TypedEntry.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace TypedEntry {

// For a readable failure of a step.
void PrintTo(Field f, std::ostream* os) {
    *os << (f == Field::FanLevel ? "FanLevel" : f == Field::Pressure ? "Pressure" : "TargetFlow");
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in this namespace:
// moved to the unnamed one below, it would be passed over. The number printed is the slider
// position, not percent or pascal.
void PrintTo(const Move& m, std::ostream* os) {
    PrintTo(m.slider, os);
    *os << " to " << m.position;
}

}  // namespace TypedEntry

namespace {

using TypedEntry::Field;
using TypedEntry::Move;

// Positions run against the values, a higher level having a lower position, so a bare position in
// a table would mislead; the rows name percent and convert here.
constexpr int fan(int level) {
    return fanLevelScale.positionOf(level);
}
// The rows pass only values on a 5 Pa step, such as 135 or 35, so that each has a position of its
// own.
constexpr int pressure(int pascal) {
    return pressureScale.positionOf(pascal);
}

// A slider's entry opens with that slider's value. The target flow opens with the flow of the
// current state, 495 at 99 % and 100 Pa, and gives the focus back to `from` if that is a slider,
// otherwise to the fan level.
TEST(TypedEntry, OpensHoldingTheValueShownNamedWithWhatItTakesInWords) {
    const struct {
        int level, pascal;
        Field field;
        std::optional<Field> from;
        const char* text;
        Field back;
    } cases[] = {
        {99, 100, Field::FanLevel, std::nullopt, "99", Field::FanLevel},
        // A slider's entry gives the focus back to its own slider, whatever `from`.
        {62, 100, Field::FanLevel, Field::Pressure, "62", Field::FanLevel},
        {99, 135, Field::Pressure, std::nullopt, "135", Field::Pressure},
        {99, 100, Field::TargetFlow, std::nullopt, "495", Field::FanLevel},  // a click on the read-out
        {99, 100, Field::TargetFlow, Field::Pressure, "495", Field::Pressure},
        {99, 100, Field::TargetFlow, Field::FanLevel, "495", Field::FanLevel},
        {99, 100, Field::TargetFlow, Field::TargetFlow, "495", Field::FanLevel},  // no slider: the first
        {99, 715, Field::TargetFlow, std::nullopt, "14", Field::FanLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " % " + std::to_string(c.pascal) + " Pa, " + c.text);
        const ControllerAt at(c.level, c.pascal);
        const TypedEntry::Opening o = TypedEntry::open(at.window, c.field, c.from);
        EXPECT_EQ(o.field, c.field);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.back, c.back);
    }

    const ControllerAt start(99, 100);
    const struct {
        Field field;
        std::string_view name, allowed, readOut;
    } named[] = {
        {Field::FanLevel, EntryTexts::fanLevelEntryName, "15 bis 99 Prozent", "Label2"},
        {Field::Pressure, EntryTexts::pressureEntryName, "20 bis 715 Pascal, in Schritten von 5 Pascal",
         "Label4"},
        {Field::TargetFlow, EntryTexts::targetFlowEntryName, "ein Volumenstrom über 0 Kubikmeter pro Stunde",
         "Label9"},
    };
    // Opened without `from`, since name, allowed range and read-out are expected by field alone.
    for (const auto& n : named) {
        const TypedEntry::Opening o = TypedEntry::open(start.window, n.field);
        EXPECT_EQ(o.name, n.name);
        EXPECT_EQ(o.allowed, n.allowed);
        EXPECT_EQ(o.readOut, n.readOut);
        // The label is asked for by field as well as through the opening; both must agree, because
        // the note after a close is expected under it.
        EXPECT_EQ(TypedEntry::readOut(n.field), n.readOut);
    }
}

// NoMessage wants no message at all; Never wants one whose lastsMs is empty, and NoteMs one that
// lasts EntryLook::noteMs.
enum class Lasts { NoMessage, Never, NoteMs };  // Never: until a slider moves or an entry opens

// One press of Enter: the members down to `typed` set the scene, the rest is what must come back.
// A row that does not close has no moves and an empty `under`.
struct EnterCase {
    const char* what;
    int level, pascal;  // where the sliders stand
    Field field;
    std::optional<Field> from;
    const char* typed;
    bool closes;
    Field focus;
    // Compared in order: a proposal moves the fan level first, then the pressure, even where both
    // already stand right. The proposed pressure need not be on the scale: 37 Pa moves the slider
    // to the step 35, and 13 Pa, below the bottom, to 20, while the message is still built from 37
    // and 13.
    std::vector<Move> moves;
    EntryTexts::Said said;  // the message; empty for none
    const char* under;      // empty: under the open entry
    // True in the rows for the target flow, false in those for the two sliders.
    bool wide;
    Lasts lasts;
};

// What Enter comes to, step by step, for each kind of text in each entry.
TEST(TypedEntry, EnterComesToItsStepsInTheirOrder) {
    // clang-format off
    const EnterCase cases[] = {
        {"too high", 99, 100, Field::Pressure, {}, "900", false, Field::Pressure, {},
         EntryTexts::outOfRangeSaid(pressureScale), "", false, Lasts::Never},
        {"no number", 99, 100, Field::FanLevel, {}, "abc", false, Field::FanLevel, {},
         EntryTexts::notANumberSaid(fanLevelScale), "", false, Lasts::Never},
        {"nothing", 99, 100, Field::Pressure, {}, " ", false, Field::Pressure, {},
         EntryTexts::emptySaid(pressureScale), "", false, Lasts::Never},
        {"on a step", 99, 100, Field::Pressure, {}, "135", true, Field::Pressure,
         {{Field::Pressure, pressure(135)}}, {}, "", false, Lasts::NoMessage},
        {"the value it holds", 99, 100, Field::FanLevel, {}, "99", true, Field::FanLevel,
         {{Field::FanLevel, fan(99)}}, {}, "", false, Lasts::NoMessage},
        {"rounded", 99, 100, Field::Pressure, {}, "137", true, Field::Pressure,
         {{Field::Pressure, pressure(135)}},
         EntryTexts::roundedSaid(pressureScale, 135), "Label4", false, Lasts::NoteMs},
        {"rounded, halves up", 99, 100, Field::FanLevel, {}, "62,5 %", true, Field::FanLevel,
         {{Field::FanLevel, fan(63)}},
         EntryTexts::roundedSaid(fanLevelScale, 63), "Label2", false, Lasts::NoteMs},
        {"a proposal from the read-out", 99, 100, Field::TargetFlow, {}, "300", true, Field::FanLevel,
         {{Field::FanLevel, fan(61)}, {Field::Pressure, pressure(35)}},
         EntryTexts::proposal("300", {61, 37, 304}), "Label9", true, Lasts::Never},
        {"a proposal from the pressure slider", 99, 100, Field::TargetFlow, Field::Pressure, "180,5", true,
         Field::Pressure, {{Field::FanLevel, fan(42)}, {Field::Pressure, pressure(20)}},
         EntryTexts::proposal("180,5", {42, 13, 185}), "Label9", true, Lasts::Never},
        {"a proposal met where it stands", 85, 500, Field::TargetFlow, Field::FanLevel, "69", true,
         Field::FanLevel, {{Field::FanLevel, fan(85)}, {Field::Pressure, pressure(500)}},
         EntryTexts::proposal("69", {85, 500, 69}), "Label9", true, Lasts::Never},
        {"a target too high", 99, 100, Field::TargetFlow, Field::Pressure, "600", false, Field::Pressure, {},
         EntryTexts::unreachable({95, 100, 495}), "", true, Lasts::Never},
        {"a target of no number", 99, 100, Field::TargetFlow, {}, "abc", false, Field::FanLevel, {},
         EntryTexts::targetNotANumber(), "", true, Lasts::Never},
        {"a target of nought", 99, 100, Field::TargetFlow, {}, "0", false, Field::FanLevel, {},
         EntryTexts::targetNotAboveZero(), "", true, Lasts::Never},
        {"no operating point", 15, 100, Field::TargetFlow, {}, "300", false, Field::FanLevel, {},
         EntryTexts::noOperatingPoint(), "", true, Lasts::Never},
    };
    // clang-format on
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ControllerAt at(c.level, c.pascal);
        // Taken before Enter, so that the comparison at the end of the loop can show that the
        // read-out stayed as it was.
        const auto before = at.window.view().labels.text(WindowLayout::flowReadout);
        const TypedEntry::Entered e =
            TypedEntry::enter(at.window, TypedEntry::open(at.window, c.field, c.from), c.typed);
        EXPECT_EQ(e.closes, c.closes);
        EXPECT_EQ(e.focus, c.focus);
        EXPECT_EQ(e.moves, c.moves);
        // Fatal on a mismatch, which ends the whole test and leaves the later rows unrun. Past
        // this line, a message is there exactly when the row wants one.
        ASSERT_EQ(e.message.has_value(), c.lasts != Lasts::NoMessage);
        if (e.message) {
            EXPECT_EQ(e.message->said, c.said);
            EXPECT_EQ(e.message->under, c.under);
            EXPECT_EQ(e.message->wide, c.wide);
            EXPECT_EQ(e.message->lastsMs,
                      c.lasts == Lasts::NoteMs ? std::optional<int>(EntryLook::noteMs) : std::nullopt);
        }
        // Nothing moved yet: the front-end moves the sliders.
        EXPECT_EQ(at.window.view().fanLevel.value, c.level);
        EXPECT_EQ(at.window.view().pressure.value, c.pascal);
        EXPECT_EQ(at.window.view().labels.text(WindowLayout::flowReadout), before);
    }
}

// A refused text always says why, beside the entry, and a note after a close
// always goes under the entry's own read-out: a front-end never looks further.
TEST(TypedEntry, EveryRefusalSaysWhyAndEveryNoteGoesUnderItsReadOut) {
    // One window serves every round, since entering a text leaves the sliders where they are.
    const ControllerAt at(99, 100);
    // The same texts go into each entry, and their fate differs: 715 is the top of the pressure
    // but far above the fan level's 99. So the checks branch on what came back instead of on a
    // table.
    for (const Field field : {Field::FanLevel, Field::Pressure, Field::TargetFlow}) {
        const TypedEntry::Opening o = TypedEntry::open(at.window, field);
        for (const char* typed : {"", "x", "-1", "1000000", "12,3", "20,1", "715", "99", "300", "1e3",
                                  "\u2212"
                                  "5"}) {
            SCOPED_TRACE(std::string(o.readOut) + ": \"" + typed + '"');
            const TypedEntry::Entered e = TypedEntry::enter(at.window, o, typed);
            if (!e.closes) {
                // Has to be fatal, as the next lines dereference the message.
                ASSERT_TRUE(e.message);
                EXPECT_FALSE(e.message->said.shown.empty());
                EXPECT_FALSE(e.message->said.spoken.empty());
                EXPECT_TRUE(e.message->under.empty());
                EXPECT_TRUE(e.moves.empty());
            } else {
                EXPECT_FALSE(e.moves.empty());
                // A text that is taken may come without a message, as 99 does in the fan level's
                // entry, so only a message that exists is checked.
                if (e.message) {
                    EXPECT_EQ(e.message->under, o.readOut);
                }
            }
            // Holds for both outcomes: the focus named is the opening's `back`, whether the entry
            // closes or stays open.
            EXPECT_EQ(e.focus, o.back);
        }
    }
}

}  // namespace
