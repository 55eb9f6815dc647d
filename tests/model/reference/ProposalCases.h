#pragma once

#include "../ReachableInputs.h"

#include <array>

// The grid of the proposals' reference table: a target flow at every level,
// at pressures across the pressure slider.
namespace ProposalCases {

inline constexpr std::array<int, 7> pressures{20, 60, 100, 200, 350, 500, 715};
inline constexpr std::array<int, 5> targets{1, 150, 300, 450, 541};

}  // namespace ProposalCases
