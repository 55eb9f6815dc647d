#include "EntryTexts.h"
#include "FlowProposal.h"
#include "ReadoutEntry.h"
#include "SliderScale.h"
#include "ValueEntry.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <cstdlib>

#include <memory>
#include <string>

namespace {

// An active window, so the entry and the sliders take the focus as on a desktop.
class ReadoutEntryFixture : public WindowFixture {
protected:
    // Called again by the test that needs a fresh window per case: the base's new window then
    // replaces the old one. The wait matters because a Qt widget has focus only while its window
    // is active.
    void SetUp() override {
        WindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Looked up on each call, since a pointer kept across SetUp would belong to the window it
    // replaced.
    QLineEdit* edit() const { return window->entry().edit(); }
    QLabel* message() const { return window->entry().message(); }

    // Double click on a read-out, the typed text over what the entry holds, then Enter.
    void typeOver(const char* readout, const QString& typed) {
        QTest::mouseDClick(label(readout), Qt::LeftButton);
        // On failure this returns from the helper only; the calling test runs on.
        ASSERT_TRUE(edit()->isVisible());
        // Nothing is cleared first: the entry opens with its value selected, so the first key
        // replaces it.
        QTest::keyClicks(edit(), typed);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    // The state two windows are compared by. The message beside the read-out is left out, so 137
    // typed, which brings up a rounding message, still equals 135 reached by keys.
    struct Shown {
        std::string fanLevel, pressure, flow;
        QImage chart;
        int fanPosition, pressurePosition;
        bool operator==(const Shown&) const = default;
    };
    static Shown shown(const TZirvel_Utility_Tessaro_Q40_P_V& w) {
        const auto text = [&](const char* name) {
            return w.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
        };
        const auto position = [&](const char* name) {
            return w.findChild<QSlider*>(QString::fromLatin1(name))->value();
        };
        // Filled by position, so the order must follow the members of Shown.
        return {text("Label2"),           text("Label4"),        text("Label9"),
                w.chart().image().copy(), position("TrackBar1"), position("TrackBar2")};
    }
};

struct Typed {
    const char* readout;
    const char* typed;
    const char* slider;
    Qt::Key key;  // pressed `presses` times on a fresh window, it gets to the same value
    int presses;
    const char* shows;
};

// Typed over a read-out, the window shows what the same value shows by keys.
TEST_F(ReadoutEntryFixture, ATypedValueShowsWhatTheSameValueShowsByKeys) {
    // Pressure starts at 100 and a key press moves it by 5: seven Up give 135, seven Down 65. 137
    // rounds down to 135, and 62,5, half-way between 60 and 65, rounds up. Home goes to the
    // slider's minimum, which is the highest pressure, 715. The fan level starts at 99 and moves
    // by 1, so 37 Down give 62.
    const Typed cases[] = {
        {"Label4", "135", "TrackBar2", Qt::Key_Up, 7, "135Pa"},
        {"Label4", "137", "TrackBar2", Qt::Key_Up, 7, "135Pa"},
        {"Label4", " 62,5 Pa", "TrackBar2", Qt::Key_Down, 7, "65Pa"},
        {"Label4", "715", "TrackBar2", Qt::Key_Home, 1, "715Pa"},
        {"Label2", "62%", "TrackBar1", Qt::Key_Down, 37, "62%"},
        {"Label2", "15", "TrackBar1", Qt::Key_End, 1, "15%"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();  // a fresh window for each
        typeOver(c.readout, QString::fromUtf8(c.typed));
        EXPECT_FALSE(edit()->isVisible());
        // Checked before the second window is shown, as that one may take the focus.
        EXPECT_EQ(QApplication::focusWidget(), slider(c.slider));

        TZirvel_Utility_Tessaro_Q40_P_V byKeys;
        byKeys.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&byKeys));
        // The same wait as in the fixture, so both windows are past their start-up timer when
        // compared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return byKeys.timer1Firings() > 0; }, 2000));
        auto* bar = byKeys.findChild<QSlider*>(QString::fromLatin1(c.slider));
        for (int i = 0; i < c.presses; ++i) QTest::keyClick(bar, c.key);
        EXPECT_EQ(shown(*window), shown(byKeys));
        // The comparison alone would pass if both windows were wrong in the same way; the literal
        // text rules that out.
        EXPECT_EQ(text(c.readout), c.shows);
    }
}

TEST_F(ReadoutEntryFixture, OpensOverTheReadoutWithTheValueSelectedAndNamed) {
    QTest::keyClick(slider("TrackBar2"), Qt::Key_Return);
    ASSERT_TRUE(edit()->isVisible());
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("100"));
    EXPECT_EQ(edit()->selectedText(), QStringLiteral("100"));
    EXPECT_TRUE(edit()->geometry().intersects(label("Label4")->geometry()));
    EXPECT_EQ(edit()->accessibleName().toStdString(), EntryTexts::pressureEntryName);
    // What it takes, heard as on the page: in words.
    EXPECT_EQ(edit()->accessibleDescription(), QStringLiteral("20 bis 715 Pascal, in Schritten von 5 Pascal"));
    QTest::keyClick(edit(), Qt::Key_Escape);

    QTest::mouseDClick(label("Label2"), Qt::LeftButton);
    EXPECT_EQ(edit()->text(), QStringLiteral("99"));
    EXPECT_EQ(edit()->accessibleName().toStdString(), EntryTexts::fanLevelEntryName);
    EXPECT_TRUE(edit()->geometry().intersects(label("Label2")->geometry()));
    EXPECT_TRUE(window->rect().contains(edit()->geometry()));
}

TEST_F(ReadoutEntryFixture, EscapeAndLeavingChangeNothing) {
    const Shown before = shown(*window);
    QTest::mouseDClick(label("Label4"), Qt::LeftButton);
    // 300 lies within the scale and differs from the starting 100, so a value taken by mistake
    // would change the snapshot.
    QTest::keyClicks(edit(), QStringLiteral("300"));
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_FALSE(edit()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), slider("TrackBar2"));
    EXPECT_EQ(shown(*window), before);

    QTest::mouseDClick(label("Label4"), Qt::LeftButton);
    QTest::keyClicks(edit(), QStringLiteral("300"));
    slider("TrackBar1")->setFocus(Qt::TabFocusReason);  // the focus leaves
    EXPECT_FALSE(edit()->isVisible());
    EXPECT_EQ(shown(*window), before);
}

// Too high, not a number, empty: nothing moves, the entry stays with its text selected and says why.
TEST_F(ReadoutEntryFixture, ARejectedTextLeavesTheStateAndSaysWhy) {
    const Shown before = shown(*window);
    for (const char* typed : {"900", "abc", " "}) {
        SCOPED_TRACE(typed);
        const ValueEntry read = ValueEntry::read(typed, pressureScale);
        const std::string why = read.message;
        if (!edit()->isVisible()) QTest::mouseDClick(label("Label4"), Qt::LeftButton);
        QTest::keyClicks(edit(), QString::fromUtf8(typed));
        QTest::keyClick(edit(), Qt::Key_Return);
        EXPECT_EQ(shown(*window), before);
        ASSERT_TRUE(edit()->isVisible());
        EXPECT_TRUE(edit()->hasFocus());
        EXPECT_EQ(edit()->selectedText(), edit()->text());
        EXPECT_TRUE(message()->isVisible());
        EXPECT_EQ(message()->text().toStdString(), why);
        // Heard on the focused entry, the unit in words.
        EXPECT_EQ(edit()->accessibleDescription().toStdString(), read.spokenMessage);
        EXPECT_TRUE(window->rect().contains(message()->geometry()));
        EXPECT_FALSE(message()->geometry().intersects(edit()->geometry()));
    }
    // Corrected, it is taken; the message goes with the entry.
    QTest::keyClicks(edit(), QStringLiteral("135"));
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_FALSE(edit()->isVisible());
    EXPECT_FALSE(message()->isVisible());
    EXPECT_EQ(text("Label4"), "135Pa");
}

TEST_F(ReadoutEntryFixture, ARoundedValueIsSaidBesideTheReadoutUntilTheSliderMovesOn) {
    typeOver("Label4", QStringLiteral("137"));
    EXPECT_EQ(text("Label4"), "135Pa");
    ASSERT_TRUE(message()->isVisible());
    EXPECT_EQ(message()->text().toStdString(), EntryTexts::rounded(pressureScale, 135));
    EXPECT_TRUE(
        slider("TrackBar2")->accessibleDescription().startsWith(QStringLiteral("Auf 135 Pascal gerundet, ")));
    QTest::keyClick(slider("TrackBar2"), Qt::Key_Up);
    EXPECT_FALSE(message()->isVisible());
}

// Both sliders of a shown window to a level and a pressure, by keys as a user would.
void pressTo(TZirvel_Utility_Tessaro_Q40_P_V& w, int level, int pressure) {
    const auto press = [&](const char* name, int steps) {
        auto* bar = w.findChild<QSlider*>(QString::fromLatin1(name));
        for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(bar, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    };
    press("TrackBar1",
          fanLevelScale.positionOf(level) - w.findChild<QSlider*>(QStringLiteral("TrackBar1"))->value());
    press("TrackBar2",
          pressureScale.positionOf(pressure) - w.findChild<QSlider*>(QStringLiteral("TrackBar2"))->value());
}

struct TargetCase {
    int level, pressure;  // where the sliders stand
    const char* typed;
    int proposedLevel, shownPressure;
    FlowProposal::Point point;  // in the note
    const char* number;         // the target as the note shows it
};

// Typed over the flow read-out, the target moves both sliders; the window then
// shows what the same positions show by keys, the note under the flow, heard on the slider.
TEST_F(ReadoutEntryFixture, ATargetFlowMovesBothSlidersAsKeysWouldAndSaysTheNote) {
    const TargetCase cases[] = {
        {99, 100, "300", 61, 35, {61, 37, 304}, "300"},
        {99, 100, "180,5 m\u00B3/h", 42, 20, {42, 13, 185}, "180,5"},
        {99, 20, "100", 31, 20, {31, 1, 125}, "100"},   // below the pressure slider's range
        {85, 500, "69", 85, 500, {85, 500, 69}, "69"},  // met where it stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        pressTo(*window, c.level, c.pressure);
        typeOver("Label9", QString::fromUtf8(c.typed));
        EXPECT_FALSE(edit()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), slider("TrackBar1"));

        TZirvel_Utility_Tessaro_Q40_P_V byKeys;
        byKeys.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&byKeys));
        ASSERT_TRUE(QTest::qWaitFor([&] { return byKeys.timer1Firings() > 0; }, 2000));
        pressTo(byKeys, c.proposedLevel, c.shownPressure);
        EXPECT_EQ(shown(*window), shown(byKeys));
        EXPECT_EQ(text("Label2"), std::to_string(c.proposedLevel) + "%");
        EXPECT_EQ(text("Label4"), std::to_string(c.shownPressure) + "Pa");

        const auto note = EntryTexts::proposal(c.number, c.point);
        ASSERT_TRUE(message()->isVisible());
        EXPECT_EQ(message()->text().toStdString(), note.shown);
        EXPECT_TRUE(window->rect().contains(message()->geometry()));
        EXPECT_FALSE(message()->geometry().intersects(label("Label9")->geometry()));
        const auto heard = slider("TrackBar1")->accessibleDescription().toStdString();
        EXPECT_TRUE(heard.starts_with(note.spoken)) << heard;
        EXPECT_TRUE(heard.ends_with(label("Label9")->accessibleName().toStdString()))
            << heard;  // the new flow
    }
}

// The key on either slider opens it holding the flow, named for a screen
// reader; the focus goes back to that slider.
TEST_F(ReadoutEntryFixture, TheTargetKeyOpensTheEntryFromEitherSlider) {
    for (const char* name : {"TrackBar2", "TrackBar1"}) {
        QTest::keyClick(slider(name), Qt::Key_V, Qt::ControlModifier);  // a shortcut of the desktop's, not ours
        EXPECT_FALSE(edit()->isVisible()) << name;
        QTest::keyClick(slider(name), Qt::Key_V);
        ASSERT_TRUE(edit()->isVisible()) << name;
        EXPECT_TRUE(edit()->hasFocus());
        EXPECT_EQ(edit()->text(), QStringLiteral("495"));
        EXPECT_EQ(edit()->selectedText(), QStringLiteral("495"));
        EXPECT_EQ(edit()->accessibleName().toStdString(), EntryTexts::targetFlowEntryName);
        EXPECT_EQ(edit()->accessibleDescription(), QStringLiteral("ein Volumenstrom über 0 Kubikmeter pro Stunde"));
        EXPECT_TRUE(edit()->geometry().intersects(label("Label9")->geometry()));
        EXPECT_TRUE(window->rect().contains(edit()->geometry()));
        QTest::keyClicks(edit(), QStringLiteral("300"));
        QTest::keyClick(edit(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), slider(name));
        EXPECT_TRUE(message()->isVisible());
        SetUp();
    }
}

// The note stays through the window's own handling and goes with the next
// slider move, or as an entry opens.
TEST_F(ReadoutEntryFixture, TheNoteStaysUntilASliderMovesOrAnEntryOpens) {
    typeOver("Label9", QStringLiteral("300"));
    ASSERT_TRUE(message()->isVisible());
    QTest::qWait(5500);  // longer than a rounded value's note lasts
    EXPECT_TRUE(message()->isVisible());
    QTest::keyClick(slider("TrackBar1"), Qt::Key_Up);
    EXPECT_FALSE(message()->isVisible());

    typeOver("Label9", QStringLiteral("300"));
    ASSERT_TRUE(message()->isVisible());
    QTest::mouseDClick(label("Label4"), Qt::LeftButton);
    EXPECT_FALSE(message()->isVisible());
}

// Too much for the unit on this system, not a number, nothing to start from:
// nothing moves, the entry stays open with its text selected and says why.
TEST_F(ReadoutEntryFixture, ARefusedTargetChangesNothingAndSaysWhy) {
    const struct {
        int level, pressure;
        const char* typed;
        EntryTexts::Said why;
    } cases[] = {
        {99, 100, "600", EntryTexts::unreachable({95, 100, 495})},
        {99, 100, "abc", EntryTexts::targetNotANumber()},
        {99, 100, "0", EntryTexts::targetNotAboveZero()},
        {15, 100, "300", EntryTexts::noOperatingPoint()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        pressTo(*window, c.level, c.pressure);
        const Shown before = shown(*window);
        typeOver("Label9", QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(*window), before);
        ASSERT_TRUE(edit()->isVisible());
        EXPECT_TRUE(edit()->hasFocus());
        EXPECT_EQ(edit()->selectedText(), edit()->text());
        EXPECT_TRUE(message()->isVisible());
        EXPECT_EQ(message()->text().toStdString(), c.why.shown);
        EXPECT_EQ(edit()->accessibleDescription().toStdString(), c.why.spoken);
        EXPECT_TRUE(window->rect().contains(message()->geometry()));
        EXPECT_FALSE(message()->geometry().intersects(edit()->geometry()));
        QTest::keyClick(edit(), Qt::Key_Escape);
        EXPECT_FALSE(message()->isVisible());
        EXPECT_EQ(shown(*window), before);
    }
}

}  // namespace
