// Qt's own AT-SPI adaptor, asked what it answers on every object of the
// program's window and of a window with one control of each kind, against the
// guard's tables: a method, property or interface the adaptor has and the
// tables do not know would be refused by the guard, so each is named here, with
// what to change in AtSpiInterfaces.cpp. Run on the accessibility bus
// (on-the-bus.sh); the guard is not installed, the adaptor answers itself.

#include "AtSpiInterfaces.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const QString accessiblesPath = QStringLiteral("/org/a11y/atspi/accessible");

struct Introspected {
    std::map<QString, QString> methods;                     // name: the signature of what goes in
    std::map<QString, std::pair<QString, bool>> properties;  // name: type, writable
};

// The interfaces of one object as the adaptor describes them, D-Bus's own left out.
std::map<QString, Introspected> interfacesIn(const QString& xml) {
    std::map<QString, Introspected> found;
    QXmlStreamReader reader(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
    Introspected* interface = nullptr;
    QString* method = nullptr;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        const auto attribute = [&reader](const char* key) {
            return reader.attributes().value(QLatin1StringView(key)).toString();
        };
        if (name == QLatin1StringView("interface")) {
            const QString interfaceName = attribute("name");
            interface = interfaceName.startsWith(QLatin1StringView("org.freedesktop.DBus.")) ? nullptr
                                                                                               : &found[interfaceName];
            method = nullptr;
        } else if (interface && name == QLatin1StringView("method")) {
            method = &interface->methods[attribute("name")];
        } else if (interface && method && name == QLatin1StringView("arg")) {
            if (attribute("direction") != QLatin1StringView("out")) method->append(attribute("type"));
        } else if (interface && name == QLatin1StringView("property")) {
            interface->properties[attribute("name")] = {attribute("type"),
                                                        attribute("access") == QLatin1StringView("readwrite")};
            method = nullptr;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

QString pathOf(QAccessibleInterface* object) {
    return object->role() == QAccessible::Application
               ? accessiblesPath + QStringLiteral("/root")
               : accessiblesPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

void collect(QAccessibleInterface* object, std::vector<QAccessibleInterface*>& all) {
    all.push_back(object);
    for (int i = 0; i < object->childCount(); ++i)
        if (QAccessibleInterface* child = object->child(i); child && child->isValid()) collect(child, all);
}

// The interfaces the adaptor lists for the object when a screen reader asks,
// by the rule offeredBy() mirrors.
std::set<QString> interfacesNamed(const QString& path) {
    QDBusConnection bus(QStringLiteral("a11y"));
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(bus.baseService(), path,
                                                                       QLatin1StringView(AtSpiInterfaces::accessible),
                                                                       QStringLiteral("GetInterfaces")),
                                        QDBus::Block, 5000);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << path.toStdString() << reply.errorMessage().toStdString();
    const QStringList names = reply.arguments().value(0).toStringList();
    return {names.begin(), names.end()};
}

// Qt's adaptor, registered by the bridge once it has reached the accessibility bus.
QDBusVirtualObject* qtsAdaptor() {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (auto* adaptor = qobject_cast<QDBusVirtualObject*>(
                QDBusConnection(QStringLiteral("a11y")).objectRegisteredAt(accessiblesPath)))
            return adaptor;
    }
    return nullptr;
}

// Controls whose accessible interfaces the program's window lacks: text,
// editable text, a table and its cells, a list, buttons.
QWidget* everyKind() {
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Ein Text")));
    layout->addWidget(new QLineEdit(QStringLiteral("Eingabe")));
    layout->addWidget(new QTextEdit(QStringLiteral("Mehr Text")));
    layout->addWidget(new QSpinBox);
    layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QPushButton(QStringLiteral("Knopf")));
    layout->addWidget(new QCheckBox(QStringLiteral("Kästchen")));
    auto* table = new QTableWidget(2, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString::number(row * 2 + column)));
    layout->addWidget(table);
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
    layout->addWidget(list);
    return window;
}

TEST(AtSpiTables, KnowWhatQtsAdaptorAnswersOnEveryObject) {
    TZirvel_Utility_Tessaro_Q40_P_V program;
    program.show();
    std::unique_ptr<QWidget> kinds(everyKind());
    kinds->show();
    QDBusVirtualObject* adaptor = qtsAdaptor();
    ASSERT_NE(adaptor, nullptr) << "the bridge did not reach the accessibility bus (run under on-the-bus.sh)";

    std::vector<QAccessibleInterface*> objects;
    collect(QAccessible::queryAccessibleInterface(qApp), objects);
    std::set<std::string> differences;
    std::set<QString> described, named;
    for (QAccessibleInterface* object : objects) {
        const QString path = pathOf(object);
        const std::string where =
            (path + QStringLiteral(" (") + object->text(QAccessible::Name).left(30) + QLatin1Char(')')).toStdString();

        // Which interfaces: as the adaptor names them, by offeredBy()'s rule.
        const std::set<QString> offered = interfacesNamed(path);
        named.insert(offered.begin(), offered.end());
        for (const QString& name : offered)
            if (!AtSpiInterfaces::find(name))
                differences.insert(name.toStdString() + ": the adaptor offers it, the tables do not know it");
        for (const AtSpiInterfaces::Interface& known : AtSpiInterfaces::all())
            if (AtSpiInterfaces::offeredBy(known, object) != (offered.count(QLatin1StringView(known.name)) == 1))
                differences.insert(std::string(known.name) + ": the adaptor " +
                                   (offered.count(QLatin1StringView(known.name)) ? "offers" : "does not offer") +
                                   " it on a role " + std::to_string(static_cast<int>(object->role())) +
                                   ", offeredBy() says otherwise: " + where);

        // What each interface answers: as the adaptor describes it, in the tables.
        for (const auto& [name, content] : interfacesIn(adaptor->introspect(path))) {
            described.insert(name);
            const std::string interface = name.toStdString();
            const AtSpiInterfaces::Interface* known = AtSpiInterfaces::find(name);
            if (!known) {
                differences.insert(interface + ": the adaptor describes it, the tables do not know it");
                continue;
            }
            for (const auto& [method, arguments] : content.methods) {
                const AtSpiInterfaces::Method* entry = known->method(method);
                const std::string call = interface + "." + method.toStdString();
                if (!entry)
                    differences.insert(call + " (" + arguments.toStdString() +
                                       "): the adaptor answers it, the tables do not know it");
                else if (arguments != QLatin1StringView(entry->arguments))
                    differences.insert(call + ": takes (" + arguments.toStdString() + "), the tables say (" +
                                       entry->arguments + ")");
            }
            for (const auto& [property, typeAndWritable] : content.properties) {
                const AtSpiInterfaces::Property* entry = known->property(property);
                const std::string what = interface + " property " + property.toStdString();
                const auto& [type, writable] = typeAndWritable;
                if (!entry)
                    differences.insert(what + " (" + type.toStdString() + (writable ? ", writable" : "") +
                                       "): the adaptor has it, the tables do not know it");
                else if (type != QLatin1StringView(entry->type) || writable != entry->writable)
                    differences.insert(what + ": " + type.toStdString() + (writable ? ", writable" : "") +
                                       ", the tables say " + entry->type + (entry->writable ? ", writable" : ""));
            }
        }
    }
    for (const auto& difference : differences) ADD_FAILURE() << difference;

    // Each interface the guard passes on, met at least once: a walk that met
    // none of them would compare nothing.
    EXPECT_GT(objects.size(), 30u);
    for (const char* name : {AtSpiInterfaces::accessible, "org.a11y.atspi.Component", "org.a11y.atspi.Action",
                             AtSpiInterfaces::value, AtSpiInterfaces::application, "org.a11y.atspi.Text",
                             "org.a11y.atspi.EditableText", "org.a11y.atspi.Table"}) {
        EXPECT_TRUE(named.count(QLatin1StringView(name))) << name << " was offered on none of the objects";
        EXPECT_TRUE(described.count(QLatin1StringView(name))) << name << " was described on none of the objects";
    }
}

}  // namespace
