#include "CurveLookup.h"
#include "CurveTable.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

TEST(NumberText, IntegerTextIsPlainDigitsWithASign) {
    EXPECT_EQ(IntegerText(495), "495");
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-1932), "-1932");
    EXPECT_EQ(IntegerText(1234567), "1234567");
}

TEST(NumberText, RealTextHasAtMostFifteenDigitsAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* comma;
        const char* point;
    };
    const Case cases[] = {
        {100, "100", "100"},
        {99.5, "99,5", "99.5"},
        {-0.0, "0", "0"},
        {-15.5, "-15,5", "-15.5"},
        {494.7307692307692, "494,730769230769", "494.730769230769"},
        {2.0 / 3.0, "0,666666666666667", "0.666666666666667"},
        {0.1 + 0.2, "0,3", "0.3"},
        {731.5, "731,5", "731.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealText(c.value, ","), c.comma);
        EXPECT_EQ(RealText(c.value, "."), c.point);
    }
    // Tiny values take an exponent; whatever its form, it keeps 15 digits at most.
    EXPECT_EQ(RealText(1.25e-14, ","), "1,25e-14");
}

TEST(NumberText, IgnoresTheCLibraryLocale) {
    // The GUI toolkit sets the C locale from the environment; the texts must not follow it.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    EXPECT_EQ(RealText(99.5, "."), "99.5");
    EXPECT_EQ(RealText(1234.5, ","), "1234,5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace

namespace {

// What printf's %.15g gives, with the separator swapped in: a formatter of its
// own, not the call the code makes.
std::string reference(double v, std::string_view sep) {
    if (v == 0) return "0";
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.15g", v);
    const std::string_view s(buf, static_cast<std::size_t>(n));
    // Whatever the C library's locale, its separator is the one non-digit between digits.
    // (Built by appending: g++ 12's -Wrestrict misreads std::string::replace here at -O3.)
    const auto dot = s.find_first_of(".,");
    if (dot == std::string_view::npos) return std::string(s);
    return std::string(s.substr(0, dot)).append(sep).append(s.substr(dot + 1));
}

TEST(NumberText, RealTextAgreesWithFifteenDigitRoundingEverywhere) {
    std::vector<double> values;
    for (const auto& curve : CurveTable::curves())
        for (const auto& p : curve.points) values.insert(values.end(), {p.pressure, p.flow, -p.flow});
    for (int level = 15; level <= 95; level += 10)
        for (int p = 5; p <= 760; p += 5) values.push_back(evaluateCurve(CurveTable::curve(level), p).flow);
    for (const double v :
         {1e15, 1e14, 999999999999999.0, 123456789012345678.0, 1e-4, 1.5e-4, 1e-5, 0.000123456, 1e300,
          -1e-300, 5e-324, 0.1, 1.0 / 3, 2.5, 1e21, 0.5, 9.999999999999999e14})
        values.push_back(v);
    std::uint64_t bits = 0x9E3779B97F4A7C15u;  // a fixed pseudo-random walk over bit patterns
    for (int i = 0; i < 200000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(static_cast<double>(bits % 100000000) / 64.0);
    }
    for (const double v : values) {
        ASSERT_EQ(RealText(v, ","), reference(v, ",")) << v;
        ASSERT_EQ(RealText(v, "."), reference(v, ".")) << v;
    }
}

}  // namespace
