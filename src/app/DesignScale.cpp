/*
 * Keeps a list of controls with their design geometry and fonts, and recomputes both from the
 * design values at each new scale, so rounding never builds up.
 */
#include "DesignScale.h"

#include "WindowFit.h"

#include <cmath>

void DesignScale::place(QWidget* control, QRect design) {
    placed_.push_back({control, design, false});
    placeAtScale(placed_.back());
}

void DesignScale::placeLabel(QWidget* label, QPoint design, const QFont& designFont) {
    // The font goes on first, since the label's size follows from it.
    setFont(label, designFont);
    placed_.push_back({label, QRect(design, QSize()), true});
    placeAtScale(placed_.back());
}

void DesignScale::setFont(QWidget* control, const QFont& designFont) {
    fonted_.push_back({control, designFont});
    fontAtScale(fonted_.back());
}

void DesignScale::onChange(std::function<void(double)> changed) {
    changed_.push_back(std::move(changed));
}

void DesignScale::apply(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // Fonts, then places, then callbacks, which can thus rely on the controls' final geometry.
    for (const Fonted& f : fonted_) fontAtScale(f);
    for (const Placed& p : placed_) placeAtScale(p);
    for (const auto& changed : changed_) changed(scale_);
}

int DesignScale::toWindow(int design) const {
    return WindowFit::scaled(design, scale_);
}

int DesignScale::toDesign(int window) const {
    return static_cast<int>(std::lround(window / scale_));
}

void DesignScale::placeAtScale(const Placed& p) const {
    // Null once the widget has been destroyed; its entry stays in the list.
    if (!p.control) return;
    if (p.sizedByText)
        p.control->move(toWindow(p.design.left()), toWindow(p.design.top()));
    else
        p.control->setGeometry(WindowFit::scaled(p.design, scale_));
}

// At the design's scale the design's own pixel size; at any other the same
// size scaled, in fractions of a pixel, so texts keep their proportions.
void DesignScale::fontAtScale(const Fonted& f) const {
    if (!f.control) return;
    QFont font = f.design;
    // The design font must have its size set in pixels. For 16 pixels at scale 1.5 and 96 dpi: 16
    // * 1.5 * 72 / 96 = 18 points, which is 24 pixels.
    if (scale_ != 1) font.setPointSizeF(f.design.pixelSize() * scale_ * 72.0 / f.control->logicalDpiY());
    f.control->setFont(font);
}
