#pragma once

// Where the chart goes, in window pixels: the bounds of the picture control
// that reserves it. One pixel per m³/h rightwards, one per 2 Pa upwards.
struct ChartArea {
    int left, top, width, height;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};
