#pragma once

#include "Canvas.h"
#include "ChartScale.h"
#include "EntryTexts.h"
#include "LabelTexts.h"
#include "MainWindowState.h"
#include "RasterCanvas.h"
#include "WindowLayout.h"
#include "WindowRect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The main window's behaviour, whatever shows it: it holds the window's state,
// the sliders' positions, the labels' texts and the chart's pixels, and offers
// what the window does as plain operations. Each yields a View with all that a
// front-end shows or speaks afterwards; the Qt window and the web page put it
// on screen and do nothing else. The View stays valid until the next operation.
class OperatingPointWindow {
public:
    // What the front-end decides.
    struct Front {
        RasterCanvas::PixelOrder pixelOrder = RasterCanvas::PixelOrder::Rgb32;
        CanvasColor background{};      // the window's colour around the chart area
        std::string decimalSeparator;  // in the texts of fractions: the user's locale
        double deviceRatio = 1;        // device pixels per window pixel
        // The width a label's text takes on screen, in window pixels. Without
        // it the View leaves the captions' places to the front-end.
        std::function<int(std::string_view labelName, std::string_view text)> textWidth;
    };

    struct Slider {
        std::string_view name;
        int position;
        int value;              // what the position stands for: the slider's level, the pressure
        std::string valueText;  // the value with its unit in words, "99 Prozent"
    };

    // What a screen reader hears of the read-outs and the chart.
    struct Spoken {
        std::string fanLevelReadout, pressureReadout, flowReadout;
        std::string chart;  // the chart's text alternative
    };

    struct View {
        LabelTexts labels;  // every label's text, and which of them the operation changed
        Slider fanLevel{WindowLayout::trackBar1.name, 0, 0, {}};  // TrackBar1
        Slider pressure{WindowLayout::trackBar2.name, 0, 0, {}};  // TrackBar2
        Spoken spoken;
        WindowRect dirty;  // what the operation redrew of the chart's pixels, in window pixels
        std::optional<int> flowCaptionLeft;  // the flow caption's left edge, given Front::textWidth
    };

    // The chart's pixels cover the area and the marker's reach around it.
    static constexpr WindowRect chartRegion = WindowLayout::image1.grownBy(ChartScale::markerReach);
    // The flow caption's left edge, given the flow read-out's right edge (one past its last pixel).
    static int flowCaptionLeft(int readoutRight);

    explicit OperatingPointWindow(Front front);
    // Draws the chart on `canvas` in place of its own pixels: for a test that records the drawing.
    OperatingPointWindow(Front front, Canvas& canvas);
    OperatingPointWindow(const OperatingPointWindow&) = delete;
    OperatingPointWindow& operator=(const OperatingPointWindow&) = delete;

    // The window's creation (FormCreate): the start state, its read-outs and the first chart.
    // Every other operation but the density's starts the window first where it has not
    // started yet; the density only sets how the first chart will be drawn.
    const View& start();
    // A slider moved to a position, held to its range: the pressure slider's
    // change (TrackBar2Change) and the fan-level slider's (TrackBar1Change).
    const View& movePressure(int position);
    const View& moveFanLevel(int position);
    // The chart drawn anew at a density, once the window has started.
    const View& setDeviceRatio(double ratio);
    // The calculation at the state's level and pressure (Button2Click).
    const View& calculate();
    // The first three points of the top curve into the hidden Label1 (Button1Click).
    const View& listTopCurveStart();

    // What a target flow typed for the flow read-out comes to at the sliders'
    // operating point: where both sliders are to move, as keys move them, and
    // the note saying it is a prediction; or no positions and why. Nothing moves.
    struct Proposal {
        std::optional<int> fanLevelPosition, pressurePosition;
        EntryTexts::Said note;
    };
    Proposal propose(std::string_view typedTarget) const;

    const View& view() const { return view_; }
    const MainWindowState& state() const { return state_; }
    const RasterCanvas& chart() const { return pixels_; }

private:
    const View& moveSlider(int& sliderPosition, int position, const SliderScale& scale,
                           void (OperatingPointWindow::*changed)());
    void pressureSliderChanged();
    void fanLevelSliderChanged();
    void begin();
    bool startedNow();
    void resetPixels();
    void describeSlidersAndSpeech();
    const View& done(WindowRect dirty);

    Front front_;
    MainWindowState state_;
    RasterCanvas pixels_;
    Canvas& canvas_;
    int fanLevelPosition_ = WindowLayout::trackBar1.scale.designPosition;
    int pressurePosition_ = WindowLayout::trackBar2.scale.designPosition;
    bool started_ = false;
    View view_;
};
