/*
 * Presents a TrackBar to assistive technology in the values its positions stand for. Reads
 * translate the position through the bar's valueScale, or use it unchanged where there is none. A
 * written value is turned back into a position and goes through moveAsByKey(), so OnChange fires
 * as it does for a key press.
 */
#include "TrackBarAccessible.h"

#include "SliderScale.h"
#include "SpokenTexts.h"
#include "TrackBar.h"

#include <algorithm>
#include <cmath>

TrackBarAccessible::TrackBarAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

void TrackBarAccessible::installFactory() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* bar = dynamic_cast<TrackBar*>(object)) return new TrackBarAccessible(bar);
        return nullptr;
    });
}

TrackBar* TrackBarAccessible::bar() const {
    return static_cast<TrackBar*>(widget());
}

int TrackBarAccessible::shown(int position) const {
    return bar()->valueScale ? bar()->valueScale->valueAt(position) : position;
}

void* TrackBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The base class does not know of the value interface added here; without this line
    // valueInterface() would yield null.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TrackBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return QString::fromStdString(
            SpokenTexts::withUnit(currentValue().toInt(),
                                  bar()->valueScale ? std::string(bar()->valueScale->unit) : std::string()));
    return QAccessibleWidget::text(t);
}

QVariant TrackBarAccessible::currentValue() const {
    return shown(bar()->value());
}

// A value beyond either end goes to that end, any other to the position whose
// shown value is closest; halfway between two, to the higher value.
void TrackBarAccessible::setCurrentValue(const QVariant& value) {
    const double asked = value.toDouble();
    // NaN would pass through the clamp, and rounding it gives no defined integer.
    if (std::isnan(asked)) return;
    bar()->moveAsByKey(bar()->valueScale ? bar()->valueScale->nearestPosition(asked)
                                         : static_cast<int>(std::lround(std::clamp(
                                               asked, double(bar()->minimum()), double(bar()->maximum())))));
}

// A scale may fall as positions rise, so both ends are compared: shown values 99 and 0 give 99.
QVariant TrackBarAccessible::maximumValue() const {
    return std::max(shown(bar()->minimum()), shown(bar()->maximum()));
}

QVariant TrackBarAccessible::minimumValue() const {
    return std::min(shown(bar()->minimum()), shown(bar()->maximum()));
}

QVariant TrackBarAccessible::minimumStepSize() const {
    // The first two positions give the step, its sign dropped for a falling scale.
    return std::abs(shown(bar()->minimum() + 1) - shown(bar()->minimum()));
}
