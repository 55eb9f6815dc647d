#pragma once

#include <optional>

// The two neighbouring curves that enclose a fan level.
struct LevelBand {
    int lowerLevel;
    int upperLevel;
    bool writesDiagnostics;  // the hidden curve labels are filled from 55 % up

    // Levels 15..99; the top band runs from 85 to 99 because 95 % is the top of the data.
    static constexpr std::optional<LevelBand> of(int fanLevel) {
        if (fanLevel < 15 || fanLevel > 99) return std::nullopt;
        const int lower = fanLevel >= 85 ? 85 : 15 + (fanLevel - 15) / 10 * 10;
        return LevelBand{lower, lower + 10, lower >= 55};
    }
};
