/*
 * Puts a virtual D-Bus object in place of the accessibility bridge's adaptor, so that calls on the
 * accessible tree arrive here first. Once accessibility is active, the guard looks up the
 * registered adaptor, remembers it and takes over its path. Each incoming message is then either
 * answered here or handed on to that adaptor. Name and description changes go out over the same
 * bus connection, but only after an adaptor has been taken over.
 */
#include "AtSpiAdaptorGuard.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTimer>

namespace {

const QString accessiblesPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString valueInterface = QStringLiteral("org.a11y.atspi.Value");

using Attributes = QMap<QString, QString>;

AtSpiAdaptorGuard* theGuard = nullptr;

// Qt names an object's path after its accessible id; the application is "root".
QAccessibleInterface* interfaceAt(const QString& path) {
    // A path ending in /root gives the application, and one ending in /2147483650 the interface
    // with that id. Any other ending, such as /null, fails toUInt and gives null.
    const QString id = path.section(QLatin1Char('/'), -1);
    if (id == QLatin1String("root")) return QAccessible::queryAccessibleInterface(qApp);
    bool ok = false;
    const uint number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

}  // namespace

void AtSpiAdaptorGuard::install() {
    if (theGuard) return;
    theGuard = new AtSpiAdaptorGuard;  // the application owns it
    // The observer hears only of later changes, so accessibility that is already on is reported by
    // hand.
    if (QAccessible::isActive()) theGuard->accessibilityActiveChanged(true);
}

AtSpiAdaptorGuard::AtSpiAdaptorGuard() {
    setParent(qApp);
    qDBusRegisterMetaType<Attributes>();
    QAccessible::installActivationObserver(this);
}

AtSpiAdaptorGuard::~AtSpiAdaptorGuard() {
    QAccessible::removeActivationObserver(this);
    // Later calls to sendTextChange then return false instead of reaching a deleted guard.
    theGuard = nullptr;
}

// Every change but NameChanged goes out as a description change. The result is false when no
// adaptor has been taken over, the interface is null or the bus does not take the message.
bool AtSpiAdaptorGuard::sendTextChange(QAccessibleInterface* iface, QAccessible::Event change) {
    if (!theGuard || !theGuard->adaptor_ || !iface) return false;
    const bool name = change == QAccessible::NameChanged;
    const QString path =
        iface->role() == QAccessible::Application
            ? accessiblesPath + QStringLiteral("/root")
            : accessiblesPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    // AT-SPI events carry a detail string, two integers, a variant and a property map. Without
    // QDBusVariant the text would go out as a bare string and change the signature.
    signal << (name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
           << QVariant::fromValue(
                  QDBusVariant(iface->text(name ? QAccessible::Name : QAccessible::Description)))
           << QVariantMap();
    return QDBusConnection(QStringLiteral("a11y")).send(signal);
}

// The bridge registers its adaptor right after it reports itself active.
void AtSpiAdaptorGuard::accessibilityActiveChanged(bool active) {
    // The zero timer runs from the event loop, after the adaptor is registered; a direct call
    // could find nothing to replace. Going inactive changes nothing.
    if (active) QTimer::singleShot(0, this, [this] { standInFront(); });
}

void AtSpiAdaptorGuard::standInFront() {
    QDBusConnection bus(QStringLiteral("a11y"));  // the bridge's connection to the accessibility bus
    if (!bus.isConnected()) return;
    QObject* registered = bus.objectRegisteredAt(accessiblesPath);
    // Activation can be reported more than once; taking over again would make the guard its own
    // adaptor, and passOn would recurse.
    if (registered == this) return;
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(registered);
    if (!adaptor) return;
    adaptor_ = adaptor;
    // QtDBus refuses a second object on an occupied path, so the adaptor has to leave first.
    // SubPath then brings the paths below to the guard as well.
    bus.unregisterObject(accessiblesPath, QDBusConnection::UnregisterTree);
    bus.registerVirtualObject(accessiblesPath, this, QDBusConnection::SubPath);
}

QString AtSpiAdaptorGuard::introspect(const QString& path) const {
    QDBusVirtualObject* adaptor = adaptor_.data();
    return adaptor ? adaptor->introspect(path) : QString();
}

bool AtSpiAdaptorGuard::passOn(const QDBusMessage& message, const QDBusConnection& connection) {
    QDBusVirtualObject* adaptor = adaptor_.data();
    // False leaves the message unhandled, and QtDBus then sends its own error reply.
    return adaptor && adaptor->handleMessage(message, connection);
}

bool AtSpiAdaptorGuard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.interface() == propertiesInterface) return answerProperties(message, connection);
    if (message.interface() == accessibleInterface && message.member() == QLatin1String("GetAttributes"))
        return answerAttributes(message, connection);
    return passOn(message, connection);
}

// Get and Set go on to the adaptor only with the arguments it reads.
bool AtSpiAdaptorGuard::answerProperties(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString member = message.member();
    const qsizetype arguments = message.arguments().size();
    // For example, a Get with one argument is answered with InvalidArgs below and never reaches
    // the adaptor.
    if ((member == QLatin1String("Get") && arguments == 2) ||
        (member == QLatin1String("Set") && arguments == 3))
        return passOn(message, connection);
    if (member != QLatin1String("GetAll") || arguments != 1) {
        connection.send(
            message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unexpected arguments")));
        return true;
    }
    QAccessibleInterface* iface = interfaceAt(message.path());
    const QString asked = message.arguments().constFirst().toString();
    if (!iface) {
        connection.send(message.createErrorReply(QDBusError::UnknownObject, message.path()));
        return true;
    }
    QAccessibleValueInterface* value = iface->valueInterface();
    if (asked != valueInterface || !value) {
        connection.send(message.createErrorReply(
            QDBusError::NotSupported,
            QStringLiteral("GetAll answers %1 only; Get answers the rest").arg(valueInterface)));
        return true;
    }
    QVariantMap all;
    all[QStringLiteral("CurrentValue")] = value->currentValue().toDouble();
    all[QStringLiteral("MinimumValue")] = value->minimumValue().toDouble();
    all[QStringLiteral("MaximumValue")] = value->maximumValue().toDouble();
    all[QStringLiteral("MinimumIncrement")] = value->minimumStepSize().toDouble();
    all[QStringLiteral("Text")] = iface->text(QAccessible::Value);
    connection.send(message.createReply(QVariant::fromValue(all)));
    return true;
}

bool AtSpiAdaptorGuard::answerAttributes(const QDBusMessage& message, const QDBusConnection& connection) {
    QAccessibleInterface* iface = interfaceAt(message.path());
    const QString valueText = iface && iface->valueInterface() ? iface->text(QAccessible::Value) : QString();
    // Objects without a value, or with an empty value text, keep the adaptor's own answer.
    if (valueText.isEmpty()) return passOn(message, connection);
    Attributes attributes;
    attributes.insert(QStringLiteral("valuetext"), valueText);
    connection.send(message.createReply(QVariant::fromValue(attributes)));
    return true;
}
