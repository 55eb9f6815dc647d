#pragma once

#include "Canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

// The canvas drawn into a persistent image that covers one region of the
// window (in window coordinates), so the chart can be painted again at any
// time. The image has the screen's pixel density; drawing outside the region
// is clipped. Everything is aliased and crisp: at one device pixel per pixel
// thin lines are set pixel by pixel; at higher densities they are stroked at
// the screen's own resolution.
class ImageCanvas final : public Canvas {
public:
    // Starts a fresh image over the region, filled with the background.
    void reset(QRect region, qreal devicePixelRatio, QColor background);

    void Rectangle(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    // Wipes what an earlier marker left outside the area, as a repaint of
    // the window would.
    void clearAround(QRect area);

    // Ends the current batch of drawing; the image is complete afterwards.
    void finish();

    const QImage& image() const { return image_; }
    QRect region() const { return region_; }
    QPoint penPosition() const { return position_; }

private:
    int deviceEdge(int logical, int origin) const;
    void fill(QRect logical, QRgb colour);
    void thinLine(QPoint from, QPoint to, QRgb colour);
    void denseThinLine(QPoint from, QPoint to);
    void wideLine(QPoint from, QPoint to);
    QPainter& painter();

    QImage image_;
    QRect region_;
    QColor background_;
    qreal dpr_ = 1;
    int wholeScale_ = 1;  // the density when it is a whole number, else 0
    QPoint position_;
    QPainter painter_;
};
