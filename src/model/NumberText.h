#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole number as plain digits, "-" in front when negative, no grouping.
std::string IntegerText(std::int64_t value);

// A double with at most 15 significant digits, no trailing zeros and no
// separator when whole. The separator is the caller's (from the user's
// locale); the C library's global locale is never consulted.
std::string RealText(double value, std::string_view decimalSeparator);
