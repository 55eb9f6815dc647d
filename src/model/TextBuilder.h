#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Builds one label text on the stack: the texts are made on every slider
// event and should not allocate.
class TextBuilder {
public:
    TextBuilder& text(std::string_view s);
    TextBuilder& integer(std::int64_t value);
    TextBuilder& real(double value, std::string_view decimalSeparator);

    std::string_view view() const { return {buf_, len_}; }

private:
    // Far more than the longest label ("… upper  m3/h … lower  m3/h"); anything
    // beyond is cut off rather than written past the end.
    static constexpr std::size_t capacity = 256;
    char buf_[capacity];
    std::size_t len_ = 0;
};
