#include "WindowAccessibility.h"

#include "AccessibleEventFilter.h"
#include "AtSpiAdaptorGuard.h"

#include "MainWindowState.h"
#include "SliderMapping.h"
#include "TrackBar.h"
#include "TrackBarAccessible.h"
#include "WindowAccessible.h"

#include <QWidget>

void WindowAccessibility::installFactories() {
    static const bool installed = (TrackBarAccessible::installFactory(), WindowAccessible::installFactory(),
                                   AccessibleEventFilter::install(), AtSpiAdaptorGuard::install(), true);
    (void)installed;
}

WindowAccessibility::WindowAccessibility(const Controls& controls) : c_(controls) {}

void WindowAccessibility::describe() {
    c_.fanLevelSlider->shownValue = [](int position) { return fanLevelFromPosition(position); };
    c_.fanLevelSlider->unit = QStringLiteral("%");
    c_.fanLevelSlider->setAccessibleName(QStringLiteral("Lüfterstufe in %"));
    c_.pressureSlider->shownValue = [](int position) {
        return static_cast<int>(pressureFromPosition(position));
    };
    c_.pressureSlider->unit = QStringLiteral("Pa");
    c_.pressureSlider->setAccessibleName(QStringLiteral("Externe Pressung in Pa"));
    c_.fanLevelReadout->setAccessibleDescription(QStringLiteral("Eingestellte Lüfterstufe"));
    c_.pressureReadout->setAccessibleDescription(QStringLiteral("Eingestellte externe Pressung"));
    c_.flowReadout->setAccessibleDescription(QStringLiteral("Effektiver Volumenstrom am Betriebspunkt"));
    c_.chart->setAccessibleDescription(QStringLiteral(
        "Diagramm der Lüfterkennlinie: Volumenstrom nach rechts in m3/h, externe Pressung nach "
        "oben in Pa; der grüne Punkt markiert den Betriebspunkt"));
}

void WindowAccessibility::update(const MainWindowState& state) {
    const int level = fanLevelFromPosition(c_.fanLevelSlider->value());
    const int pressure = wholePressure(state.Pressure);
    const int flow = state.Flow;
    rename(c_.fanLevelReadout, QStringLiteral("Lüfterstufe %1 %").arg(level));
    rename(c_.pressureReadout, QStringLiteral("Externe Pressung %1 Pa").arg(pressure));
    const QString flowText = QStringLiteral("Volumenstrom %1 m3/h").arg(flow);
    rename(c_.flowReadout, flowText);
    // A screen reader speaks a change of the focused control's description:
    // the new flow is heard right after the step, without leaving the slider.
    redescribe(c_.fanLevelSlider, flowText);
    redescribe(c_.pressureSlider, flowText);
    rename(c_.chart, flow > 0 ? QStringLiteral("Kennlinie bei %1 %, Betriebspunkt %2 m3/h bei %3 Pa")
                                    .arg(level)
                                    .arg(flow)
                                    .arg(pressure)
                              : QStringLiteral("Kennlinie bei %1 %, kein Betriebspunkt: %2 m3/h bei %3 Pa")
                                    .arg(level)
                                    .arg(flow)
                                    .arg(pressure));
}

// Qt announces every setting of a name or description, changed or not: each
// slider move updates them twice, on the step and at its end.
void WindowAccessibility::rename(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void WindowAccessibility::redescribe(QWidget* w, const QString& description) {
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}
