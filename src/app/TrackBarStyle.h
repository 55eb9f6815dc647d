#pragma once

#include "WindowLayout.h"

#include <QProxyStyle>

// The track bar's look: a plain sunken groove with no fill (there is no
// selection range), the ticks and thumb of the platform's style with the
// design's thumb length, and a dotted focus rectangle round the focused slider with
// its thumb outlined, so the focused one stands out.
class TrackBarStyle final : public QProxyStyle {
public:
    static constexpr int thumbLength = WindowLayout::trackBarThumbLength;

    // The thumb's length with the window's design at a scale.
    void setScale(double scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    int thumbLength_ = thumbLength;
};
