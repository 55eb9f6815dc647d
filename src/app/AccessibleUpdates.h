#pragma once

#include <QAccessible>

// Qt keeps one accessibility update handler: whoever installs one takes the
// events from the one before, and passes on what it does not keep.
namespace AccessibleUpdates {

// `event` to `next`, the handler installed before the caller's, or, where
// there was none, to the platform's own delivery, as without the caller.
inline void passOn(QAccessible::UpdateHandler next, QAccessibleEvent* event) {
    if (next) {
        next(event);
        return;
    }
    if (!QAccessible::isActive()) return;  // nobody listens
    QAccessible::UpdateHandler front = QAccessible::installUpdateHandler(nullptr);  // the platform's own delivery
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(front);
}

}  // namespace AccessibleUpdates
