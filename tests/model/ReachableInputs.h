#pragma once

#include <array>

// Every input the program can give the calculation: levels 15..99 from the
// level slider, and the pressures of the pressure slider (20..715 Pa in 5 Pa
// steps) together with the chart's sweep (10..750 Pa in 10 Pa steps).
namespace ReachableInputs {

constexpr int firstLevel = 15;
constexpr int lastLevel = 99;
constexpr int levelCount = lastLevel - firstLevel + 1;

// Ascending, each pressure once.
constexpr std::array<int, 145> pressures = [] {
    std::array<int, 145> p{};
    std::size_t n = 0;
    for (int x = 10; x <= 750; x += 5)
        if ((x >= 20 && x <= 715) || x % 10 == 0) p[n++] = x;
    return p;
}();
static_assert(pressures.front() == 10 && pressures.back() == 750 && pressures[144] == 750);

constexpr int inputCount = levelCount * static_cast<int>(pressures.size());
static_assert(inputCount == 12325);

}  // namespace ReachableInputs
