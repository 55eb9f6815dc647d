#pragma once

// What the harnesses draw from libFuzzer's bytes beyond its own kinds.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>

namespace fuzz {

// Any double at all, NaNs and infinities among them, or one around what screens have: mostly
// small ones, as at the highest density every redraw fills 14 million pixels.
inline double anyDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        case 1:
            return in.ConsumeIntegralInRange<int>(-1, 10);  // whole densities, and past both ends
        default:
            return in.ConsumeFloatingPointInRange(-0.5, 2.5);
    }
}

}  // namespace fuzz
