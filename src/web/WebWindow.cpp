/*
 * Drives the page's chart and read-outs from two slider positions. A move clamps and stores the
 * position, then the change handler wipes the margin round the chart and passes the state and this
 * window's view interface to the shared slider function. FormCreate has to run before a density
 * change redraws anything.
 */
#include "WebWindow.h"

#include "ChartScale.h"
#include "OperatingPointDisplay.h"
#include "PageLook.h"
#include "WindowLayout.h"

#include <algorithm>

WebWindow::WebWindow()
    : trackBar1Position_(WindowLayout::trackBar1.scale.designPosition),
      trackBar2Position_(WindowLayout::trackBar2.scale.designPosition) {
    resetCanvas();
}

ChartArea WebWindow::chartArea() const {
    return WindowLayout::image1;
}

// The chart's buffer covers the area and the marker's reach round it.
void WebWindow::resetCanvas() {
    canvas_.reset(WindowLayout::image1.grownBy(ChartScale::markerReach), ratio_, PageLook::buttonFace,
                  RasterCanvas::PixelOrder::Rgba8888);
}

void WebWindow::FormCreate() {
    created_ = true;
    state_.FanLevel = WindowLayout::trackBar1.scale.designValue();
    state_.Pressure = WindowLayout::trackBar2.scale.designValue();
    const ChartArea area = chartArea();
    canvas_.Rectangle(area.left, area.top, area.right(),
                      area.bottom());  // the initial black pen, white brush
    TrackBar2Change();
}

void WebWindow::TrackBar2Change() {
    // A marker near the edge reaches past the chart area, and a redraw inside the area would leave
    // that part behind.
    canvas_.clearAround(chartArea());
    applyPressureSlider(state_, *this);
}

void WebWindow::TrackBar1Change() {
    canvas_.clearAround(chartArea());
    applyFanLevelSlider(state_, *this);
}

void WebWindow::moveFanLevelSlider(int position) {
    const auto& scale = WindowLayout::trackBar1.scale;
    // A position outside the range lands on the nearest end.
    trackBar1Position_ = std::clamp(position, scale.minimum, scale.maximum);
    TrackBar1Change();
}

void WebWindow::movePressureSlider(int position) {
    const auto& scale = WindowLayout::trackBar2.scale;
    trackBar2Position_ = std::clamp(position, scale.minimum, scale.maximum);
    TrackBar2Change();
}

void WebWindow::setDeviceRatio(double ratio) {
    // Stored first, since resetCanvas() reads ratio_.
    ratio_ = ratio;
    resetCanvas();
    if (created_) TrackBar1Change();  // before the start there is nothing to draw yet
}
