#pragma once

#include <limits>

// The flow figures are exact to the last digit only in a type with a 64-bit
// significand; g++ on x86-64 gives that as long double (x87 extended).
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the flow arithmetic needs a long double with a 64-bit significand "
              "(g++ on x86-64); another type would give other numbers");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");
