/*
 * Tests three of the system palette's active colours against the design and returns either that
 * palette or one taken from a temporary Fusion style.
 */
#include "WindowPalette.h"

#include "QtColour.h"
#include "ThemeFit.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

QPalette WindowPalette::choose(const QPalette& system) {
    const auto colour = [&](QPalette::ColorRole role) {
        return toCanvasColor(system.color(QPalette::Active, role));
    };
    // Fusion draws the groove's edge in the dark shade.
    if (ThemeFit::designReadsOn(
            {colour(QPalette::Button), colour(QPalette::WindowText), colour(QPalette::Dark)}))
        return system;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Without a Fusion style the system's palette stays in use.
    return fusion ? fusion->standardPalette() : system;
}
