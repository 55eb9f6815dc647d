#pragma once

#include <QAccessibleWidget>

class TrackBar;

// What a screen reader hears of a track bar: the value it sets, in its unit
// (99 %, 100 Pa), not the slider's inverted position.
class TrackBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TrackBar* bar);

    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TrackBar* bar() const;
    int shown(int position) const;
};
