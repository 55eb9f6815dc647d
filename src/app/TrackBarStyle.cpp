/*
 * Draws a vertical slider in layers: the base style's ticks, a groove of its own, the base style's
 * thumb and, with the focus, a dotted frame on top. Other controls and horizontal sliders go to
 * the base style unchanged. The scaled thumb length is both the metric given to the base style and
 * the measure for the groove's ends, so the two stay in step.
 */
#include "TrackBarStyle.h"

#include "TrackBarLook.h"
#include "WindowFit.h"

#include <QPainter>
#include <QStyleOptionSlider>

void TrackBarStyle::setScale(double scale) {
    // Scales the design constant, not the current length, so repeated calls do not pile up
    // rounding. The caller has to ask for a repaint, as TrackBar::setScale does.
    thumbLength_ = WindowFit::scaled(thumbLength, scale);
}

int TrackBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_SliderLength) return thumbLength_;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TrackBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || slider->orientation != Qt::Vertical) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QPalette& pal = slider->palette;
    const bool focused = slider->state & State_HasFocus;

    // A copy, because the option is const and the base style is to paint one part per call.
    QStyleOptionSlider part = *slider;
    part.subControls = SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);

    // The groove runs between the thumb's centres at either end, white inside a grey edge.
    const int half = thumbLength_ / 2;
    // The channel passes each centre by half its own width. With a thumb of 20, a groove width of
    // 4 and a groove from 0 to 100, the centres are at 10 and 90 and the channel runs from 8 to
    // 92.
    const int reach = TrackBarLook::grooveWidth / 2;
    const QRect channel(handle.center().x() - reach + 1, groove.top() + half - reach, TrackBarLook::grooveWidth,
                        groove.height() - 2 * half + 2 * reach);
    painter->save();
    painter->setPen(pal.color(QPalette::Dark));
    painter->setBrush(pal.color(QPalette::Base));
    // A one-pixel pen adds a pixel to the right and bottom, hence the -1.
    painter->drawRect(channel.adjusted(0, 0, -1, -1));
    painter->restore();

    part.subControls = SC_SliderHandle;
    if (focused) part.state |= State_KeyboardFocusChange;  // the style then outlines the thumb
    QProxyStyle::drawComplexControl(control, &part, painter, widget);

    if (focused) {
        painter->save();
        painter->setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        // A filled rectangle would cover the thumb and groove just drawn.
        painter->setBrush(Qt::NoBrush);
        const int inset = TrackBarLook::focusFrameInset;
        painter->drawRect(slider->rect.adjusted(inset, inset, -inset - 1, -inset - 1));  // drawn a pixel wider and taller
        painter->restore();
    }
}
