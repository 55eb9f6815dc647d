#pragma once

#include <QSlider>

#include <functional>

class TrackBarStyle;
struct SliderScale;

// A vertical slider with its minimum at the top, a tick on the right at every
// position, one position per arrow key and two per page key; Left moves as Up,
// Right as Down. OnChange fires on every change of position and once more when
// a drag, click or key press ends, as the change handlers expect.
class TrackBar final : public QSlider {
public:
    explicit TrackBar(QWidget* parent);

    std::function<void()> OnChange;

    // To that position with the changes a key press makes, as assistive technology sets it.
    void moveAsByKey(int position);
    // Its thumb with the window's design at a scale.
    void setScale(double scale);

    // What its positions stand for, for assistive technology; none: the positions themselves.
    const SliderScale* valueScale = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fireChange();

    TrackBarStyle* style_;
};
