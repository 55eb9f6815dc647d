#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QPointer>

// Stands in front of Qt's AT-SPI adaptor on the accessibility bus once the
// bridge is up, and passes every call on except two:
// - Properties.GetAll. Qt 6.4's adaptor reads a second argument that GetAll
//   does not have and crashes the program; it is answered here for the Value
//   interface, and refused for the others, which answer Get.
// - GetAttributes of an object with a value text (the sliders): the text goes
//   out as "valuetext", which screen readers speak instead of the bare number,
//   so a step is heard with its unit ("98 %").
// It also sends name and description changes itself: Qt 6.4 sends them with
// the object in place of the new text, which screen readers cannot speak.
class AtSpiAdaptorGuard final : public QDBusVirtualObject, private QAccessible::ActivationObserver {
public:
    static void install();

    // Sends the change with its new text; false while the bridge is not up.
    static bool sendTextChange(QAccessibleInterface* iface, QAccessible::Event change);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    AtSpiAdaptorGuard();
    ~AtSpiAdaptorGuard() override;

    void accessibilityActiveChanged(bool active) override;
    void standInFront();
    bool passOn(const QDBusMessage& message, const QDBusConnection& connection);
    bool answerProperties(const QDBusMessage& message, const QDBusConnection& connection);
    bool answerAttributes(const QDBusMessage& message, const QDBusConnection& connection);

    QPointer<QDBusVirtualObject> adaptor_;
};
