#pragma once

#include "SliderScale.h"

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

    // The text a user typed (UTF-8) for the slider of `scale`: a whole number
    // or a decimal with a comma or a point, blanks or a pasted line break
    // around it, the slider's unit after it with or without a blank ("135",
    // "135 Pa", "62%", "62,4", "135\n").
    // A value between two steps goes to the nearest, halves to the higher one.
    // Read digit by digit, exactly, whatever its length and the user's locale.
    static ValueEntry read(std::string_view typed, const SliderScale& scale);
};
