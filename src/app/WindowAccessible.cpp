#include "WindowAccessible.h"

#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

void WindowAccessible::installFactory() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* window = dynamic_cast<TZirvel_Utility_Tessaro_Q40_P_V*>(object))
            return new WindowAccessible(window);
        return nullptr;
    });
}

// Before the window is first shown every control counts that will show with it.
QList<QWidget*> WindowAccessible::shownControls() const {
    QList<QWidget*> shown;
    for (QObject* o : widget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(widget()))
            shown.append(w);
    return shown;
}

int WindowAccessible::childCount() const {
    return static_cast<int>(shownControls().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const QList<QWidget*> shown = shownControls();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    return static_cast<int>(shownControls().indexOf(qobject_cast<QWidget*>(child->object())));
}
