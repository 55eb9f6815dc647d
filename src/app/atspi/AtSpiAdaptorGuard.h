#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QPointer>

// A workaround for Qt's AT-SPI bridge, the program's voice on Linux desktops:
// it stands in front of Qt's adaptor on the accessibility bus once the bridge
// is up. Qt 6.4's adaptor reads a call's arguments by position without
// checking them, and any process on the bus could crash the program with a
// call it does not expect; so a call reaches it only for an object, interface,
// method or property the adaptor has, with the arguments of its signature.
// Everything else gets a D-Bus error. Answered here instead of by Qt:
// - Value.SetCurrentValue and setting CurrentValue, which Qt reads from an
//   argument the method does not have: the slider moves as by a key press.
// - Properties.GetAll, which Qt answers by reading a second argument: answered
//   for the Value interface, refused for the others, which answer Get;
//   likewise Get of the Value's Text, which Qt does not know.
// - GetAttributes of an object with a value text (the sliders): the text goes
//   out as "valuetext", which screen readers speak instead of the bare number,
//   so a step is heard with its unit ("98 %").
// It also sends name and description changes itself: Qt 6.4 sends them with
// the object in place of the new text, which screen readers cannot speak.
//
// Needed with Qt 6.4, Debian 12's, whose adaptor AtSpiInterfaces mirrors, and
// built for every later Qt 6 as well (src/app/atspi/CMakeLists.txt): later
// adaptors still take a call's arguments by position, SetCurrentValue's value
// from a third one. Where a later adaptor answers a method or property the
// tables do not know, the guard would refuse it: AtSpiTablesTest names each.
class AtSpiAdaptorGuard final : public QDBusVirtualObject, private QAccessible::ActivationObserver {
public:
    // Once the application exists and before any window: the window's own
    // accessibility events then pass through it last, on their way out.
    static void standInFrontOfQtsAdaptor();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    AtSpiAdaptorGuard();
    ~AtSpiAdaptorGuard() override;

    static void deliver(QAccessibleEvent* event);
    // Sends the change with its new text; false while the bridge is not up.
    static bool sendTextChange(QAccessibleInterface* iface, QAccessible::Event change);

    void accessibilityActiveChanged(bool active) override;
    void standInFront();
    bool passOn(const QDBusMessage& message, const QDBusConnection& connection);
    bool answerProperties(QAccessibleInterface* object, const QDBusMessage& message,
                          const QDBusConnection& connection);
    bool answerAll(QAccessibleInterface* object, const QDBusMessage& message,
                   const QDBusConnection& connection);
    bool answerAttributes(QAccessibleInterface* object, const QDBusMessage& message,
                          const QDBusConnection& connection);
    bool setCurrentValue(QAccessibleInterface* object, double value, const QDBusMessage& message,
                         const QDBusConnection& connection);

    QPointer<QDBusVirtualObject> adaptor_;
};
