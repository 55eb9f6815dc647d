/*
 * Checks the contrast arithmetic first and then the decision built on colours that must stay
 * readable. The ratios are pinned at their two ends, 1 and 21, and for two of the window's own
 * colours on the light face. The darkening is pinned from both sides, and the theme decision by a
 * table of system palettes.
 */
#include "Contrast.h"
#include "ThemeFit.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr CanvasColor face{239, 239, 239};  // Qt Fusion's light button face, the design's

TEST(Contrast, MeasuresAsTheGuidelinesDo) {
    EXPECT_DOUBLE_EQ(Contrast::ratio(clBlack, clWhite), 21);
    EXPECT_DOUBLE_EQ(Contrast::ratio(face, face), 1);
    EXPECT_NEAR(Contrast::ratio(WindowLayout::fuchsia, face), 2.73, 0.005);  // the title as designed
    EXPECT_NEAR(Contrast::ratio(WindowLayout::blue, face), 7.47, 0.005);     // the instructions
}

TEST(Contrast, DarkensAColourJustEnoughToReadAsText) {
    // Red and blue come down together from fuchsia while green stays 0, so the hue is kept.
    const CanvasColor title = Contrast::darkenedToReach(WindowLayout::fuchsia, face, Contrast::forText);
    EXPECT_EQ(title, (CanvasColor{193, 0, 193}));
    EXPECT_GE(Contrast::ratio(title, face), Contrast::forText);
    // One step lighter would not do: the shade is the lightest that reads.
    EXPECT_LT(Contrast::ratio(CanvasColor{196, 0, 196}, face), Contrast::forText);
    // A colour that reads already stays as it is.
    EXPECT_EQ(Contrast::darkenedToReach(WindowLayout::blue, face, Contrast::forText), WindowLayout::blue);
}

TEST(ThemeFit, KeepsTheSystemsColoursOnlyWhereTheDesignReadsOnThem) {
    const struct {
        const char* name;
        // The colours stand in the order face, text, groove edge. In the last row black text and
        // groove stand out well from the grey, so the row turns on the blue alone.
        ThemeFit::SystemColours system;
        bool reads;
    } cases[] = {
        {"black on white", {clWhite, clBlack, clBlack}, true},
        {"a dark theme: blue instructions on a dark face",
         {{59, 59, 59}, {240, 240, 240}, {30, 30, 30}},
         false},
        {"light grey text on a light face", {face, {150, 150, 150}, clBlack}, false},
        {"a faint groove", {clWhite, clBlack, {200, 200, 200}}, false},
        {"Fusion's light palette: its groove under 3 : 1, the design kept",
         {face, clBlack, {160, 160, 160}},
         false},
        {"a warm light face with a dark groove edge", {{230, 200, 170}, clBlack, {90, 70, 50}}, true},
        {"a mid-grey face the blue cannot stand on", {{128, 128, 128}, clBlack, clBlack}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ThemeFit::designReadsOn(c.system), c.reads) << c.name;
}

}  // namespace
