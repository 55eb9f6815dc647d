#pragma once

#include "Canvas.h"

#include <QColor>

// The design's colours as Qt's, and back.
inline QColor toQColor(CanvasColor c) {
    return {c.red, c.green, c.blue};
}

inline CanvasColor toCanvasColor(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
