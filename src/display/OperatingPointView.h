#pragma once

#include "Canvas.h"
#include "ChartArea.h"
#include "LabelWriter.h"

#include <string_view>

// What the slider handling needs of the window: the sliders' positions, the
// chart's bounds (read afresh each time), its canvas and its labels.
class OperatingPointView {
public:
    virtual int fanLevelPosition() const = 0;  // TrackBar1
    virtual int pressurePosition() const = 0;  // TrackBar2
    virtual ChartArea chartArea() const = 0;   // Image1's bounds
    virtual Canvas& canvas() = 0;
    virtual LabelWriter& labels() = 0;
    virtual std::string_view decimalSeparator() const = 0;

protected:
    ~OperatingPointView() = default;
};
