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
    // Read-only wrapper around the canvas's buffer; valid until the next reset.
    image_ =
        QImage(reinterpret_cast<const uchar*>(canvas_.pixels()), canvas_.deviceWidth(),
               canvas_.deviceHeight(), static_cast<qsizetype>(canvas_.bytesPerRow()), QImage::Format_RGB32);
    image_.setDevicePixelRatio(canvas_.devicePixelRatio());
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
    p.drawImage(QPoint(0, 0), image_);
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
