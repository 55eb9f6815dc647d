/*
 * Appends pieces of text to one fixed buffer; numbers are first formatted in a local array and
 * then go through text(), so the cut at the capacity is made in one place.
 */
#include "TextBuilder.h"

#include <algorithm>
#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <clocale>
#include <cstdio>
#endif

TextBuilder& TextBuilder::text(std::string_view s) {
    // len_ never exceeds capacity, so the subtraction cannot wrap; a full buffer takes nothing
    // more.
    const std::size_t n = std::min(s.size(), capacity - len_);
    std::copy_n(s.data(), n, buf_ + len_);
    len_ += n;
    return *this;
}

TextBuilder& TextBuilder::integer(std::int64_t value) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    return text({digits, static_cast<std::size_t>(r.ptr - digits)});
}

TextBuilder& TextBuilder::real(double value, std::string_view decimalSeparator) {
    // Negative zero compares equal to 0 and is replaced by positive zero.
    if (value == 0) value = 0;  // no "-0"
    char digits[32];
#if defined(__cpp_lib_to_chars)
    const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    const std::string_view all{digits, static_cast<std::size_t>(r.ptr - digits)};
    const std::string_view point = ".";
#else
    // Without a floating-point std::to_chars (Emscripten's libc++): printf's
    // %.15g gives the same digits, with the C library's separator in the middle.
    const int n = std::snprintf(digits, sizeof digits, "%.15g", value);
    const std::string_view all{digits, n > 0 ? static_cast<std::size_t>(n) : 0};
    const std::string_view point = std::localeconv()->decimal_point;
#endif
    // Whole numbers have no point and go out unchanged; 233.5 with "," becomes "233,5".
    const auto dot = all.find(point);
    if (dot == std::string_view::npos) return text(all);
    return text(all.substr(0, dot)).text(decimalSeparator).text(all.substr(dot + point.size()));
}
