#include "TrackBar.h"

#include "TrackBarStyle.h"
#include "WindowLayout.h"

#include <QKeyEvent>

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Minimum at the top, and the keys move the thumb the way they point:
    // Up moves it up, towards the minimum. Home and End go to top and bottom.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksRight);
    setTickInterval(1);
    setSingleStep(WindowLayout::trackBarLineStep);
    setPageStep(WindowLayout::trackBarPageStep);
    setFocusPolicy(Qt::StrongFocus);
    style_ = new TrackBarStyle;
    style_->setParent(this);
    setStyle(style_);
    connect(this, &QSlider::valueChanged, this, [this] { fireChange(); });
}

void TrackBar::fireChange() {
    if (OnChange) OnChange();
}

// As on the platform's own track bar: Left acts as Up, Right as Down.
void TrackBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        QSlider::keyPressEvent(event);
        return;
    }
    QKeyEvent turned(event->type(), key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, event->modifiers(),
                     event->text(), event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QSlider::keyPressEvent(&turned);
    event->setAccepted(turned.isAccepted());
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

void TrackBar::moveAsByKey(int position) {
    setValue(position);
    fireChange();  // the end of the move
}

void TrackBar::setScale(double scale) {
    style_->setScale(scale);
    updateGeometry();
    update();
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    fireChange();  // the end of the drag or click
}
