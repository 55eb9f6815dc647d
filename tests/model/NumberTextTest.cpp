#include "NumberText.h"

#include <gtest/gtest.h>

#include <clocale>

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
