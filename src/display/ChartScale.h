#pragma once

#include "Canvas.h"
#include "ChartArea.h"

// How the chart maps flow and pressure into its area, what it sweeps and how
// big its marker is: the one owner of these numbers. Flow runs rightwards from
// the area's left edge, pressure upwards from its bottom edge.
struct ChartScale {
    static constexpr int flowPerPixel = 1;     // m³/h
    static constexpr int pascalsPerPixel = 2;  // Pa
    static constexpr int sweepFirst = 10;      // Pa; the characteristic starts here...
    static constexpr int sweepLast = 750;      // ...and is traced up to here
    static constexpr int sweepStep = 10;       // Pa
    static constexpr int markerPenWidth = 10;  // the operating point's dot
    static constexpr int markerStroke = 1;     // the dot is a stroke one pixel right and down from the point
    // How far the dot can reach past the area when the point lies on its edge.
    static constexpr int markerReach = Canvas::penReach(markerPenWidth) + markerStroke;
    static constexpr int sweepPoints = (sweepLast - sweepFirst) / sweepStep + 1;
    // A redraw calculates once before the sweep (its start), along it and at the chosen pressure.
    static constexpr int calculationsPerRedraw = 1 + sweepPoints + 1;

    static constexpr int x(const ChartArea& area, int flow) { return area.left + flow / flowPerPixel; }
    // Whole pressures; a fraction of a pixel is cut off (105 Pa is 52 pixels up).
    static constexpr int y(const ChartArea& area, int pressure) {
        return area.bottom() - pressure / pascalsPerPixel;
    }
};
