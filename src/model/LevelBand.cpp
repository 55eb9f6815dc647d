/*
 * Cuts levels 15..99 into bands ten wide: 47 gives 45 to 55.
 */
#include "LevelBand.h"

std::optional<LevelBand> LevelBand::of(int fanLevel) {
    if (fanLevel < 15 || fanLevel > 99) return std::nullopt;
    const int lower = fanLevel >= 85 ? 85 : 15 + (fanLevel - 15) / 10 * 10;
    return LevelBand{lower, lower + 10, lower >= 55};
}
