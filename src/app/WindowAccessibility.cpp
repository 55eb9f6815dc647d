#include "WindowAccessibility.h"

#include "AccessibleEventFilter.h"

#include "QtText.h"
#include "SliderMapping.h"
#include "SliderScale.h"
#include "SpokenTexts.h"
#include "TrackBar.h"
#include "TrackBarAccessible.h"
#include "WindowAccessible.h"

#include <QWidget>

void WindowAccessibility::installFactories() {
    static const bool installed = (TrackBarAccessible::installFactory(), WindowAccessible::installFactory(),
                                   AccessibleEventFilter::install(), true);
    (void)installed;
}

WindowAccessibility::WindowAccessibility(const Controls& controls) : c_(controls) {}

void WindowAccessibility::describe() {
    c_.fanLevelSlider->valueScale = &fanLevelScale;
    c_.fanLevelSlider->setAccessibleName(toQString(SpokenTexts::fanLevelSliderName));
    c_.pressureSlider->valueScale = &pressureScale;
    c_.pressureSlider->setAccessibleName(toQString(SpokenTexts::pressureSliderName));
    c_.fanLevelReadout->setAccessibleDescription(toQString(SpokenTexts::fanLevelReadoutDescription));
    c_.pressureReadout->setAccessibleDescription(toQString(SpokenTexts::pressureReadoutDescription));
    c_.flowReadout->setAccessibleDescription(toQString(SpokenTexts::flowReadoutDescription));
    c_.chart->setAccessibleDescription(toQString(SpokenTexts::chartDescription));
    for (const auto& l : SpokenTexts::labelWords)
        if (auto* label = c_.window->findChild<QWidget*>(toQString(l.label)))
            label->setAccessibleName(toQString(l.words));
}

void WindowAccessibility::update(const OperatingPointWindow::Spoken& spoken) {
    rename(c_.fanLevelReadout, toQString(spoken.fanLevelReadout));
    rename(c_.pressureReadout, toQString(spoken.pressureReadout));
    const QString flowText = toQString(spoken.flowReadout);
    rename(c_.flowReadout, flowText);
    // A screen reader speaks a change of the focused control's description:
    // the new flow is heard right after the step, without leaving the slider.
    redescribe(c_.fanLevelSlider, flowText);
    // Both sliders get the flow, since either may have the focus.
    redescribe(c_.pressureSlider, flowText);
    rename(c_.chart, toQString(spoken.chart));
}

// Qt announces every setting of a name or description, changed or not: each
// slider move updates them twice, on the step and at its end.
void WindowAccessibility::rename(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void WindowAccessibility::redescribe(QWidget* w, const QString& description) {
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}
