#include "FlowCalculation.h"
#include "MainWindowState.h"
#include "SliderScale.h"
#include "SpokenTexts.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// What a screen reader spells out rather than reads: brackets, colons,
// semicolons, slashes, the percent sign, a minus, and units as the window
// writes them ("m3", "Pa" on its own).
::testing::AssertionResult saysOnlyWords(const std::string& text) {
    for (const char sign : std::string_view("()[]:;/%-+*=<>")) {
        if (text.find(sign) != std::string::npos)
            return ::testing::AssertionFailure() << "'" << sign << "' in \"" << text << "\"";
    }
    for (const std::string_view unit : {"m3", " Pa ", " Pa,"}) {
        if ((text + " ").find(unit) != std::string::npos)
            return ::testing::AssertionFailure() << "\"" << unit << "\" in \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Every fixed text and the texts of the start state and of a state without an
// operating point, as both the window and the page hand them to a screen reader.
TEST(SpokenTexts, AreWordsWithTheUnitsSpelledOut) {
    const struct {
        std::string text, expected;
    } table[] = {
        {std::string(SpokenTexts::fanLevelSliderName), "Lüfterstufe in Prozent"},
        {std::string(SpokenTexts::pressureSliderName), "Externe Pressung in Pascal"},
        {SpokenTexts::fanLevelSliderDescription(),
         "Stellt die Lüfterstufe ein, von 99 Prozent oben bis 15 Prozent unten, in Schritten von 1 Prozent"},
        {SpokenTexts::pressureSliderDescription(),
         "Stellt die gemessene externe Pressung ein, von 715 Pascal oben bis 20 Pascal unten, in Schritten "
         "von 5 "
         "Pascal"},
        {SpokenTexts::withUnit(99, fanLevelScale.unit), "99 Prozent"},
        {SpokenTexts::withUnit(100, pressureScale.unit), "100 Pascal"},
        {SpokenTexts::fanLevelReadout(99), "Lüfterstufe 99 Prozent"},
        {SpokenTexts::pressureReadout(100), "Externe Pressung 100 Pascal"},
        {SpokenTexts::flowReadout(495, 99, 100), "Volumenstrom 495 Kubikmeter pro Stunde"},
        {SpokenTexts::flowReadout(-236, 25, 300),
         "Volumenstrom, das Gerät erreicht bei 25 Prozent und 300 Pascal keinen Betriebspunkt"},
        {SpokenTexts::chart(99, 495, 100),
         "Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal"},
        {SpokenTexts::chart(25, -236, 300), "Kennlinie bei 25 Prozent, kein Betriebspunkt bei 300 Pascal"},
        {std::string(SpokenTexts::chartDescription),
         "Diagramm der Lüfterkennlinie, Volumenstrom nach rechts in Kubikmeter pro Stunde, externe Pressung "
         "nach "
         "oben in Pascal, der grüne Punkt markiert den Betriebspunkt"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(row.text, row.expected);
        EXPECT_TRUE(saysOnlyWords(row.text));
    }
    for (const auto name :
         {SpokenTexts::fanLevelLowerName, SpokenTexts::fanLevelRaiseName, SpokenTexts::pressureLowerName,
          SpokenTexts::pressureRaiseName, SpokenTexts::lowestReached, SpokenTexts::highestReached,
          SpokenTexts::fanLevelReadoutDescription, SpokenTexts::pressureReadoutDescription,
          SpokenTexts::flowReadoutDescription})
        EXPECT_TRUE(saysOnlyWords(std::string(name)));
    for (const auto& l : SpokenTexts::labelWords) {
        EXPECT_TRUE(saysOnlyWords(std::string(l.words))) << l.label;
        EXPECT_NO_THROW(WindowLayout::label(l.label));
    }
}

// Every state the sliders reach: the flow is a number only where there is an
// operating point, and no text has a sign in it.
TEST(SpokenTexts, EveryReachableStateIsSaidInWords) {
    int withoutOperatingPoint = 0;
    for (int level = fanLevelScale.bottomValue(); level <= fanLevelScale.topValue(); ++level) {
        for (int pressure = pressureScale.bottomValue(); pressure <= pressureScale.topValue();
             pressure += pressureScale.step) {
            MainWindowState state;
            state.FanLevel = level;
            state.Pressure = pressure;
            calculateFlow(state);
            const std::string flow = SpokenTexts::flowReadout(state.Flow, level, pressure);
            const std::string chart = SpokenTexts::chart(level, state.Flow, pressure);
            ASSERT_TRUE(saysOnlyWords(flow));
            ASSERT_TRUE(saysOnlyWords(chart));
            if (state.Flow > 0) {
                ASSERT_EQ(flow, "Volumenstrom " + std::to_string(state.Flow) + " Kubikmeter pro Stunde");
            } else {
                ASSERT_NE(flow.find("keinen Betriebspunkt"), std::string::npos) << flow;
                ASSERT_NE(chart.find("kein Betriebspunkt"), std::string::npos) << chart;
                ++withoutOperatingPoint;
            }
        }
    }
    EXPECT_GT(withoutOperatingPoint, 0);  // the rule above was put to work
}

}  // namespace
