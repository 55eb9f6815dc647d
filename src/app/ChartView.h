#pragma once

#include "RasterCanvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

// The chart's persistent image in a widget of its own, over the chart area and
// the marker's reach around it: the canvas draws into its pixel buffer, which
// the widget shows through a QImage wrapped around it (no copy). A paint only
// copies the part asked for; drawing happens in the handlers, never here.
class ChartView final : public QWidget {
public:
    // Covers `region` of the parent, in the parent's coordinates.
    ChartView(QRect region, QWidget* parent);

    RasterCanvas& canvas() { return canvas_; }
    const RasterCanvas& canvas() const { return canvas_; }
    // The canvas's pixels as Qt sees them, at the density they were drawn for.
    const QImage& image() const;
    QRect region() const { return geometry(); }

    // A fresh image at the widget's current density, in the window's colour.
    void reset();
    // The image is complete: show it.
    void drawn();

    // Asked for (from the event loop, not from a paint) when the screen or its
    // density changed and the image must be drawn anew.
    std::function<void()> onRedrawNeeded;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void redrawIfDensityChanged();

    RasterCanvas canvas_;
    mutable QImage image_;  // a read-only view of canvas_'s buffer
    bool redrawScheduled_ = false;
};
