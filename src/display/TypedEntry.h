#pragma once

#include "EntryTexts.h"
#include "OperatingPointWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The typed entries over the read-outs, as every front-end runs them: what an
// entry opens holding, and what Enter in it comes to, as steps. The window and
// the page carry the steps out in their order and decide nothing themselves.
//
// A slider's entry takes a value for it (Enter on the slider, or a double click
// or tap on its read-out); the target flow's entry, over the flow read-out,
// takes a flow (its key on either slider, or a click or tap on the read-out).
// Escape, or the focus leaving, closes an entry with nothing changed; Escape
// gives the focus back to `Opening::back`. A message shown after an entry has
// closed goes with the next slider move, or as an entry opens.
namespace TypedEntry {

// The entries, by the read-out each lies over; the first two are the sliders'.
enum class Field { FanLevel, Pressure, TargetFlow };

struct Opening {
    Field field;
    // The slider the focus goes back to: the entry's own; for the flow's, the one it came from.
    Field back;
    std::string text;          // what it opens holding, all selected
    std::string_view name;     // what a screen reader calls it
    std::string allowed;       // what it takes, in words: heard, never shown
    std::string_view readOut;  // the read-out it lies over
};

// A slider to a position, as a key press moves it.
struct Move {
    Field slider;
    int position;
    bool operator==(const Move&) const = default;
};

struct Message {
    EntryTexts::Said said;       // shown, and heard in words
    std::string_view under;      // the read-out it goes under; empty: under the open entry
    bool wide = false;           // a target flow's: it may take the screen's width, clear of the read-outs
    std::optional<int> lastsMs;  // none: until a slider moves or an entry opens
};

// What Enter comes to, step by step.
struct Entered {
    // Stays open: its text selected again, `message` beside it and heard on it,
    // nothing moved. Closes: the focus to the slider `focus`, the `moves` in
    // their order, then `message`, heard on that slider before the flow the
    // moves lead to.
    bool closes = false;
    Field focus = Field::FanLevel;
    std::vector<Move> moves;
    std::optional<Message> message;
};

// The read-out the entry lies over.
std::string_view readOut(Field field);

// The entry of `field` opened at the window's state; `from`, for the flow's
// entry, the slider it was opened from (none: a click on its read-out).
Opening open(const OperatingPointWindow& window, Field field, std::optional<Field> from = std::nullopt);

// Enter on the entry `opened` holding `typed` (UTF-8), at the window's state. Nothing moves here.
Entered enter(const OperatingPointWindow& window, const Opening& opened, std::string_view typed);

}  // namespace TypedEntry
