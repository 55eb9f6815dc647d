#include "OperatingPointWindow.h"

#include "CaptionPlacement.h"
#include "CurveTable.h"
#include "FlowCalculation.h"
#include "FlowProposal.h"
#include "SliderMapping.h"
#include "SpokenTexts.h"
#include "TextBuilder.h"
#include "ValueEntry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// One point of the characteristic: the calculation at a pressure of the
// sweep. The calculation reads the pressure from the state, so the state
// holds the sweep's pressure until the chosen one is put back.
std::int32_t flowDuringTheSweep(MainWindowState& state, int pressure) {
    state.Pressure = pressure;
    calculateFlow(state);  // its texts would be overwritten at the chosen pressure before anyone saw them
    return state.Flow;
}

OperatingPointWindow::Slider slider(const WindowLayout::TrackBarDesign& design, int position, int value) {
    return {design.name, position, value, SpokenTexts::withUnit(value, design.scale.unit)};
}

}  // namespace

int OperatingPointWindow::flowCaptionLeft(int readoutRight) {
    return captionLeft(readoutRight, WindowLayout::label(WindowLayout::flowCaption).rect.left);
}

OperatingPointWindow::OperatingPointWindow(Front front) : OperatingPointWindow(std::move(front), pixels_) {}

OperatingPointWindow::OperatingPointWindow(Front front, Canvas& canvas)
    : front_(std::move(front)), canvas_(canvas) {
    resetPixels();
    describeSlidersAndSpeech();
}

void OperatingPointWindow::resetPixels() {
    pixels_.reset(chartRegion, front_.deviceRatio, front_.background, front_.pixelOrder);
}

const OperatingPointWindow::View& OperatingPointWindow::start() {
    view_.labels.settle();
    begin();
    return done(chartRegion);
}

// The start state, its read-outs and the first chart, at the sliders' positions as they stand.
void OperatingPointWindow::begin() {
    started_ = true;
    state_.FanLevel = WindowLayout::trackBar1.scale.designValue();
    state_.Pressure = WindowLayout::trackBar2.scale.designValue();
    const ChartArea area = WindowLayout::image1;
    canvas_.Rectangle(area.left, area.top, area.right(),
                      area.bottom());  // the initial black pen, white brush
    pixels_.clearAround(area);
    pressureSliderChanged();
}

// An operation on the state before the start begins with the start, its texts among the
// operation's changes: a front-end may pass on a slider's move before the window's creation, and
// that move must neither be lost nor be worked out on a state the start has not yet set.
bool OperatingPointWindow::startedNow() {
    if (started_) return false;
    begin();
    return true;
}

const OperatingPointWindow::View& OperatingPointWindow::movePressure(int position) {
    return moveSlider(pressurePosition_, position, WindowLayout::trackBar2.scale,
                      &OperatingPointWindow::pressureSliderChanged);
}

const OperatingPointWindow::View& OperatingPointWindow::moveFanLevel(int position) {
    return moveSlider(fanLevelPosition_, position, WindowLayout::trackBar1.scale,
                      &OperatingPointWindow::fanLevelSliderChanged);
}

// The one place a position is held to its slider's range.
const OperatingPointWindow::View& OperatingPointWindow::moveSlider(int& sliderPosition, int position,
                                                                   const SliderScale& scale,
                                                                   void (OperatingPointWindow::*changed)()) {
    view_.labels.settle();
    sliderPosition = std::clamp(position, scale.minimum, scale.maximum);
    if (startedNow()) return done(chartRegion);  // the start has drawn at the new position
    pixels_.clearAround(WindowLayout::image1);
    (this->*changed)();
    return done(chartRegion);
}

const OperatingPointWindow::View& OperatingPointWindow::setDeviceRatio(double ratio) {
    view_.labels.settle();
    front_.deviceRatio = ratio;
    resetPixels();
    if (started_) fanLevelSliderChanged();  // before the start there is nothing to draw yet
    return done(chartRegion);
}

const OperatingPointWindow::View& OperatingPointWindow::calculate() {
    view_.labels.settle();
    const bool drawn = startedNow();
    computeFlow(state_, view_.labels, front_.decimalSeparator);
    return done(drawn ? chartRegion : WindowRect{});
}

const OperatingPointWindow::View& OperatingPointWindow::listTopCurveStart() {
    view_.labels.settle();
    const bool drawn = startedNow();
    TextBuilder text;
    bool first = true;
    for (const auto& point : CurveTable::curve(CurveTable::topLevel).points.first(3)) {
        for (const double v : {point.pressure, point.flow}) {
            if (!first) text.text(" ");
            text.real(v, front_.decimalSeparator);
            first = false;
        }
    }
    view_.labels.setLabelText("Label1", text.view());
    return done(drawn ? chartRegion : WindowRect{});
}

OperatingPointWindow::Proposal OperatingPointWindow::propose(std::string_view typedTarget) const {
    const TargetFlowEntry entry = TargetFlowEntry::read(typedTarget);
    if (!entry.target) return {std::nullopt, std::nullopt, entry.message};
    // The measurement as the sliders stand, the flow the calculation's own.
    const auto measured = FlowProposal::measure(fanLevelFromPosition(fanLevelPosition_),
                                                wholePressure(pressureFromPosition(pressurePosition_)));
    const auto r = FlowProposal::propose(measured, *entry.target);
    switch (r.outcome) {
        case FlowProposal::Outcome::NoOperatingPoint:
            return {std::nullopt, std::nullopt, EntryTexts::noOperatingPoint()};
        case FlowProposal::Outcome::Unreachable:
            return {std::nullopt, std::nullopt, EntryTexts::unreachable(r.point)};
        case FlowProposal::Outcome::Proposed:
            break;
    }
    return {WindowLayout::trackBar1.scale.positionOf(r.point.level),
            WindowLayout::trackBar2.scale.nearestPosition(r.point.pressure),
            EntryTexts::proposal(entry.number, r.point)};
}

// The pressure slider: take its pressure, show it, then all the fan-level slider does.
void OperatingPointWindow::pressureSliderChanged() {
    state_.Pressure = pressureFromPosition(pressurePosition_);
    view_.labels.setLabelText(
        WindowLayout::pressureReadout,
        TextBuilder().real(state_.Pressure, front_.decimalSeparator).text(pressureScale.unit).view());
    fanLevelSliderChanged();
}

// The fan-level slider: take its level, show it, and draw that level's
// characteristic over the sweep, the flow at the chosen pressure and its point.
void OperatingPointWindow::fanLevelSliderChanged() {
    using Scale = ChartScale;
    const ChartArea area = WindowLayout::image1;

    const std::int32_t chosenPressure = wholePressure(state_.Pressure);
    state_.FanLevel = fanLevelFromPosition(fanLevelPosition_);
    // The slider's level, even where the calculation lowers it to 95.
    view_.labels.setLabelText(WindowLayout::fanLevelReadout,
                              TextBuilder().integer(state_.FanLevel).text(fanLevelScale.unit).view());

    // The pen colour is left alone: every complete redraw ends with black.
    canvas_.pen.Width = 1;
    canvas_.pen.Style = PenStyle::Solid;
    canvas_.brush.Color = clSilver;

    const std::int32_t firstFlow = flowDuringTheSweep(state_, Scale::sweepFirst);
    canvas_.Rectangle(area.left, area.top, area.right(), area.bottom());  // wipes the previous chart
    canvas_.MoveTo(Scale::x(area, firstFlow), Scale::y(area, Scale::sweepFirst));
    for (int pressure = Scale::sweepFirst; pressure <= Scale::sweepLast; pressure += Scale::sweepStep) {
        const std::int32_t flow = flowDuringTheSweep(state_, pressure);
        if (flow > 0) canvas_.LineTo(Scale::x(area, flow), Scale::y(area, pressure));
    }

    // The chosen pressure again: Flow and its read-out at the operating point.
    state_.Pressure = chosenPressure;
    computeFlow(state_, view_.labels, front_.decimalSeparator);
    if (state_.Flow <= 0) return;

    const int x = Scale::x(area, state_.Flow), y = Scale::y(area, chosenPressure);
    canvas_.MoveTo(area.left, y);
    canvas_.LineTo(x, y);
    canvas_.LineTo(x, area.bottom());

    // A short wide stroke: with round ends it shows as a dot on the point.
    canvas_.pen.Width = Scale::markerPenWidth;
    canvas_.pen.Color = clLime;
    canvas_.MoveTo(x, y);
    canvas_.LineTo(x + Scale::markerStroke, y + Scale::markerStroke);

    canvas_.pen.Width = 1;
    canvas_.pen.Color = clBlack;
}

// The sliders and the spoken texts, from the positions and the state as an operation left them.
void OperatingPointWindow::describeSlidersAndSpeech() {
    const std::int32_t level = fanLevelFromPosition(fanLevelPosition_);
    const std::int32_t pressure = wholePressure(pressureFromPosition(pressurePosition_));
    const std::int32_t flow = state_.Flow;
    view_.fanLevel = slider(WindowLayout::trackBar1, fanLevelPosition_, level);
    view_.pressure = slider(WindowLayout::trackBar2, pressurePosition_, pressure);
    view_.spoken = {SpokenTexts::fanLevelReadout(level), SpokenTexts::pressureReadout(pressure),
                    SpokenTexts::flowReadout(flow, level, pressure), SpokenTexts::chart(level, flow, pressure)};
}

const OperatingPointWindow::View& OperatingPointWindow::done(WindowRect dirty) {
    describeSlidersAndSpeech();
    view_.dirty = dirty;
    if (front_.textWidth) {
        const auto name = WindowLayout::flowReadout;
        // Whatever width a front-end measures, the right edge is held to the coordinates.
        const long long right = static_cast<long long>(WindowLayout::label(name).rect.left) +
                                front_.textWidth(name, view_.labels.text(name));
        view_.flowCaptionLeft = flowCaptionLeft(static_cast<int>(
            std::clamp<long long>(right, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    return view_;
}
