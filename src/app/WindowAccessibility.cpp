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
    c_.fanLevelReadout->setAccessibleName(QStringLiteral("Lüfterstufe %1 %").arg(level));
    c_.pressureReadout->setAccessibleName(QStringLiteral("Externe Pressung %1 Pa").arg(pressure));
    const QString flowText = QStringLiteral("Volumenstrom %1 m3/h").arg(flow);
    c_.flowReadout->setAccessibleName(flowText);
    // A screen reader speaks a change of the focused control's description:
    // the new flow is heard right after the step, without leaving the slider.
    c_.fanLevelSlider->setAccessibleDescription(flowText);
    c_.pressureSlider->setAccessibleDescription(flowText);
    c_.chart->setAccessibleName(
        flow > 0 ? QStringLiteral("Kennlinie bei %1 %, Betriebspunkt %2 m3/h bei %3 Pa")
                       .arg(level)
                       .arg(flow)
                       .arg(pressure)
                 : QStringLiteral("Kennlinie bei %1 %, kein Betriebspunkt: %2 m3/h bei %3 Pa")
                       .arg(level)
                       .arg(flow)
                       .arg(pressure));
}
