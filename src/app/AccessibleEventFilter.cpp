/*
 * Puts a filter in front of whatever accessibility update handler was there before. Events it lets
 * through go to that handler or, if there was none, to AtSpiAdaptorGuard for text changes and to
 * Qt's own delivery for the rest.
 */
#include "AccessibleEventFilter.h"

#include "AtSpiAdaptorGuard.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessible::UpdateHandler next = nullptr;

bool hiddenControl(QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Asks about visibility relative to the window, so controls do not count as hidden merely
    // because their window is not shown yet.
    return w && !w->isWindow() && !w->isVisibleTo(w->window());
}

}  // namespace

void AccessibleEventFilter::install() {
    // Runs once; a second installation would store filter as its own successor and recurse.
    static const bool installed = (next = QAccessible::installUpdateHandler(&filter), true);
    (void)installed;
}

void AccessibleEventFilter::filter(QAccessibleEvent* event) {
    // Destruction is reported even for hidden controls, so that listeners can drop the object.
    if (event->type() != QAccessible::ObjectDestroyed && hiddenControl(event->object())) return;
    if (next) {
        next(event);
        return;
    }
    if (!QAccessible::isActive()) return;  // nobody listens
    if ((event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged) &&
        AtSpiAdaptorGuard::sendTextChange(event->accessibleInterface(), event->type()))
        return;
    // While filter is installed, updateAccessibility would call it again without end.
    QAccessible::installUpdateHandler(nullptr);  // the platform's own delivery, then back
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filter);
}
