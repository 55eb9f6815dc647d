#pragma once

#include "MainWindowState.h"
#include "OperatingPointView.h"
#include "RasterCanvas.h"
#include "WebLabels.h"

// The main window as the page has it: the same state and the same slider
// handlers as the desktop window, the chart drawn into a pixel buffer in the
// byte order of a browser's ImageData, which the page puts on screen.
class WebWindow final : private OperatingPointView {
public:
    WebWindow();

    // The window's start: state and read-outs set, the chart drawn.
    void FormCreate();
    void TrackBar2Change();
    void TrackBar1Change();

    // A slider moved to a position (held to its range), and its change handler runs.
    void moveFanLevelSlider(int position);
    void movePressureSlider(int position);

    // The chart drawn anew at another density: device pixels per window pixel.
    void setDeviceRatio(double ratio);

    const MainWindowState& state() const { return state_; }
    const WebLabels& shownLabels() const { return labels_; }
    const RasterCanvas& chart() const { return canvas_; }
    int fanLevelSliderPosition() const { return trackBar1Position_; }
    int pressureSliderPosition() const { return trackBar2Position_; }

private:
    // OperatingPointView
    int fanLevelPosition() const override { return trackBar1Position_; }
    int pressurePosition() const override { return trackBar2Position_; }
    ChartArea chartArea() const override;
    Canvas& canvas() override { return canvas_; }
    LabelWriter& labels() override { return labels_; }
    std::string_view decimalSeparator() const override { return ","; }  // the page is German

    void resetCanvas();

    MainWindowState state_;
    RasterCanvas canvas_;
    WebLabels labels_;
    double ratio_ = 1;
    bool created_ = false;
    int trackBar1Position_;
    int trackBar2Position_;
};
