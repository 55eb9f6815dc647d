#include "TrackBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

int TrackBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_SliderLength) return thumbLength;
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

    QStyleOptionSlider part = *slider;
    part.subControls = SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);

    // The groove runs between the thumb's centres at either end: 4 pixels wide, white inside a grey edge.
    const int half = thumbLength / 2;
    const QRect channel(handle.center().x() - 1, groove.top() + half - 2, 4, groove.height() - 2 * half + 4);
    painter->save();
    painter->setPen(pal.color(QPalette::Dark));
    painter->setBrush(pal.color(QPalette::Base));
    painter->drawRect(channel.adjusted(0, 0, -1, -1));
    painter->restore();

    part.subControls = SC_SliderHandle;
    if (focused) part.state |= State_KeyboardFocusChange;  // the style then outlines the thumb
    QProxyStyle::drawComplexControl(control, &part, painter, widget);

    if (focused) {
        painter->save();
        painter->setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(slider->rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}
