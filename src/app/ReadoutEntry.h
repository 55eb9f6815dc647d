#pragma once

#include "TypedEntry.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string_view>

class OperatingPointWindow;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TrackBar;

// The entries for typed values over the read-outs, in the window: a double
// click on a slider's read-out, or Enter on the slider, opens its entry; a
// double click on the flow read-out, or the target key on either slider, the
// target flow's. What an entry holds and what Enter comes to are TypedEntry's;
// this carries its steps out with the window's controls. Escape, or the focus
// leaving, closes it with nothing changed. Closed, it shows nothing.
class ReadoutEntry final : public QObject {
public:
    struct Controls {
        TrackBar* fanLevel;
        TrackBar* pressure;
        QLabel* fanLevelReadout;
        QLabel* pressureReadout;
        QLabel* flowReadout;
    };

    // `designPixels` turns a design length into window pixels at the window's scale.
    ReadoutEntry(QWidget* window, const OperatingPointWindow& controller, const Controls& controls,
                 std::function<int(int)> designPixels);

    // `from`: for the target flow's entry, the slider it is opened from.
    void open(TypedEntry::Field field, std::optional<TypedEntry::Field> from = std::nullopt);
    bool isOpen() const { return opened_.has_value(); }

    QLineEdit* edit() const { return edit_; }
    // The message beside the open entry, or the note under a read-out after it closed.
    QLabel* message() const { return message_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void close(bool focusBack);
    void say(const TypedEntry::Message& message);
    TrackBar* slider(TypedEntry::Field field) const;
    QLabel* readOut(std::string_view name) const;

    QWidget* window_;
    const OperatingPointWindow& controller_;
    Controls controls_;
    std::function<int(int)> designPixels_;
    QLineEdit* edit_;
    QLabel* message_;
    QTimer* noteTimer_;
    std::optional<TypedEntry::Opening> opened_;
};
