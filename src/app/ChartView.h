#pragma once

#include "RasterCanvas.h"
#include "WindowRect.h"

#include <QImage>
#include <QWidget>

#include <functional>

// The chart's persistent image in a widget of its own, over the chart's
// region: it shows the pixels the window's controller draws, through a QImage
// wrapped around them (no copy). A paint only copies the part asked for;
// drawing happens in the handlers, never here.
class ChartView final : public QWidget {
public:
    // Shows `pixels`, which cover `region` of the parent, in the parent's coordinates.
    ChartView(const RasterCanvas& pixels, WindowRect region, QWidget* parent);

    const RasterCanvas& canvas() const { return pixels_; }
    // The pixels as Qt sees them, at the density they were drawn for.
    const QImage& image() const;
    QRect region() const { return geometry(); }

    // These window pixels were drawn anew: show them.
    void drawn(WindowRect dirty);
    // Covers its region with the window's design at a scale; the pixels are
    // then to be drawn at that scale times the screen's density.
    void setScale(double scale);
    // The density the pixels are to be drawn at: the screen's, times the scale.
    double drawingRatio() const { return devicePixelRatioF() * scale_; }

    // Asked for (from the event loop, not from a paint) when the screen or its
    // density changed and the pixels must be drawn anew at this density.
    std::function<void(double devicePixelRatio)> onDensityChanged;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawnAtDensity() const;
    void redrawIfDensityChanged();

    const RasterCanvas& pixels_;
    const WindowRect designRegion_;
    double scale_ = 1;
    mutable QImage image_;  // a read-only view of pixels_'s buffer
    bool redrawScheduled_ = false;
};
