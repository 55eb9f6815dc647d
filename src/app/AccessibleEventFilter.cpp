/*
 * Drops accessibility events from widgets hidden within their window, but lets destruction events
 * through whatever their state.
 */
#include "AccessibleEventFilter.h"

#include "AccessibleUpdates.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessible::UpdateHandler next = nullptr;

bool hiddenControl(QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    return w && !w->isWindow() && !w->isVisibleTo(w->window());
}

}  // namespace

void AccessibleEventFilter::install() {
    // Installing twice would make next point at filter itself, and passOn would recurse without
    // end.
    static const bool installed = (next = QAccessible::installUpdateHandler(&filter), true);
    (void)installed;
}

void AccessibleEventFilter::filter(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectDestroyed && hiddenControl(event->object())) return;
    AccessibleUpdates::passOn(next, event);
}
