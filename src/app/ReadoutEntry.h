#pragma once

#include <QObject>
#include <QString>

#include <functional>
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

    void attach(const Slider& slider);
    void open(TrackBar* bar);
    bool isOpen() const { return open_ != nullptr; }

    QLineEdit* edit() const { return edit_; }
    // The message beside the open entry, or the note of a rounded value after it closed.
    QLabel* message() const { return message_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void close(bool focusSlider);
    void say(const QString& text, const QWidget* beside);

    QWidget* window_;
    std::function<int(int)> designPixels_;
    QLineEdit* edit_;
    QLabel* message_;
    QTimer* noteTimer_;
    std::vector<Slider> sliders_;
    const Slider* open_ = nullptr;
};
