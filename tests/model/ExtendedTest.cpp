/*
 * Checks Extended against known results, then against the processor's own long double where the
 * platform has a 64-bit significand. The first tests use static assertions and small tables. The
 * later ones draw operands from Operands, which starts from a fixed seed, and shape them into
 * pairs that are hard to round. compareOverPairs passes each pair to both calculations, converting
 * with toLongDouble and fromLongDouble, and same decides whether the results agree. The comparison
 * holds only while the x87 unit works at 64-bit precision and rounds to nearest.
 */
#include "Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Worked out by the compiler: the type is usable in constant expressions.
static_assert(static_cast<double>(Extended(0.5) + 0.25) == 0.75);
// One third is binary 1.0101... times 2^-2. The bits beyond the 64th begin 1010, more than half a
// last place, so the final hex digit goes up from A to B.
static_assert((Extended(1.0) / 3).significand() == 0xAAAAAAAAAAAAAAABu &&
              (Extended(1.0) / 3).exponent() == -2);
static_assert(static_cast<double>(Extended::fromInteger(-7) / 2) == -3.5);
// 2.5 lies halfway between 2 and 3 and goes to the even one.
static_assert(static_cast<double>((Extended(2.5)).roundedToWhole()) == 2.0);

TEST(Extended, ConvertsEveryKindOfDoubleBothWays) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -2.5,
                             0.1,
                             731.5,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min() * 12345,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        // The bytes are compared because == takes -0.0 and 0.0 as equal and would miss a lost
        // sign.
        const double back = static_cast<double>(Extended(v));
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
    // NaN stands apart from the table because its payload bits need not survive the trip; only
    // being NaN is required.
    EXPECT_TRUE(std::isnan(static_cast<double>(Extended(std::numeric_limits<double>::quiet_NaN()))));
}

TEST(Extended, FollowsIeeeRulesForZerosInfinitiesAndNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE((Extended(inf) - inf).isNaN());
    EXPECT_TRUE((Extended(inf) * 0.0).isNaN());
    EXPECT_TRUE((Extended(0.0) / 0.0).isNaN());
    EXPECT_TRUE((Extended(inf) / inf).isNaN());
    EXPECT_TRUE((Extended(1.0) / 0.0).isInfinite());
    EXPECT_TRUE((Extended(-1.0) / 0.0).isNegative());
    EXPECT_EQ(static_cast<double>(Extended(1.0) / inf), 0.0);
    // When rounding to nearest, a zero sum is negative only if both terms are negative zeros.
    // Mixed zeros and x - x give +0, as the next two lines check.
    EXPECT_TRUE(std::signbit(static_cast<double>(Extended(-0.0) + -0.0)));
    EXPECT_FALSE(std::signbit(static_cast<double>(Extended(-0.0) + 0.0)));
    EXPECT_FALSE(std::signbit(static_cast<double>(Extended(1.5) - 1.5)));
    // -0.25 rounds to zero but keeps its sign, so the result is -0.
    EXPECT_TRUE(std::signbit(static_cast<double>(Extended(-0.25).roundedToWhole())));
}

TEST(Extended, RoundsToWholeNumbersHalvesToEven) {
    // Values such as 0.49999 and 0.50001 show that only exact halves go to the even neighbour.
    // 4503599627370497 is 2^52 + 1, an odd whole number that must come back unchanged.
    const struct {
        double value, whole;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {-2.5, -2},
                 {233.5, 234},
                 {470.5, 470},
                 {0.49999, 0},
                 {0.50001, 1},
                 {-71.5, -72},
                 {-72.5, -72},
                 {4503599627370497.0, 4503599627370497.0},
                 {1e300, 1e300},
                 {0.75, 1},
                 {-0.75, -1.0},
                 {3.0, 3.0}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<double>(Extended(c.value).roundedToWhole()), c.whole) << c.value;
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64 && !defined(_WIN32)
// On x86-64 Linux long double is the x87 format with the same 64-bit
// significand, rounding to nearest: every operation must give its bits.

using u64 = std::uint64_t;
// The leading bit of a normalised significand. Setting it in a random word gives a significand
// that uses all 64 bits.
constexpr u64 top = u64{1} << 63;

std::string describe(const Extended& e) {
    if (e.isNaN()) return "NaN";
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s%s0x%016llx*2^(%d-63)", e.isNegative() ? "-" : "+",
                  e.isInfinite() ? "inf " : "", static_cast<unsigned long long>(e.significand()),
                  e.exponent());
    return buf;
}

// Any two NaNs match, and zeros match whatever their exponents, but +0 and -0 differ because the
// sign is compared first.
bool same(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return a.isNaN() && b.isNaN();
    return a.isNegative() == b.isNegative() && a.isInfinite() == b.isInfinite() &&
           a.significand() == b.significand() && (a.significand() == 0 || a.exponent() == b.exponent());
}

// Builds the x87 layout by hand: eight bytes of significand with its leading bit stored, then two
// bytes holding the sign and an exponent biased by 16383. For 1.0 these are 0x8000000000000000 and
// 0x3fff. Exponents of finite nonzero values must stay within -16382..16383 to fit the field.
long double toLongDouble(const Extended& e) {
    u64 mantissa = e.significand();
    std::uint16_t signExponent = e.isNegative() ? 0x8000 : 0;
    if (e.isNaN()) {
        mantissa = 0xC000000000000000u;
        signExponent |= 0x7fff;
    } else if (e.isInfinite()) {
        mantissa = top;
        signExponent |= 0x7fff;
    } else if (mantissa != 0) {
        // Zero skips this branch and keeps an exponent field of 0, since the x87 unit does not
        // accept a zero significand with an ordinary exponent as zero.
        signExponent = static_cast<std::uint16_t>(signExponent | (e.exponent() + 16383));
    }
    // Cleared first, because the format fills ten bytes and the rest of a long double is padding.
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double ld;
    std::memcpy(&ld, bytes, sizeof ld);
    return ld;
}

Extended fromLongDouble(long double ld) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &ld, sizeof ld);
    u64 mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const bool negative = (signExponent & 0x8000) != 0;
    const int biased = signExponent & 0x7fff;
    const double inf = std::numeric_limits<double>::infinity();
    // The shift drops the stored leading bit. What remains is the fraction: nonzero means NaN,
    // zero means infinity.
    if (biased == 0x7fff) return mantissa << 1 ? Extended(std::nan("")) : Extended(negative ? -inf : inf);
    // An exponent field of 0 marks zeros and subnormals, which share the scale 2^-16382 with field
    // 1, so the bias is not simply subtracted.
    return Extended::fromParts(negative, mantissa, biased == 0 ? -16382 : biased - 16383);
}

// Operands of every sort the hard cases need, from one seeded generator.
class Operands {
public:
    Extended random(int minExponent, int maxExponent) {
        return Extended::fromParts(coin(), rng_() | top, between(minExponent, maxExponent));
    }
    // A significand with `bits` significant bits, the lowest of them set.
    u64 withBits(int bits) {
        // All 64 bits are a case of their own because shifting a 64-bit word by 64 is undefined.
        const u64 body = bits >= 64 ? rng_() : rng_() & ((u64{1} << bits) - 1);
        // Setting the first and last of the bits fixes the width exactly, then the shift moves the
        // first to bit 63. For bits = 3 the body becomes 5 or 7, giving 0xA000000000000000 or
        // 0xE000000000000000. The argument must be within 1..64.
        return (body | u64{1} | (u64{1} << (bits - 1))) << (64 - bits);
    }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin() { return (rng_() & 1) != 0; }
    u64 next() { return rng_(); }

private:
    // The fixed seed makes each new Operands start the same sequence, so a failing pair turns up
    // again when the same build is rerun.
    std::mt19937_64 rng_{20261215};
};

struct Pair {
    Extended x, y;
};

// Pairs for addition and subtraction: ties, carries, cancellation and long alignment shifts.
std::vector<Pair> sumOperands() {
    Operands g;
    std::vector<Pair> pairs;
    for (int i = 0; i < 60000; ++i) {
        const int e = g.between(-300, 300);
        // y lies shift places below x. Shifts of 0 to 3 favour carries and cancellation, 60 to 70
        // put y around the last place of x, and up to 140 push it well past the significand.
        const int shift = i % 4 == 0 ? g.between(0, 3) : i % 4 == 1 ? g.between(60, 70) : g.between(0, 140);
        // Few set bits in y put the sum on or next to a tie after the shift.
        const u64 ySig = i % 3 == 0 ? g.withBits(g.between(1, 64)) : g.next() | top;
        // Every fifth x is at most 3 below the largest significand, so adding a y of the same sign
        // readily carries out of bit 63 and raises the exponent.
        const u64 xSig =
            i % 5 == 0 ? ~u64{0} - static_cast<u64>(g.between(0, 3)) : g.next() | top;  // carries
        pairs.push_back(
            {Extended::fromParts(g.coin(), xSig, e), Extended::fromParts(g.coin(), ySig, e - shift)});
        // Cancellation: y a few last places from x, or twice x's neighbour one binade down.
        const u64 near = xSig - static_cast<u64>(g.between(0, 5));
        // The significands differ by 0 to 5, so nearly all leading bits cancel. A difference of 5
        // has to move up 61 places to be normalised, and a difference of 0 must give +0.
        pairs.push_back({Extended::fromParts(false, xSig, e), Extended::fromParts(true, near, e)});
        // With i & 3 equal to 0 the exact sum is 2^(e-64), which comes from the lowest bit of y.
        // Aligning y one place down without keeping the bit shifted out would lose it.
        pairs.push_back({Extended::fromParts(false, top, e),
                         Extended::fromParts(true, ~u64{0} - static_cast<u64>(i & 3), e - 1)});
        pairs.push_back({g.random(-4000, 4000), g.random(-4000, 4000)});
    }
    // These shifts sit around one and two 64-bit words, where alignment code changes its path,
    // with 200 and 5000 far beyond.
    for (const int shift : {63, 64, 65, 126, 127, 128, 129, 200, 5000})
        for (const u64 ySig : {top, top | 1, ~u64{0}}) {
            // At shift 64 a y of top is exactly half a last place of x. This x has an even
            // significand and stays, while the top | 1 below is odd and rounds up to top | 2. The
            // other two y values lie just above the tie.
            pairs.push_back(
                {Extended::fromParts(false, top | 2, 0), Extended::fromParts(false, ySig, -shift)});
            pairs.push_back({Extended::fromParts(false, top, 0), Extended::fromParts(true, ySig, -shift)});
            pairs.push_back(
                {Extended::fromParts(false, top | 1, 0), Extended::fromParts(false, ySig, -shift)});
        }
    return pairs;
}

// Pairs for multiplication: significands whose product has 64 to 66 bits hit the ties exactly.
std::vector<Pair> productOperands() {
    Operands g;
    std::vector<Pair> pairs;
    for (int i = 0; i < 60000; ++i) {
        const int a = g.between(1, 64);
        // An odd a-bit number times an odd b-bit number has a + b - 1 or a + b bits and is odd
        // itself. A 65-bit product therefore loses a single set bit, which is an exact tie. The
        // clamp keeps b within the 1..64 that withBits needs.
        const int b = std::max(1, std::min(64, g.between(64, 66) - a + 1));
        pairs.push_back({Extended::fromParts(g.coin(), g.withBits(a), g.between(-300, 300)),
                         Extended::fromParts(g.coin(), g.withBits(b), g.between(-300, 300))});
        pairs.push_back({g.random(-4000, 4000), g.random(-4000, 4000)});
        pairs.push_back({Extended::fromParts(false, ~u64{0} - static_cast<u64>(i & 7), 0), g.random(-5, 5)});
    }
    return pairs;
}

// Pairs for division, among them quotients within a hair of a midpoint
// between two neighbouring results: y ≡ t / N (mod 2^64) for a midpoint
// N = 2q + 1 and a small t makes y × N / 2^64 a whole number x, so that
// x / y = N / 2^64 − t / (y × 2^64).
std::vector<Pair> quotientOperands() {
    Operands g;
    std::vector<Pair> pairs;
    __extension__ typedef unsigned __int128 Wide;
    while (pairs.size() < 40000) {
        // Doubling a 64-bit q and adding 1 gives a 65-bit N, one bit too long for a significand
        // and so midway between q and q + 1. It is also odd, without which it would have no
        // inverse modulo 2^64.
        const Wide n = (Wide{g.next() | top} << 1) | 1;
        const u64 n0 = static_cast<u64>(n);
        // An odd number is its own inverse modulo 8, so the start has 3 correct bits. The steps
        // give 6, 12, 24, 48 and 96, passing 64 on the fifth.
        u64 inverse = n0;  // Newton's iteration doubles the correct low bits each step
        for (int k = 0; k < 6; ++k) inverse *= 2 - n0 * inverse;
        const auto t = static_cast<std::int64_t>(g.between(-3, 3));
        const u64 y = static_cast<u64>(t) * inverse;
        // t = 0 would give y = 0, a zero divisor. Keeping y below 2^63 keeps y times the 65-bit N
        // within 128 bits.
        if (t == 0 || y == 0 || y >= top) continue;
        const Wide product = Wide{y} * n - static_cast<Wide>(t);
        // The low 64 bits of the product are zero because y × N leaves t modulo 2^64, so this
        // shift drops nothing.
        const auto x = static_cast<u64>(product >> 64);
        const int e = g.between(-300, 300);
        pairs.push_back(
            {Extended::fromParts(g.coin(), x, e), Extended::fromParts(g.coin(), y, e - g.between(-2, 2))});
    }
    for (int i = 0; i < 40000; ++i) {
        pairs.push_back({g.random(-4000, 4000), g.random(-4000, 4000)});
        pairs.push_back({Extended::fromParts(false, g.withBits(g.between(1, 64)), 0),
                         Extended::fromParts(false, g.withBits(g.between(1, 64)), 0)});
    }
    return pairs;
}

// Appends all 64 ordered pairs of the eight values, so each one appears on both sides of the
// operation.
std::vector<Pair> withSpecialValues(std::vector<Pair> pairs) {
    const double inf = std::numeric_limits<double>::infinity();
    const Extended specials[] = {0.0,          -0.0, inf,  -inf,
                                 std::nan(""), 1.0,  -3.0, Extended::fromParts(true, ~u64{0}, 7)};
    for (const auto& a : specials)
        for (const auto& b : specials) pairs.push_back({a, b});
    return pairs;
}

// Runs both calculations on each pair and counts every mismatch, but describes only the first ten.
// The count rises only when same fails, because && skips it otherwise.
template <typename Ours, typename X87>
void compareOverPairs(const std::vector<Pair>& pairs, Ours ours, X87 x87) {
    int failures = 0;
    for (const auto& [x, y] : pairs) {
        const Extended expected = fromLongDouble(x87(toLongDouble(x), toLongDouble(y)));
        const Extended got = ours(x, y);
        if (!same(got, expected) && ++failures <= 10)
            ADD_FAILURE() << describe(x) << " with " << describe(y) << ": " << describe(got) << " instead of "
                          << describe(expected);
    }
    EXPECT_EQ(failures, 0) << "of " << pairs.size();
}

TEST(ExtendedAgainstX87, Adds) {
    compareOverPairs(
        withSpecialValues(sumOperands()), [](Extended a, Extended b) { return a + b; },
        [](long double a, long double b) { return a + b; });
}

// The sum operands serve here too, with the roles of the signs exchanged: pairs of opposite sign
// now add their magnitudes, and pairs of equal sign cancel.
TEST(ExtendedAgainstX87, Subtracts) {
    compareOverPairs(
        withSpecialValues(sumOperands()), [](Extended a, Extended b) { return a - b; },
        [](long double a, long double b) { return a - b; });
}

TEST(ExtendedAgainstX87, Multiplies) {
    compareOverPairs(
        withSpecialValues(productOperands()), [](Extended a, Extended b) { return a * b; },
        [](long double a, long double b) { return a * b; });
}

TEST(ExtendedAgainstX87, Divides) {
    compareOverPairs(
        withSpecialValues(quotientOperands()), [](Extended a, Extended b) { return a / b; },
        [](long double a, long double b) { return a / b; });
}

TEST(ExtendedAgainstX87, RoundsToDoubleNormalSubnormalAndBeyond) {
    Operands g;
    std::vector<Extended> values;
    for (int i = 0; i < 100000; ++i) {
        // Around double's ties (the 11 bits cut off exactly half, or one either side) and at its ends.
        const u64 tie = (g.next() | top) & ~u64{0x7ff};
        // 0x400 is half of the 11 bits a double cannot hold, and 0x3ff and 0x401 lie on either
        // side of it.
        const u64 sig = tie | (0x400 + static_cast<u64>(g.between(-1, 1)));
        // The first range runs from normal doubles through subnormals, where more than 11 bits are
        // cut, down to zero. The second crosses the largest exponent, 1023, into infinity.
        const int e = i % 3 == 0   ? g.between(-1100, -1015)
                      : i % 3 == 1 ? g.between(1020, 1025)
                                   : g.between(-60, 60);
        values.push_back(Extended::fromParts(g.coin(), i % 2 ? sig : g.next() | top, e));
    }
    int failures = 0;
    for (const auto& v : values) {
        const double ours = static_cast<double>(v), x87 = static_cast<double>(toLongDouble(v));
        if (std::memcmp(&ours, &x87, sizeof ours) != 0 && ++failures <= 10)
            ADD_FAILURE() << describe(v) << ": " << ours << " instead of " << x87;
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, ConvertsEveryDoubleExactly) {
    Operands g;
    int failures = 0;
    for (int i = 0; i < 100000; ++i) {
        u64 bits = g.next();
        // Clears the eleven exponent bits and keeps the sign and fraction. The other patterns are
        // left whole and may be infinities or NaN.
        if (i % 4 == 0) bits &= 0x800fffffffffffffu;  // subnormals
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!same(Extended(d), fromLongDouble(static_cast<long double>(d))) && ++failures <= 10)
            ADD_FAILURE() << std::hexfloat << d;
    }
    EXPECT_EQ(failures, 0);
}

TEST(ExtendedAgainstX87, RoundsToWholeNumbersAsRintl) {
    Operands g;
    int failures = 0;
    for (int i = 0; i < 100000; ++i) {
        const int e = g.between(-3, 66);
        // Every other value sits exactly on a half.
        u64 sig = g.next() | top;
        // The low 63 - e bits are the fraction; they are cleared and the highest of them, worth
        // one half, is set. For e = 1 that is bit 61. Outside 0..62 one of the shift counts would
        // be negative or reach 64.
        if (i % 2 && e >= 0 && e < 63) sig = (sig & ~((u64{1} << (63 - e)) - 1)) | (u64{1} << (62 - e));
        const Extended v = Extended::fromParts(g.coin(), sig, e);
        if (!same(v.roundedToWhole(), fromLongDouble(std::rintl(toLongDouble(v)))) && ++failures <= 10)
            ADD_FAILURE() << describe(v);
    }
    EXPECT_EQ(failures, 0);
}
#endif

}  // namespace
