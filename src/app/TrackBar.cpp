#include "TrackBar.h"

#include <QKeyEvent>

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Minimum at the top, and the keys move the thumb the way they point:
    // Up moves it up, towards the minimum. Home and End go to top and bottom.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksRight);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] { fireChange(); });
}

void TrackBar::fireChange() {
    if (OnChange) OnChange();
}

void TrackBar::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            fireChange();  // the end of the key press
            break;
        default:
            break;
    }
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    fireChange();  // the end of the drag or click
}
