#include "OperatingPointDisplay.h"

#include "ChartScale.h"
#include "FlowCalculation.h"
#include "SliderMapping.h"
#include "TextBuilder.h"
#include "WindowLayout.h"

void applyPressureSlider(MainWindowState& state, OperatingPointView& view) {
    state.Pressure = pressureFromPosition(view.pressurePosition());
    view.labels().setLabelText(
        WindowLayout::pressureReadout,
        TextBuilder().real(state.Pressure, view.decimalSeparator()).text(pressureScale.unit).view());
    applyFanLevelSlider(state, view);
}

void applyFanLevelSlider(MainWindowState& state, OperatingPointView& view) {
    const auto sep = view.decimalSeparator();
    auto& labels = view.labels();
    auto& canvas = view.canvas();
    // The sweep's calculations would write the same labels as the final one
    // at the chosen pressure, which overwrites each of them before anything
    // can be seen; so the sweep changes the state only.
    const auto calculate = [&] { calculateFlow(state); };

    const std::int32_t kept = wholePressure(state.Pressure);
    state.FanLevel = fanLevelFromPosition(view.fanLevelPosition());
    // The slider's level, even where the calculation lowers it to 95.
    labels.setLabelText(WindowLayout::fanLevelReadout,
                        TextBuilder().integer(state.FanLevel).text(fanLevelScale.unit).view());

    // The pen colour is left alone: every complete redraw ends with black.
    canvas.pen.Width = 1;
    canvas.pen.Style = PenStyle::Solid;
    canvas.brush.Color = clSilver;

    using Scale = ChartScale;
    state.Pressure = Scale::sweepFirst;
    calculate();
    const ChartArea area = view.chartArea();
    canvas.Rectangle(area.left, area.top, area.right(), area.bottom());  // wipes the previous chart
    canvas.MoveTo(Scale::x(area, state.Flow), Scale::y(area, Scale::sweepFirst));
    for (int pressure = Scale::sweepFirst; pressure <= Scale::sweepLast; pressure += Scale::sweepStep) {
        state.Pressure = pressure;
        calculate();
        if (state.Flow > 0) canvas.LineTo(Scale::x(area, state.Flow), Scale::y(area, pressure));
    }

    state.Pressure = kept;
    computeFlow(state, labels, sep);  // leaves Flow and its read-out at the operating point
    if (state.Flow <= 0) return;

    const int x = Scale::x(area, state.Flow), y = Scale::y(area, kept);
    canvas.MoveTo(area.left, y);
    canvas.LineTo(x, y);
    canvas.LineTo(x, area.bottom());

    // A short wide stroke: with round ends it shows as a dot on the point.
    canvas.pen.Width = Scale::markerPenWidth;
    canvas.pen.Color = clLime;
    canvas.MoveTo(x, y);
    canvas.LineTo(x + Scale::markerStroke, y + Scale::markerStroke);

    canvas.pen.Width = 1;
    canvas.pen.Color = clBlack;
}
