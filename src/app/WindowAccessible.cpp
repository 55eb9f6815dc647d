#include "WindowAccessible.h"

#include "ChartView.h"
#include "QtText.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"
#include "WindowLayout.h"

#include <algorithm>

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

void WindowAccessible::installFactory() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* window = dynamic_cast<TZirvel_Utility_Tessaro_Q40_P_V*>(object))
            return new WindowAccessible(window);
        // The chart area carries the chart's text alternative: an image with a name.
        auto* w = qobject_cast<QWidget*>(object);
        if (w && dynamic_cast<TZirvel_Utility_Tessaro_Q40_P_V*>(w->parentWidget()) &&
            w->objectName() == QLatin1String(WindowLayout::image1Name.data(),
                                             static_cast<qsizetype>(WindowLayout::image1Name.size())))
            return new QAccessibleWidget(w, QAccessible::Graphic);
        return nullptr;
    });
}

namespace {

// A read-out's caption is heard with the read-out's words, not as a line of its own.
bool isReadoutCaption(const QWidget* w) {
    const QString name = w->objectName();
    return std::any_of(WindowLayout::readoutCaptions.begin(), WindowLayout::readoutCaptions.end(),
                       [&](std::string_view caption) { return name == toQString(caption); });
}

}  // namespace

// Before the window is first shown every control counts that will show with it.
// The chart's image is no control: the chart area under it speaks for it.
QList<QWidget*> WindowAccessible::shownControls() const {
    QList<QWidget*> shown;
    for (QObject* o : widget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(widget()) &&
                                                 !dynamic_cast<ChartView*>(w) && !isReadoutCaption(w))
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
