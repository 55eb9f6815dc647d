#include "TextBuilder.h"

#include <algorithm>
#include <charconv>

TextBuilder& TextBuilder::text(std::string_view s) {
    const std::size_t n = std::min(s.size(), capacity - len_);
    std::copy_n(s.data(), n, buf_ + len_);
    len_ += n;
    return *this;
}

TextBuilder& TextBuilder::integer(std::int64_t value) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    return text({digits, r.ptr});
}

TextBuilder& TextBuilder::real(double value, std::string_view decimalSeparator) {
    if (value == 0) value = 0;  // no "-0"
    char digits[32];
    const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    const std::string_view all{digits, r.ptr};
    const auto dot = all.find('.');
    if (dot == std::string_view::npos) return text(all);
    return text(all.substr(0, dot)).text(decimalSeparator).text(all.substr(dot + 1));
}
