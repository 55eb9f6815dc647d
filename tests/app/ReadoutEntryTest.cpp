/*
 * Drives the real main window with mouse and keys to check the entry that opens over a read-out,
 * from typed values to refused text and lost focus. A double click on a read-out or Return on its
 * slider opens the window's one entry; Enter submits its text, and the slider, read-outs and chart
 * follow if it is accepted. The tests compare Shown snapshots, taken before and after an action or
 * from a second window worked by slider keys. The base fixture must build the window and see its
 * start-up timer fire before the window is activated.
 */
#include "EntryTexts.h"
#include "ReadoutEntry.h"
#include "SliderScale.h"
#include "ValueEntry.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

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
    // Closes the entry, so that the double click below opens it anew for the other read-out.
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
        // The expected wording comes from the parser itself, so the test checks that the window
        // passes the reason on, not how it is phrased.
        const std::string why = ValueEntry::read(typed, pressureScale).message;
        // Opens the entry in the first round only. Later rounds type over the refused text, which
        // works because it is left selected.
        if (!edit()->isVisible()) QTest::mouseDClick(label("Label4"), Qt::LeftButton);
        QTest::keyClicks(edit(), QString::fromUtf8(typed));
        QTest::keyClick(edit(), Qt::Key_Return);
        EXPECT_EQ(shown(*window), before);
        ASSERT_TRUE(edit()->isVisible());
        EXPECT_TRUE(edit()->hasFocus());
        EXPECT_EQ(edit()->selectedText(), edit()->text());
        EXPECT_TRUE(message()->isVisible());
        EXPECT_EQ(message()->text().toStdString(), why);
        EXPECT_EQ(edit()->accessibleDescription().toStdString(), why);  // spoken on the focused entry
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
    // The entry has closed by now, yet the message stays, unlike after an exact value.
    ASSERT_TRUE(message()->isVisible());
    EXPECT_EQ(message()->text().toStdString(), EntryTexts::rounded(pressureScale, 135));
    EXPECT_TRUE(slider("TrackBar2")->accessibleDescription().startsWith(message()->text()));
    // One step on from 135, the message no longer describes the value and has to go.
    QTest::keyClick(slider("TrackBar2"), Qt::Key_Up);
    EXPECT_FALSE(message()->isVisible());
}

}  // namespace
