/*
 * Holds fixed tables of the AT-SPI interfaces and answers two questions from them: whether a name
 * is known, and whether an object offers the interface. A lookup goes in steps: find() picks an
 * interface by name, its method() or property() picks the member, and the entry found carries the
 * signature or type to compare a call with. offeredBy() then decides from the object's role,
 * geometry and Qt interfaces. The tables are constant and last as long as the program, so the
 * pointers and spans handed out stay valid and need no freeing.
 */
#include "AtSpiInterfaces.h"

#include <QAccessible>
#include <QLatin1StringView>

#include <array>

namespace AtSpiInterfaces {
namespace {

constexpr std::array accessibleMethods{
    Method{"GetChildAtIndex", "i"},     Method{"GetChildren", ""},   Method{"GetIndexInParent", ""},
    Method{"GetRelationSet", ""},       Method{"GetRole", ""},       Method{"GetRoleName", ""},
    Method{"GetLocalizedRoleName", ""}, Method{"GetState", ""},      Method{"GetAttributes", ""},
    Method{"GetApplication", ""},       Method{"GetInterfaces", ""},
};
// "(so)" is one value, a structure of a string and an object path, not two separate ones.
constexpr std::array accessibleProperties{
    Property{"Name", "s", false},
    Property{"Description", "s", false},
    Property{"Parent", "(so)", false},
    Property{"ChildCount", "i", false},
};

// Each letter stands for one argument, in order: "iiu" is two signed 32-bit integers followed by
// an unsigned one, so GetExtents with "u" takes a single unsigned argument. An empty string means
// the method takes none.
constexpr std::array componentMethods{
    Method{"Contains", "iiu"},    Method{"GetAccessibleAtPoint", "iiu"},
    Method{"GetExtents", "u"},    Method{"GetPosition", "u"},
    Method{"GetSize", ""},        Method{"GetLayer", ""},
    Method{"GetMDIZOrder", ""},   Method{"GrabFocus", ""},
    Method{"GetAlpha", ""},       Method{"SetExtents", "iiiiu"},
    Method{"SetPosition", "iiu"}, Method{"SetSize", "ii"},
};

constexpr std::array actionMethods{
    Method{"GetDescription", "i"}, Method{"GetName", "i"},  Method{"GetKeyBinding", "i"},
    Method{"GetActions", ""},      Method{"DoAction", "i"},
};
constexpr std::array actionProperties{Property{"NActions", "i", false}};

constexpr std::array valueMethods{Method{"SetCurrentValue", "d"}};
// CurrentValue and the application's Id are the two entries in these tables marked writable.
constexpr std::array valueProperties{
    Property{"MinimumValue", "d", false},
    Property{"MaximumValue", "d", false},
    Property{"MinimumIncrement", "d", false},
    Property{"CurrentValue", "d", true},
    Property{"Text", "s", false},
};

constexpr std::array applicationMethods{Method{"GetLocale", "u"}, Method{"GetApplicationBusAddress", ""}};
constexpr std::array applicationProperties{
    Property{"ToolkitName", "s", false},
    Property{"Version", "s", false},
    Property{"Id", "i", true},
};

// Names are unique within one interface but not across them: GetAttributes takes an offset here
// and nothing in the Accessible table. A member therefore has to be looked up through its own
// interface.
constexpr std::array textMethods{
    Method{"GetText", "ii"},
    Method{"SetCaretOffset", "i"},
    Method{"GetTextBeforeOffset", "iu"},
    Method{"GetTextAtOffset", "iu"},
    Method{"GetTextAfterOffset", "iu"},
    Method{"GetCharacterAtOffset", "i"},
    Method{"GetAttributeValue", "is"},
    Method{"GetAttributes", "i"},
    Method{"GetDefaultAttributes", ""},
    Method{"GetCharacterExtents", "iu"},
    Method{"GetOffsetAtPoint", "iiu"},
    Method{"GetNSelections", ""},
    Method{"GetSelection", "i"},
    Method{"AddSelection", "ii"},
    Method{"RemoveSelection", "i"},
    Method{"SetSelection", "iii"},
    Method{"GetRangeExtents", "iiu"},
    Method{"GetBoundedRanges", "iiiiuuu"},
    Method{"GetAttributeRun", "ib"},
    Method{"GetDefaultAttributeSet", ""},
};
// CaretOffset is read-only as a property; the caret has a method of its own, SetCaretOffset.
constexpr std::array textProperties{Property{"CharacterCount", "i", false},
                                    Property{"CaretOffset", "i", false}};

constexpr std::array editableTextMethods{
    Method{"SetTextContents", "s"}, Method{"InsertText", "isi"}, Method{"CopyText", "ii"},
    Method{"CutText", "ii"},        Method{"DeleteText", "ii"},  Method{"PasteText", "i"},
};

constexpr std::array tableMethods{
    Method{"GetAccessibleAt", "ii"},      Method{"GetIndexAt", "ii"},
    Method{"GetRowAtIndex", "i"},         Method{"GetColumnAtIndex", "i"},
    Method{"GetRowDescription", "i"},     Method{"GetColumnDescription", "i"},
    Method{"GetRowExtentAt", "ii"},       Method{"GetColumnExtentAt", "ii"},
    Method{"GetRowHeader", "i"},          Method{"GetColumnHeader", "i"},
    Method{"GetSelectedRows", ""},        Method{"GetSelectedColumns", ""},
    Method{"IsRowSelected", "i"},         Method{"IsColumnSelected", "i"},
    Method{"IsSelected", "ii"},           Method{"AddRowSelection", "i"},
    Method{"AddColumnSelection", "i"},    Method{"RemoveRowSelection", "i"},
    Method{"RemoveColumnSelection", "i"}, Method{"GetRowColumnExtentsAtIndex", "i"},
};
constexpr std::array tableProperties{
    Property{"NRows", "i", false},         Property{"NColumns", "i", false},
    Property{"Caption", "(so)", false},    Property{"Summary", "(so)", false},
    Property{"NSelectedRows", "i", false}, Property{"NSelectedColumns", "i", false},
};

constexpr std::array tableCellMethods{Method{"GetRowColumnSpan", ""}};
constexpr std::array tableCellProperties{
    Property{"ColumnSpan", "i", false},
    Property{"Position", "(ii)", false},
    Property{"RowSpan", "i", false},
    Property{"Table", "(so)", false},
};

constexpr std::array imageMethods{Method{"GetImageExtents", "u"}, Method{"GetImagePosition", "u"},
                                  Method{"GetImageSize", ""}};
constexpr std::array imageProperties{Property{"ImageDescription", "s", false},
                                     Property{"ImageLocale", "s", false}};

constexpr std::array selectionMethods{
    Method{"GetSelectedChild", "i"}, Method{"SelectChild", "i"}, Method{"DeselectSelectedChild", "i"},
    Method{"IsChildSelected", "i"},  Method{"SelectAll", ""},    Method{"ClearSelection", ""},
    Method{"DeselectChild", "i"},
};
constexpr std::array selectionProperties{Property{"NSelectedChildren", "i", false}};

// Ties each name to its tables. The spans point at the arrays above without copying them, so those
// must keep static storage. An empty {} gives an interface without properties, for which
// property() returns null whatever the name.
const std::array interfaces{
    Interface{accessible, accessibleMethods, accessibleProperties},
    Interface{"org.a11y.atspi.Component", componentMethods, {}},
    Interface{"org.a11y.atspi.Action", actionMethods, actionProperties},
    Interface{value, valueMethods, valueProperties},
    Interface{application, applicationMethods, applicationProperties},
    Interface{"org.a11y.atspi.Text", textMethods, textProperties},
    Interface{"org.a11y.atspi.EditableText", editableTextMethods, {}},
    Interface{"org.a11y.atspi.Table", tableMethods, tableProperties},
    Interface{"org.a11y.atspi.TableCell", tableCellMethods, tableCellProperties},
    Interface{"org.a11y.atspi.Image", imageMethods, imageProperties},
    Interface{"org.a11y.atspi.Selection", selectionMethods, selectionProperties},
};

// Shared by the interface, method and property lookups; it needs no more of an entry than a name.
// The match is exact and case-sensitive, and an unknown or empty name gives null.
template <typename Entry>
const Entry* named(std::span<const Entry> entries, const QString& name) {
    // By reference, because the address of the entry is returned: a copy would be gone once the
    // loop ends.
    for (const Entry& e : entries)
        if (name == QLatin1StringView(e.name)) return &e;
    return nullptr;
}

}  // namespace

const Method* Interface::method(const QString& member) const {
    return named(methods, member);
}

const Property* Interface::property(const QString& propertyName) const {
    return named(properties, propertyName);
}

const Interface* find(const QString& name) {
    return named(all(), name);
}

std::span<const Interface> all() {
    return interfaces;
}

// The object must not be null, since apart from Accessible, which each object has, the listed
// interfaces are decided by asking it. A name not handled below gives false.
bool offeredBy(const Interface& interface, QAccessibleInterface* object) {
    const QLatin1StringView name(interface.name);
    if (name == QLatin1StringView(accessible)) return true;
    if (name == QLatin1StringView("org.a11y.atspi.Component")) {
        // An accessible object need not have a QObject behind it, hence the null checks on o
        // below.
        const QObject* o = object->object();
        const QAccessible::Role role = object->role();
        // One condition is enough. A list item with an empty rectangle still counts through its
        // role, and a widget of no size through being a widget. The class is asked for by name, so
        // no Qt Quick header is needed here.
        return !object->rect().isEmpty() || (o && o->isWidgetType()) || role == QAccessible::ListItem ||
               role == QAccessible::Cell || role == QAccessible::TreeItem || role == QAccessible::Row ||
               (o && o->inherits("QSGItem"));
    }
    if (name == QLatin1StringView(application)) return object->role() == QAccessible::Application;
    // A value interface alone is enough: a slider without an action interface is still offered
    // Action.
    if (name == QLatin1StringView("org.a11y.atspi.Action"))
        return object->actionInterface() || object->valueInterface();
    if (name == QLatin1StringView("org.a11y.atspi.Text")) return object->textInterface();
    if (name == QLatin1StringView("org.a11y.atspi.EditableText")) return object->editableTextInterface();
    if (name == QLatin1StringView(value)) return object->valueInterface();
    if (name == QLatin1StringView("org.a11y.atspi.Table")) return object->tableInterface();
    // find() still knows these three, so a name found there does not mean that an object offers
    // it.
    return false;  // Image, Selection and TableCell: Qt 6.4's bridge offers none of them
}

}  // namespace AtSpiInterfaces
