#include "TrackBarAccessible.h"

#include "SpokenTexts.h"
#include "TrackBar.h"

#include <algorithm>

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
    return bar()->shownValue ? bar()->shownValue(position) : position;
}

void* TrackBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TrackBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return QString::fromStdString(
            SpokenTexts::withUnit(currentValue().toInt(), bar()->unit.toStdString()));
    return QAccessibleWidget::text(t);
}

QVariant TrackBarAccessible::currentValue() const {
    return shown(bar()->value());
}

// The position whose shown value is closest to the one asked for.
void TrackBarAccessible::setCurrentValue(const QVariant& value) {
    const int wanted = value.toInt();
    int best = bar()->value();
    for (int p = bar()->minimum(); p <= bar()->maximum(); ++p)
        if (std::abs(shown(p) - wanted) < std::abs(shown(best) - wanted)) best = p;
    bar()->setValue(best);
}

QVariant TrackBarAccessible::maximumValue() const {
    return std::max(shown(bar()->minimum()), shown(bar()->maximum()));
}

QVariant TrackBarAccessible::minimumValue() const {
    return std::min(shown(bar()->minimum()), shown(bar()->maximum()));
}

QVariant TrackBarAccessible::minimumStepSize() const {
    return std::abs(shown(bar()->minimum() + 1) - shown(bar()->minimum()));
}
