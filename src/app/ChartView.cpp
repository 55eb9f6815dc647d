#include "ChartView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

ChartView::ChartView(QRect region, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartView"));
    setGeometry(region);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    reset();
}

void ChartView::reset() {
    const QRect r = geometry();
    const QColor bg = palette().color(QPalette::Window);
    canvas_.reset({r.x(), r.y(), r.width(), r.height()}, devicePixelRatioF(),
                  {static_cast<std::uint8_t>(bg.red()), static_cast<std::uint8_t>(bg.green()),
                   static_cast<std::uint8_t>(bg.blue())},
                  RasterCanvas::PixelOrder::Rgb32);
}

// Wrapped afresh whenever the canvas has started a new buffer.
const QImage& ChartView::image() const {
    const auto* bits = reinterpret_cast<const uchar*>(canvas_.pixels());
    if (image_.constBits() != bits || image_.width() != canvas_.deviceWidth() ||
        image_.height() != canvas_.deviceHeight() ||
        image_.devicePixelRatio() != canvas_.devicePixelRatio()) {
        image_ = QImage(bits, canvas_.deviceWidth(), canvas_.deviceHeight(),
                        static_cast<qsizetype>(canvas_.bytesPerRow()), QImage::Format_RGB32);
        image_.setDevicePixelRatio(canvas_.devicePixelRatio());
    }
    return image_;
}

void ChartView::drawn() {
    update();
}

bool ChartView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) redrawIfDensityChanged();
    return QWidget::event(event);
}

// The image shown as drawn; if the density has changed since, a redraw at the
// new one follows from the event loop.
void ChartView::paintEvent(QPaintEvent* event) {
    redrawIfDensityChanged();
    QPainter p(this);
    p.setClipRect(event->rect());
    p.drawImage(QPoint(0, 0), image());
}

void ChartView::redrawIfDensityChanged() {
    if (redrawScheduled_ || canvas_.devicePixelRatio() == devicePixelRatioF()) return;
    redrawScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawScheduled_ = false;
        if (canvas_.devicePixelRatio() == devicePixelRatioF()) return;
        reset();
        if (onRedrawNeeded) onRedrawNeeded();
        update();
    });
}
