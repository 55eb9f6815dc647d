#pragma once

#include "OperatingPointWindow.h"

class QString;
class QWidget;
class TrackBar;

// What assistive technology learns of the window: the sliders' purpose and
// unit, and the read-outs and the chart in words, kept current as the sliders
// move. The window hands over its controls once, then what each operation says.
class WindowAccessibility final {
public:
    struct Controls {
        TrackBar* fanLevelSlider;  // TrackBar1
        TrackBar* pressureSlider;  // TrackBar2
        QWidget* fanLevelReadout;  // Label2
        QWidget* pressureReadout;  // Label4
        QWidget* flowReadout;      // Label9
        QWidget* chart;            // Image1
        QWidget* window;           // its labels by name
    };

    // Before any control exists: Qt caches a control's accessible interface
    // the first time it changes.
    static void installFactories();

    explicit WindowAccessibility(const Controls& controls);

    void describe();
    void update(const OperatingPointWindow::Spoken& spoken);

private:
    static void rename(QWidget* w, const QString& name);
    static void redescribe(QWidget* w, const QString& description);

    Controls c_;
};
