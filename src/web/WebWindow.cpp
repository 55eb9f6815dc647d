#include "WebWindow.h"

#include "OperatingPointDisplay.h"

#include <algorithm>

WebWindow::WebWindow()
    : trackBar1Position_(Design::trackBar1.position), trackBar2Position_(Design::trackBar2.position) {
    resetCanvas();
}

ChartArea WebWindow::chartArea() const {
    const auto& r = Design::image1;
    return {r.left, r.top, r.width, r.height};
}

void WebWindow::resetCanvas() {
    const auto& r = Design::image1;
    const int reach = Design::markerReach;
    canvas_.reset({r.left - reach, r.top - reach, r.width + 2 * reach, r.height + 2 * reach}, ratio_,
                  Design::windowColour);
}

void WebWindow::FormCreate() {
    state_.FanLevel = 99;
    state_.Pressure = 100;
    const ChartArea area = chartArea();
    canvas_.Rectangle(area.left, area.top, area.right(), area.bottom());  // the initial black pen, white brush
    TrackBar2Change();
}

void WebWindow::TrackBar2Change() {
    resetCanvas();  // nothing of an earlier marker stays outside the area
    applyPressureSlider(state_, *this);
}

void WebWindow::TrackBar1Change() {
    resetCanvas();
    applyFanLevelSlider(state_, *this);
}

void WebWindow::moveFanLevelSlider(int position) {
    trackBar1Position_ = std::clamp(position, Design::trackBar1.minimum, Design::trackBar1.maximum);
    TrackBar1Change();
}

void WebWindow::movePressureSlider(int position) {
    trackBar2Position_ = std::clamp(position, Design::trackBar2.minimum, Design::trackBar2.maximum);
    TrackBar2Change();
}

void WebWindow::setDeviceRatio(double ratio) {
    ratio_ = ratio;
    TrackBar1Change();
}
