#pragma once

// One measured point of a fan characteristic.
struct CurvePoint {
    double pressure;  // Pa, external static pressure
    double flow;      // m³/h at that pressure
};
