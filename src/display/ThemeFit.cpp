/*
 * Requires all three contrasts against the face to reach their minimum; a ratio exactly at the
 * minimum passes.
 */
#include "ThemeFit.h"

#include "Contrast.h"
#include "WindowLayout.h"

bool ThemeFit::designReadsOn(const SystemColours& system) {
    return Contrast::ratio(WindowLayout::blue, system.face) >= Contrast::forText &&
           Contrast::ratio(system.windowText, system.face) >= Contrast::forText &&
           Contrast::ratio(system.grooveEdge, system.face) >= Contrast::forMarks;
}
