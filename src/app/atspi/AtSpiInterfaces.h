#pragma once

#include <QString>

#include <span>

class QAccessibleInterface;

// The AT-SPI interfaces on the accessibility bus, with the D-Bus signature of
// the arguments of each method and the type of each property, as Qt 6.4's
// bridge reads them. Qt takes a call's arguments by position without looking
// at their number or type: a call that does not match crashes it.
namespace AtSpiInterfaces {

struct Method {
    const char* name;
    const char* arguments;  // the signature of what goes in
};

struct Property {
    const char* name;
    const char* type;
    bool writable;
};

struct Interface {
    const char* name;
    std::span<const Method> methods;
    std::span<const Property> properties;

    const Method* method(const QString& member) const;
    const Property* property(const QString& propertyName) const;
};

const Interface* find(const QString& name);
std::span<const Interface> all();

// Whether the bridge offers the interface on that object, by the rule by
// which it lists the object's interfaces.
bool offeredBy(const Interface& interface, QAccessibleInterface* object);

inline constexpr const char* accessible = "org.a11y.atspi.Accessible";
inline constexpr const char* value = "org.a11y.atspi.Value";
inline constexpr const char* application = "org.a11y.atspi.Application";

}  // namespace AtSpiInterfaces
