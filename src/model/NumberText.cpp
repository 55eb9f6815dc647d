/*
 * Both functions format in a temporary TextBuilder and copy its view before the buffer goes.
 */
#include "NumberText.h"

#include "TextBuilder.h"

std::string IntegerText(std::int64_t value) {
    return std::string(TextBuilder().integer(value).view());
}

std::string RealText(double value, std::string_view decimalSeparator) {
    return std::string(TextBuilder().real(value, decimalSeparator).view());
}
