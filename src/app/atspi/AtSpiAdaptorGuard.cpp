/*
 * Stands between the accessibility bus and Qt's own AT-SPI adaptor. Incoming calls reach
 * handleMessage(), which checks object, interface, member and signature, refuses mismatches with a
 * D-Bus error, answers some calls here and passes the rest to the adaptor. Outgoing name and
 * description changes are sent as signals from deliver(), which leaves other events to the
 * previous handler. Both directions depend on adaptor_, set by standInFront() once the bridge has
 * registered its adaptor. The application object must exist before standInFrontOfQtsAdaptor() is
 * called, because it becomes the guard's parent.
 */
#include "AtSpiAdaptorGuard.h"

#include "AccessibleUpdates.h"
#include "AtSpiInterfaces.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTimer>

#include <cmath>

namespace {

const QString accessiblesPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

using Attributes = QMap<QString, QString>;

// Null before the guard is set up and again after its destructor. The update handler stays
// installed beyond that, so sendTextChange() tests this pointer first.
AtSpiAdaptorGuard* theGuard = nullptr;
QAccessible::UpdateHandler next = nullptr;  // whatever handled the events before the guard

// Qt names an object's path after its accessible id; the application is "root".
QAccessibleInterface* interfaceAt(const QString& path) {
    if (!path.startsWith(accessiblesPath + QLatin1Char('/'))) return nullptr;
    const QString id = path.mid(accessiblesPath.size() + 1);
    QAccessibleInterface* object = nullptr;
    if (id == QLatin1String("root")) {
        object = QAccessible::queryAccessibleInterface(qApp);
    } else {
        bool ok = false;
        const uint number = id.toUInt(&ok);
        // toUInt() fails on an empty id, so ok must be tested before id.at(0) is read. The digit
        // test turns away ids with leading whitespace, which toUInt() would skip.
        object = ok && id.at(0).isDigit() ? QAccessible::accessibleInterface(number) : nullptr;
    }
    // An interface can outlast the object it describes; such a path counts as unknown.
    return object && object->isValid() ? object : nullptr;
}

bool is(const char* name, const QString& text) {
    return text == QLatin1StringView(name);
}

// The D-Bus signature of a value as it arrived in a variant.
QString signatureOf(const QVariant& value) {
    // QtDBus leaves compound values it has not unpacked as a QDBusArgument, which knows its own
    // signature. Other values are looked up by their type, so a double gives "d".
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

// The result is true because an error reply also counts as handling the message; callers return it
// directly, and QtDBus adds no error of its own.
bool refuse(const QDBusMessage& message, const QDBusConnection& connection, QDBusError::ErrorType error,
            const QString& why) {
    connection.send(message.createErrorReply(error, why));
    return true;
}

}  // namespace

void AtSpiAdaptorGuard::standInFrontOfQtsAdaptor() {
    if (theGuard) return;
    theGuard = new AtSpiAdaptorGuard;  // the application owns it
    // Installed once per process, even if a second guard is made after the first is gone.
    // Installing it again would return deliver() itself as the previous handler, and events would
    // go round in a circle.
    static const bool delivering = (next = QAccessible::installUpdateHandler(&deliver), true);
    (void)delivering;
    // The observer hears only of later changes, so accessibility that is already active is
    // reported by hand.
    if (QAccessible::isActive()) theGuard->accessibilityActiveChanged(true);
}

AtSpiAdaptorGuard::AtSpiAdaptorGuard() {
    setParent(qApp);
    // Without this registration QtDBus could not marshal the map that answerAttributes() sends.
    qDBusRegisterMetaType<Attributes>();
    QAccessible::installActivationObserver(this);
}

AtSpiAdaptorGuard::~AtSpiAdaptorGuard() {
    QAccessible::removeActivationObserver(this);
    theGuard = nullptr;
}

void AtSpiAdaptorGuard::deliver(QAccessibleEvent* event) {
    // A change sent here stops here, so it is not announced twice. If it could not be sent, for
    // instance before an adaptor is known, it takes the usual way below.
    if ((event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged) &&
        sendTextChange(event->accessibleInterface(), event->type()))
        return;
    AccessibleUpdates::passOn(next, event);
}

bool AtSpiAdaptorGuard::sendTextChange(QAccessibleInterface* iface, QAccessible::Event change) {
    if (!theGuard || !theGuard->adaptor_ || !iface) return false;
    const bool name = change == QAccessible::NameChanged;
    // The path must be one that interfaceAt() can resolve, since a client calls back on the path
    // it received: "root" for the application, the decimal accessible id for the others.
    const QString path =
        iface->role() == QAccessible::Application
            ? accessiblesPath + QStringLiteral("/root")
            : accessiblesPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    // The arguments keep the order of an AT-SPI event: the property's name, two integers without
    // use here, the new text in a variant and an empty map of further properties.
    signal << (name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
           << QVariant::fromValue(
                  QDBusVariant(iface->text(name ? QAccessible::Name : QAccessible::Description)))
           << QVariantMap();
    // True means the signal was queued on the connection, not that a client has received it.
    return QDBusConnection(QStringLiteral("a11y")).send(signal);
}

// The bridge registers its adaptor right after it reports itself active.
void AtSpiAdaptorGuard::accessibilityActiveChanged(bool active) {
    // The zero timer waits for the event loop, by which time the bridge has finished registering.
    // With the guard as context, the call is dropped if the guard is destroyed first.
    if (active) QTimer::singleShot(0, this, [this] { standInFront(); });
}

void AtSpiAdaptorGuard::standInFront() {
    QDBusConnection bus(QStringLiteral("a11y"));  // the bridge's connection to the accessibility bus
    if (!bus.isConnected()) return;
    QObject* registered = bus.objectRegisteredAt(accessiblesPath);
    // Activation can be reported more than once. Taking the guard itself for the adaptor would
    // make passOn() call handleMessage() without end.
    if (registered == this) return;
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(registered);
    // Also leaves when nothing is registered at the path, as the cast of null is null.
    if (!adaptor) return;
    adaptor_ = adaptor;
    // The adaptor is remembered above before its registration goes, and the path has to be free
    // before the guard can take it. SubPath brings the calls for the objects below the path here
    // too.
    bus.unregisterObject(accessiblesPath, QDBusConnection::UnregisterTree);
    bus.registerVirtualObject(accessiblesPath, this, QDBusConnection::SubPath);
}

QString AtSpiAdaptorGuard::introspect(const QString& path) const {
    QDBusVirtualObject* adaptor = adaptor_.data();
    // An empty text for an unknown path keeps it from being described as an object.
    return adaptor && interfaceAt(path) ? adaptor->introspect(path) : QString();
}

bool AtSpiAdaptorGuard::passOn(const QDBusMessage& message, const QDBusConnection& connection) {
    QDBusVirtualObject* adaptor = adaptor_.data();
    // False, without an adaptor or when it declines, leaves the error reply to QtDBus.
    return adaptor && adaptor->handleMessage(message, connection);
}

bool AtSpiAdaptorGuard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString interface = message.interface();
    if (interface == introspectableInterface) return false;  // QtDBus answers it from introspect()
    // The object is resolved before anything else is judged, so a call to a vanished control
    // reports an unknown object whatever else is wrong with it.
    QAccessibleInterface* object = interfaceAt(message.path());
    if (!object) return refuse(message, connection, QDBusError::UnknownObject, message.path());
    if (interface == propertiesInterface) return answerProperties(object, message, connection);

    const AtSpiInterfaces::Interface* known = AtSpiInterfaces::find(interface);
    if (!known)
        return refuse(message, connection, QDBusError::UnknownInterface,
                      interface.isEmpty() ? QStringLiteral("A call here names its interface") : interface);
    const AtSpiInterfaces::Method* method = known->method(message.member());
    if (!method)
        return refuse(message, connection, QDBusError::UnknownMethod,
                      interface + QLatin1Char('.') + message.member());
    // Arguments are read by position further on, as constFirst() is for SetCurrentValue, so their
    // number and types must be settled here.
    if (message.signature() != QLatin1StringView(method->arguments))
        return refuse(
            message, connection, QDBusError::InvalidArgs,
            QStringLiteral("%1.%2 takes (%3), not (%4)")
                .arg(interface, message.member(), QLatin1StringView(method->arguments), message.signature()));
    // An interface may be known and still not belong to this object. setCurrentValue() uses
    // valueInterface() without a null test and relies on this check having been made.
    if (!AtSpiInterfaces::offeredBy(*known, object))
        return refuse(message, connection, QDBusError::UnknownInterface,
                      QStringLiteral("%1 has no %2").arg(message.path(), interface));

    if (is(AtSpiInterfaces::value, interface))  // SetCurrentValue, its only method
        return setCurrentValue(object, message.arguments().constFirst().toDouble(), message, connection);
    if (is(AtSpiInterfaces::accessible, interface) && is("GetAttributes", message.member()))
        return answerAttributes(object, message, connection);
    return passOn(message, connection);
}

bool AtSpiAdaptorGuard::answerProperties(QAccessibleInterface* object, const QDBusMessage& message,
                                         const QDBusConnection& connection) {
    const QString member = message.member();
    // The signature also fixes the argument count: "ss" makes arguments.at(1) valid for Get, and
    // "ssv" makes at(2) valid for Set.
    const char* signature = is("Get", member)      ? "ss"
                            : is("Set", member)    ? "ssv"
                            : is("GetAll", member) ? "s"
                                                   : nullptr;
    if (!signature)
        return refuse(message, connection, QDBusError::UnknownMethod,
                      propertiesInterface + QLatin1Char('.') + member);
    if (message.signature() != QLatin1StringView(signature))
        return refuse(message, connection, QDBusError::InvalidArgs,
                      QStringLiteral("%1 takes (%2), not (%3)")
                          .arg(member, QLatin1StringView(signature), message.signature()));
    const QVariantList arguments = message.arguments();
    const QString interface = arguments.at(0).toString();
    const AtSpiInterfaces::Interface* known = AtSpiInterfaces::find(interface);
    if (!known || !AtSpiInterfaces::offeredBy(*known, object))
        return refuse(message, connection, QDBusError::UnknownInterface,
                      QStringLiteral("%1 has no %2").arg(message.path(), interface));
    // GetAll has a single argument, so it must leave before arguments.at(1) is read.
    if (is("GetAll", member)) return answerAll(object, message, connection);

    const AtSpiInterfaces::Property* property = known->property(arguments.at(1).toString());
    if (!property)
        return refuse(message, connection, QDBusError::UnknownProperty,
                      interface + QLatin1Char('.') + arguments.at(1).toString());
    const bool valueText = is(AtSpiInterfaces::value, interface) && is("Text", arguments.at(1).toString());
    if (is("Get", member)) {
        // Of the properties read with Get, only the value interface's Text is answered here, with
        // the same words text() gives a screen reader; the adaptor answers the others.
        if (!valueText) return passOn(message, connection);
        connection.send(
            message.createReply(QVariant::fromValue(QDBusVariant(object->text(QAccessible::Value)))));
        return true;
    }
    const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(2)).variant();
    // The type is compared before the right to write, so a value of the wrong type for a read-only
    // property is reported as InvalidArgs, not as PropertyReadOnly.
    if (signatureOf(value) != QLatin1StringView(property->type))
        return refuse(
            message, connection, QDBusError::InvalidArgs,
            QStringLiteral("%1 takes (%2), not (%3)")
                .arg(arguments.at(1).toString(), QLatin1StringView(property->type), signatureOf(value)));
    if (!property->writable)
        return refuse(message, connection, QDBusError::PropertyReadOnly,
                      interface + QLatin1Char('.') + arguments.at(1).toString());
    // Setting the property and calling SetCurrentValue end in the same function, so both move the
    // slider alike.
    if (is(AtSpiInterfaces::value, interface))
        return setCurrentValue(object, value.toDouble(), message, connection);
    if (!passOn(message, connection)) return false;
    connection.send(message.createReply());  // Qt takes the application's id without answering
    return true;
}

// Qt's answer would read an argument the call does not have; the slider moves
// the way it does for a key press.
bool AtSpiAdaptorGuard::setCurrentValue(QAccessibleInterface* object, double value,
                                        const QDBusMessage& message, const QDBusConnection& connection) {
    // A track bar ignores NaN silently; refusing it here tells the caller that nothing was set.
    if (std::isnan(value))
        return refuse(message, connection, QDBusError::InvalidArgs, QStringLiteral("not a number"));
    // The reply follows the move. A number out of range is no error: a track bar goes to its
    // nearer end, and the caller gets an ordinary reply.
    object->valueInterface()->setCurrentValue(value);
    connection.send(message.createReply());
    return true;
}

bool AtSpiAdaptorGuard::answerAll(QAccessibleInterface* object, const QDBusMessage& message,
                                  const QDBusConnection& connection) {
    QAccessibleValueInterface* value = object->valueInterface();
    // The interface asked for decides, not only the object: a slider asked for its accessible
    // properties is refused here as well.
    if (!is(AtSpiInterfaces::value, message.arguments().constFirst().toString()) || !value)
        return refuse(message, connection, QDBusError::NotSupported,
                      QStringLiteral("GetAll answers %1 only; Get answers the rest")
                          .arg(QLatin1StringView(AtSpiInterfaces::value)));
    QVariantMap all;
    all[QStringLiteral("CurrentValue")] = value->currentValue().toDouble();
    all[QStringLiteral("MinimumValue")] = value->minimumValue().toDouble();
    all[QStringLiteral("MaximumValue")] = value->maximumValue().toDouble();
    all[QStringLiteral("MinimumIncrement")] = value->minimumStepSize().toDouble();
    all[QStringLiteral("Text")] = object->text(QAccessible::Value);
    connection.send(message.createReply(QVariant::fromValue(all)));
    return true;
}

bool AtSpiAdaptorGuard::answerAttributes(QAccessibleInterface* object, const QDBusMessage& message,
                                         const QDBusConnection& connection) {
    const QString valueText = object->valueInterface() ? object->text(QAccessible::Value) : QString();
    // An object without a value interface, or whose value has no text, gets the adaptor's answer.
    if (valueText.isEmpty()) return passOn(message, connection);
    Attributes attributes;
    // This map replaces the adaptor's answer rather than adding to it.
    attributes.insert(QStringLiteral("valuetext"), valueText);
    connection.send(message.createReply(QVariant::fromValue(attributes)));
    return true;
}
