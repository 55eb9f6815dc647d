#pragma once

// A binary floating-point number with a 64-bit significand, the precision the
// flow figures are defined in. Every operation is carried out with integers and
// rounded once, to nearest with ties to even, so the results are the same on
// every platform and in every floating-point mode (x87 precision control,
// 53-bit default threads on Windows, a compiler whose extended type is a double,
// or WebAssembly, which has none).

#include <bit>
#include <cstdint>
#include <limits>

#if !defined(__SIZEOF_INT128__)
#error "Extended needs the compiler's unsigned __int128 (GCC or Clang on a 64-bit target or wasm32)"
#endif
#if !defined(__cpp_lib_bit_cast) && !defined(__has_builtin)
#error "Extended needs std::bit_cast or the compiler's __builtin_bit_cast"
#elif !defined(__cpp_lib_bit_cast) && !__has_builtin(__builtin_bit_cast)
#error "Extended needs std::bit_cast or the compiler's __builtin_bit_cast"
#endif
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "Extended converts from and to IEEE binary64 doubles");

class Extended {
public:
    // +0.
    constexpr Extended() = default;

    // Every double, exactly (subnormals, infinities, NaN and the sign of 0 included).
    constexpr Extended(double value) {  // NOLINT: implicit, it loses nothing
        const std::uint64_t bits = bitsOf(value);
        negative_ = (bits >> 63) != 0;
        const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (static_cast<unsigned>(biased - 1) < 0x7feu) [[likely]] {  // normal
            significand_ = (fraction | std::uint64_t{1} << 52) << 11;
            exponent_ = biased - 1023;
        } else if (biased == 0x7ff) {
            kind_ = fraction ? Kind::NaN : Kind::Infinite;
        } else if (fraction != 0) {  // subnormal
            const int shift = std::countl_zero(fraction);
            significand_ = fraction << shift;
            exponent_ = -1011 - shift;
        }
    }

    // A whole number, exactly.
    static constexpr Extended fromInteger(std::int64_t value) {
        if (value == 0) return {};
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                                 : static_cast<std::uint64_t>(value);
        return rounded(negative, magnitude, 0);
    }

    // (-1)^negative × significand × 2^(exponent − 63), exactly; any significand < 2^64.
    static constexpr Extended fromParts(bool negative, std::uint64_t significand, int exponent) {
        if (significand == 0) return signedZero(negative);
        return rounded(negative, significand, exponent - 63);
    }

    // Nearest double, ties to even; beyond the largest double it is infinite.
    constexpr explicit operator double() const {
        const std::uint64_t sign = std::uint64_t{negative_} << 63;
        if (kind_ == Kind::Finite && exponent_ >= -1022 && exponent_ < 1023 && significand_ != 0) [[likely]] {
            std::uint64_t kept = significand_ >> 11;
            kept += roundsUp(significand_ << 53, kept & 1);
            // The hidden bit carries into the exponent field, also on rounding up.
            return fromBits(sign | ((static_cast<std::uint64_t>(exponent_ + 1022) << 52) + kept));
        }
        if (kind_ == Kind::NaN) return fromBits(sign | 0x7ff8000000000000u);
        if (kind_ == Kind::Infinite || exponent_ > 1023) return fromBits(sign | 0x7ff0000000000000u);
        if (significand_ == 0) return fromBits(sign);
        // Below 2^-1022 the double's last place is fixed at 2^-1074.
        const int drop = exponent_ >= -1022 ? 11 : -1011 - exponent_;
        if (drop > 64) return fromBits(sign);
        std::uint64_t kept = drop == 64 ? 0 : significand_ >> drop;
        const std::uint64_t rest = drop == 64 ? significand_ : significand_ << (64 - drop);
        kept += roundsUp(rest, kept & 1);
        const std::uint64_t biased =
            exponent_ >= -1022 ? static_cast<std::uint64_t>(exponent_ + 1022) << 52 : 0;
        const std::uint64_t bits = biased + kept;
        if (bits >= 0x7ff0000000000000u) return fromBits(sign | 0x7ff0000000000000u);
        return fromBits(sign | bits);
    }

    // The nearest whole number, halves to the even one.
    constexpr Extended roundedToWhole() const {
        if (kind_ != Kind::Finite || significand_ == 0 || exponent_ >= 63) return *this;
        if (exponent_ < -1) return signedZero(negative_);
        std::uint64_t whole;
        if (exponent_ == -1) {
            whole = significand_ > std::uint64_t{1} << 63 ? 1 : 0;
        } else {
            const int fractionBits = 63 - exponent_;
            whole = significand_ >> fractionBits;
            whole += roundsUp(significand_ << (64 - fractionBits), whole & 1);
        }
        if (whole == 0) return signedZero(negative_);
        return rounded(negative_, whole, 0);
    }

    friend constexpr Extended operator-(Extended x) {
        x.negative_ = !x.negative_;
        return x;
    }

    friend constexpr Extended operator+(const Extended& x, const Extended& y) {
        return sum(x, y, y.negative_);
    }
    friend constexpr Extended operator-(const Extended& x, const Extended& y) {
        return sum(x, y, !y.negative_);
    }

    friend constexpr Extended operator*(const Extended& x, const Extended& y) {
        const bool negative = x.negative_ != y.negative_;
        if (x.kind_ != Kind::Finite || y.kind_ != Kind::Finite) [[unlikely]] {
            if (x.kind_ == Kind::NaN || y.kind_ == Kind::NaN) return special(Kind::NaN, negative);
            const bool zeroFactor = (x.kind_ == Kind::Finite && x.significand_ == 0) ||
                                    (y.kind_ == Kind::Finite && y.significand_ == 0);
            return special(zeroFactor ? Kind::NaN : Kind::Infinite, negative);
        }
        const Wide product = Wide{x.significand_} * y.significand_;
        if (product == 0) return signedZero(negative);
        // Two normalised significands give a product with its top bit at 127 or 126.
        const auto top = static_cast<int>(product >> 127);
        return roundedNormalised(negative, product << (1 - top), x.exponent_ + y.exponent_ + top);
    }

    friend constexpr Extended operator/(const Extended& x, const Extended& y) {
        const bool negative = x.negative_ != y.negative_;
        const bool xZero = x.kind_ == Kind::Finite && x.significand_ == 0;
        const bool yZero = y.kind_ == Kind::Finite && y.significand_ == 0;
        if (x.kind_ == Kind::NaN || y.kind_ == Kind::NaN || (xZero && yZero) ||
            (x.kind_ == Kind::Infinite && y.kind_ == Kind::Infinite))
            return special(Kind::NaN, negative);
        if (x.kind_ == Kind::Infinite || yZero) return special(Kind::Infinite, negative);
        if (xZero || y.kind_ == Kind::Infinite) return signedZero(negative);

        const Wide numerator = Wide{x.significand_} << 64;
        const Wide quotient = numerator / y.significand_;
        const auto remainder = static_cast<std::uint64_t>(numerator % y.significand_);
        // Two more bits that tell whether the remainder is nothing, under, at or over half the divisor.
        const std::uint64_t tail = y.significand_ - remainder;
        const unsigned below = remainder == 0 ? 0 : remainder < tail ? 1 : remainder == tail ? 2 : 3;
        return rounded(negative, quotient << 2 | below, x.exponent_ - y.exponent_ - 66);
    }

    constexpr bool isNaN() const { return kind_ == Kind::NaN; }
    constexpr bool isInfinite() const { return kind_ == Kind::Infinite; }
    constexpr bool isNegative() const { return negative_; }
    // For finite values: (-1)^negative × significand × 2^(exponent − 63), the
    // significand's top bit set unless the value is 0.
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr int exponent() const { return exponent_; }

private:
    __extension__ typedef unsigned __int128 Wide;
    enum class Kind : std::uint8_t { Finite, Infinite, NaN };

    static constexpr std::uint64_t bitsOf(double d) {
#if defined(__cpp_lib_bit_cast)
        return std::bit_cast<std::uint64_t>(d);
#else
        return __builtin_bit_cast(std::uint64_t, d);
#endif
    }
    static constexpr double fromBits(std::uint64_t bits) {
#if defined(__cpp_lib_bit_cast)
        return std::bit_cast<double>(bits);
#else
        return __builtin_bit_cast(double, bits);
#endif
    }

    static constexpr Extended special(Kind kind, bool negative) {
        Extended e;
        e.kind_ = kind;
        e.negative_ = negative;
        return e;
    }
    static constexpr Extended signedZero(bool negative) {
        return special(Kind::Finite, negative);
    }

    // 1 when the part cut off (`rest`, its top bit worth half a last place)
    // lifts `kept` to the next value: over half, or exactly half and kept odd.
    // Computed without branches: `rest` is as good as random.
    static constexpr std::uint64_t roundsUp(std::uint64_t rest, std::uint64_t kept) {
        constexpr std::uint64_t half = std::uint64_t{1} << 63;
        return std::uint64_t{rest > half} | (std::uint64_t{rest == half} & kept);
    }

    // (-1)^negative × n × 2^(exponent − 127) rounded to 64 bits; n's top bit is set.
    static constexpr Extended roundedNormalised(bool negative, Wide n, int exponent) {
        Extended e;
        e.negative_ = negative;
        e.exponent_ = exponent;
        e.significand_ = static_cast<std::uint64_t>(n >> 64);
        e.significand_ += roundsUp(static_cast<std::uint64_t>(n), e.significand_ & 1);
        if (e.significand_ == 0) [[unlikely]] {  // carried out of all ones
            e.significand_ = std::uint64_t{1} << 63;
            ++e.exponent_;
        }
        return e;
    }

    // (-1)^negative × n × 2^scale rounded to 64 bits; n is not 0.
    static constexpr Extended rounded(bool negative, Wide n, int scale) {
        const auto high = static_cast<std::uint64_t>(n >> 64);
        const int leadingZeros =
            high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(n));
        return roundedNormalised(negative, n << leadingZeros, scale + 127 - leadingZeros);
    }

    // x + y with y's sign given, as for x − y.
    static constexpr Extended sum(const Extended& x, const Extended& y, bool yNegative) {
        if (x.kind_ != Kind::Finite || y.kind_ != Kind::Finite || x.significand_ == 0 || y.significand_ == 0)
            [[unlikely]]
            return sumOfSpecials(x, y, yNegative);

        // The larger magnitude first, chosen without branches.
        const bool swap =
            x.exponent_ < y.exponent_ || (x.exponent_ == y.exponent_ && x.significand_ < y.significand_);
        const std::uint64_t bigSignificand = swap ? y.significand_ : x.significand_;
        const std::uint64_t smallSignificand = swap ? x.significand_ : y.significand_;
        const int bigExponent = swap ? y.exponent_ : x.exponent_;
        const int shift = bigExponent - (swap ? x.exponent_ : y.exponent_);
        const bool negative = swap ? yNegative : x.negative_;
        const bool subtract = x.negative_ != yNegative;

        // One bit of headroom for a carry, 63 below for the alignment; what
        // is shifted out further survives as a sticky lowest bit.
        const Wide a = Wide{bigSignificand} << 63;
        Wide b = Wide{smallSignificand} << 63;
        if (shift < 64) [[likely]] {
            b >>= shift;  // nothing is lost
        } else if (shift < 127) {
            const bool lost = (b & ((Wide{1} << shift) - 1)) != 0;
            b = b >> shift | Wide{lost};
        } else {
            b = 1;
        }
        if (!subtract) {
            // The sum's top bit is at 126, or at 127 after a carry.
            const Wide n = a + b;
            const auto carry = static_cast<int>(n >> 127);
            return roundedNormalised(negative, n << (1 - carry), bigExponent + carry);
        }
        const Wide n = a - b;
        if (n == 0) [[unlikely]]
            return {};  // x − x is +0
        return rounded(negative, n, bigExponent - 126);
    }

    static constexpr Extended sumOfSpecials(const Extended& x, const Extended& y, bool yNegative) {
        if (x.kind_ == Kind::NaN || y.kind_ == Kind::NaN) return special(Kind::NaN, false);
        if (x.kind_ == Kind::Infinite || y.kind_ == Kind::Infinite) {
            if (x.kind_ == Kind::Infinite && y.kind_ == Kind::Infinite && x.negative_ != yNegative)
                return special(Kind::NaN, false);
            return x.kind_ == Kind::Infinite ? x : special(Kind::Infinite, yNegative);
        }
        if (y.significand_ == 0) return x.significand_ == 0 ? signedZero(x.negative_ && yNegative) : x;
        Extended r = y;
        r.negative_ = yNegative;
        return r;
    }

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    Kind kind_ = Kind::Finite;
};
