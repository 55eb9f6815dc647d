#pragma once

#include <QString>

#include <string_view>

// The design's and the spoken texts are UTF-8; Qt wants them as QString.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
