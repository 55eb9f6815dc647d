#include "WindowAccessibility.h"

#include "MainWindowState.h"
#include "SliderMapping.h"
#include "TrackBar.h"
#include "TrackBarAccessible.h"

#include <QWidget>

void WindowAccessibility::installFactories() {
    static const bool installed = (TrackBarAccessible::installFactory(), true);
    (void)installed;
}

WindowAccessibility::WindowAccessibility(const Controls& controls) : c_(controls) {}

void WindowAccessibility::describe() {
    c_.fanLevelSlider->shownValue = [](int position) { return fanLevelFromPosition(position); };
    c_.fanLevelSlider->unit = QStringLiteral("%");
    c_.fanLevelSlider->setAccessibleName(QStringLiteral("Lüfterstufe in %"));
    c_.fanLevelSlider->setAccessibleDescription(
        QStringLiteral("Stellt die Lüfterstufe ein, von 99 % oben bis 15 % unten, in Schritten von 1 %"));
    c_.pressureSlider->shownValue = [](int position) {
        return static_cast<int>(pressureFromPosition(position));
    };
    c_.pressureSlider->unit = QStringLiteral("Pa");
    c_.pressureSlider->setAccessibleName(QStringLiteral("Externe Pressung in Pa"));
    c_.pressureSlider->setAccessibleDescription(QStringLiteral(
        "Stellt die gemessene externe Pressung ein, von 715 Pa oben bis 20 Pa unten, in Schritten "
        "von 5 Pa"));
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
    c_.flowReadout->setAccessibleName(QStringLiteral("Volumenstrom %1 m3/h").arg(flow));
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
