#pragma once

#include "OperatingPointWindow.h"
#include "SliderScale.h"

// The window's controller, started, with its sliders moved to a fan level (%)
// and a pressure (Pa).
struct ControllerAt {
    OperatingPointWindow window{{RasterCanvas::PixelOrder::Rgb32, clWhite, ",", 1, {}}};
    ControllerAt(int level, int pressure) {
        window.start();
        window.moveFanLevel(fanLevelScale.positionOf(level));
        window.movePressure(pressureScale.positionOf(pressure));
    }
};
