#include "ChartView.h"

#include "WindowFit.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

ChartView::ChartView(const RasterCanvas& pixels, WindowRect region, QWidget* parent)
    : QWidget(parent), pixels_(pixels), designRegion_(region) {
    setObjectName(QStringLiteral("ChartView"));
    setGeometry(region.left, region.top, region.width, region.height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Wrapped afresh whenever the canvas has started a new buffer.
const QImage& ChartView::image() const {
    // A change of scale alone also needs a new wrapper. With a canvas ratio of 3 and a scale of
    // 1.5, the image gets 3 / 1.5 = 2, the screen's own density.
    const auto* bits = reinterpret_cast<const uchar*>(pixels_.pixels());
    if (image_.constBits() != bits || image_.width() != pixels_.deviceWidth() ||
        image_.height() != pixels_.deviceHeight() ||
        image_.devicePixelRatio() != pixels_.devicePixelRatio() / scale_) {
        image_ = QImage(bits, pixels_.deviceWidth(), pixels_.deviceHeight(),
                        static_cast<qsizetype>(pixels_.bytesPerRow()), QImage::Format_RGB32);
        image_.setDevicePixelRatio(pixels_.devicePixelRatio() /
                                   scale_);  // one image pixel to one device pixel
    }
    return image_;
}

void ChartView::drawn(WindowRect dirty) {
    // The rectangle comes in the window's design coordinates: it is scaled first, then shifted by
    // the widget's position into its own coordinates.
    if (!dirty.isEmpty())
        update(WindowFit::scaled(QRect(dirty.left, dirty.top, dirty.width, dirty.height), scale_)
                   .translated(-pos()));
}

void ChartView::setScale(double scale) {
    scale_ = scale;
    const WindowRect r = designRegion_;
    setGeometry(WindowFit::scaled(QRect(r.left, r.top, r.width, r.height), scale));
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

// Drawn at the density asked for, as the canvas holds it: a screen beyond the
// canvas's range would otherwise ask for a redraw at every paint.
bool ChartView::drawnAtDensity() const {
    return pixels_.devicePixelRatio() == RasterCanvas::heldRatio(drawingRatio(), pixels_.devicePixelRatio());
}

void ChartView::redrawIfDensityChanged() {
    if (redrawScheduled_ || drawnAtDensity()) return;
    redrawScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawScheduled_ = false;
        if (drawnAtDensity()) return;
        if (onDensityChanged) onDensityChanged(drawingRatio());
        update();
    });
}
