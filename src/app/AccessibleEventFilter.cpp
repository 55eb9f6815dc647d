#include "AccessibleEventFilter.h"

#include "AtSpiAdaptorGuard.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace {

QAccessible::UpdateHandler next = nullptr;

// What was last passed on, per object and kind of change.
QHash<QPair<QObject*, int>, QVariant>& lastSent() {
    static QHash<QPair<QObject*, int>, QVariant> sent;
    return sent;
}

}  // namespace

void AccessibleEventFilter::install() {
    static const bool installed = (next = QAccessible::installUpdateHandler(&filter), true);
    (void)installed;
}

void AccessibleEventFilter::filter(QAccessibleEvent* event) {
    if (!QAccessible::isActive()) return;  // nobody listens
    if (!tellsSomethingNew(event)) return;
    if ((event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged) &&
        AtSpiAdaptorGuard::sendTextChange(event->accessibleInterface(), event->type()))
        return;
    if (next) {
        next(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);  // the platform's own delivery, then back
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filter);
}

bool AccessibleEventFilter::tellsSomethingNew(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (event->type() == QAccessible::ObjectDestroyed) {
        for (int kind :
             {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::ValueChanged})
            lastSent().remove({object, kind});
        return true;
    }
    if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && !w->isVisibleTo(w->window()))
        return false;

    QVariant now;
    switch (event->type()) {
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged: {
            QAccessibleInterface* iface = event->accessibleInterface();
            if (!iface) return true;
            now = iface->text(event->type() == QAccessible::NameChanged ? QAccessible::Name
                                                                        : QAccessible::Description);
            break;
        }
        case QAccessible::ValueChanged:
            now = static_cast<QAccessibleValueChangeEvent*>(event)->value();
            break;
        default:
            return true;
    }
    QVariant& sent = lastSent()[{object, static_cast<int>(event->type())}];
    if (sent.isValid() && sent == now) return false;
    sent = now;
    return true;
}
