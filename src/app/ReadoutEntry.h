#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TrackBar;
struct SliderScale;

// An entry for a typed value over a slider's read-out. A double click on the
// read-out, or Enter on the slider, opens it holding the slider's value,
// selected. Enter moves the slider there as a key press does; Escape, or the
// focus leaving, closes it with nothing changed. A text that stands for no
// position keeps it open, selected again, with the message beside it. The
// focus goes back to the slider, and a rounded value is said beside the
// read-out for a while. Closed, it shows nothing.
//
// Over the flow read-out the same entry takes a target flow: a double click
// there, or the target key on either slider, opens it holding the flow.
// Enter moves both sliders to the proposal as key presses do, and its note
// stays under the flow read-out, spoken on the focused slider, until a slider
// moves or an entry opens; a refused target keeps the entry open and says why.
class ReadoutEntry final : public QObject {
public:
    struct Slider {
        TrackBar* bar;
        QLabel* readout;
        const SliderScale* scale;
        QString entryName;  // what a screen reader calls the entry
    };

    // `designPixels` turns a design length into window pixels at the window's scale.
    ReadoutEntry(QWidget* window, std::function<int(int)> designPixels);

    // What a typed target comes to: both sliders' positions, or none, and the note.
    struct Proposal {
        std::optional<int> fanLevelPosition, pressurePosition;
        QString note, spokenNote;
    };
    struct Target {
        QLabel* readout;
        TrackBar* fanLevel;
        TrackBar* pressure;
        QString entryName;
        std::function<Proposal(const QString& typed)> propose;
    };

    void attach(const Slider& slider);
    void attachTarget(const Target& target);
    void open(TrackBar* bar);
    // The target flow's entry; the focus goes back to `from`, or to the fan-level slider.
    void openTarget(TrackBar* from);
    bool isOpen() const { return open_ != nullptr || targetFrom_ != nullptr; }

    QLineEdit* edit() const { return edit_; }
    // The message beside the open entry, or the note of a rounded value after it closed.
    QLabel* message() const { return message_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void enterTarget();
    void showOver(const QLabel* readout, const QString& name, const QString& text);
    void close(bool focusSlider);
    void say(const QString& text, const QWidget* beside, bool wide = false);

    QWidget* window_;
    std::function<int(int)> designPixels_;
    QLineEdit* edit_;
    QLabel* message_;
    QTimer* noteTimer_;
    std::vector<Slider> sliders_;
    const Slider* open_ = nullptr;
    std::optional<Target> target_;
    TrackBar* targetFrom_ = nullptr;  // the target flow's entry is open, the focus to go back there
};
