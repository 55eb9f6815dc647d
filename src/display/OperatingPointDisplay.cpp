#include "OperatingPointDisplay.h"

#include "FlowCalculation.h"
#include "SliderMapping.h"
#include "TextBuilder.h"

void applyPressureSlider(MainWindowState& state, OperatingPointView& view) {
    state.Pressure = pressureFromPosition(view.pressurePosition());
    view.labels().setLabelText("Label4",
                               TextBuilder().real(state.Pressure, view.decimalSeparator()).text("Pa").view());
    applyFanLevelSlider(state, view);
}

void applyFanLevelSlider(MainWindowState& state, OperatingPointView& view) {
    const auto sep = view.decimalSeparator();
    auto& labels = view.labels();
    auto& canvas = view.canvas();
    // The sweep's calculations would write the same labels as the final one
    // at the chosen pressure, which overwrites each of them before anything
    // can be seen; so the sweep changes the state only, and no texts are
    // formatted 76 times in vain.
    const auto calculate = [&] { calculateFlow(state); };

    const std::int32_t kept = wholePressure(state.Pressure);
    state.FanLevel = fanLevelFromPosition(view.fanLevelPosition());
    // The slider's level, even where the calculation lowers it to 95.
    labels.setLabelText("Label2", TextBuilder().integer(state.FanLevel).text("%").view());

    // The pen colour is left alone: every complete redraw ends with black.
    canvas.pen.Width = 1;
    canvas.pen.Style = PenStyle::Solid;
    canvas.brush.Color = clSilver;

    state.Pressure = 10;
    calculate();
    const ChartArea area = view.chartArea();
    const int bottom = area.bottom();
    canvas.Rectangle(area.left, area.top, area.right(), bottom);  // wipes the previous chart
    canvas.MoveTo(area.left + state.Flow, bottom - 5);
    for (int i = 1; i <= 75; ++i) {
        state.Pressure = 10 * i;
        calculate();
        if (state.Flow > 0) canvas.LineTo(area.left + state.Flow, bottom - 5 * i);
    }

    state.Pressure = kept;
    computeFlow(state, labels, sep);  // leaves Flow and its read-out at the operating point
    if (state.Flow <= 0) return;

    const int h = kept / 2;
    const int x = area.left + state.Flow;
    canvas.MoveTo(area.left, bottom - h);
    canvas.LineTo(x, bottom - h);
    canvas.LineTo(x, bottom);

    // A short wide stroke: with round ends it shows as a dot on the point.
    canvas.pen.Width = 10;
    canvas.pen.Color = clLime;
    canvas.MoveTo(x, bottom - h);
    canvas.LineTo(x + 1, bottom - h + 1);

    canvas.pen.Width = 1;
    canvas.pen.Color = clBlack;
}
