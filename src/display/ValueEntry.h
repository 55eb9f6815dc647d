#pragma once

#include "EntryTexts.h"
#include "SliderScale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a value a user typed for a slider comes to: the position it stands
// for, or none and why. Both front-ends read their entries through here.
struct ValueEntry {
    std::optional<int> position;  // none: the slider stays where it is
    int value = 0;                // what the position stands for
    bool rounded = false;         // the typed value lay between two steps
    std::string message;          // German; empty for a value on a step
    std::string spokenMessage;    // the same for the ear, the unit in words

    // The text a user typed (UTF-8) for the slider of `scale`: a whole number
    // or a decimal with a comma or a point, blanks or a pasted line break
    // around it, the slider's unit after it with or without a blank ("135",
    // "135 Pa", "62%", "62,4", "135\n").
    // A value between two steps goes to the nearest, halves to the higher one.
    // Read digit by digit, exactly, whatever its length and the user's locale.
    static ValueEntry read(std::string_view typed, const SliderScale& scale);
};

// What a target flow typed for the proposal comes to: the least whole flow
// that meets it, or none and why.
struct TargetFlowEntry {
    std::optional<std::int64_t> target;  // none: nothing is proposed, nothing moves
    std::string number;                  // the number as typed, a comma as separator ("180,5")
    EntryTexts::Said message;            // why it is refused; empty where it is not

    // The same rules as for a slider's value: a whole or decimal number with a
    // comma or a point, blanks around it, "m3/h" or "m³/h" after it or not.
    // It must lie above 0; a fraction asks for the next whole number.
    static TargetFlowEntry read(std::string_view typed);
    // What the entry opens holding: the flow as its read-out shows it ("290m3/h"), without the unit.
    static std::string_view startText(std::string_view readout);
};
