#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window's layout, a fixture of its own so that the runs at other scales select it whole.
class WindowLayoutFixture : public WindowFixture {};

// Every control of the layout table with its design rectangle, under its name.
std::vector<std::pair<std::string, QRect>> designed() {
    const auto rect = [](const WindowRect& r) { return QRect(r.left, r.top, r.width, r.height); };
    std::vector<std::pair<std::string, QRect>> all;
    for (const auto& d : WindowLayout::labels) all.emplace_back(d.name, rect(d.rect));
    for (const auto& d : WindowLayout::buttons) all.emplace_back(d.name, rect(d.rect));
    for (const auto* d : {&WindowLayout::trackBar1, &WindowLayout::trackBar2})
        all.emplace_back(d->name, rect(d->rect));
    all.emplace_back(WindowLayout::image1Name, rect(WindowLayout::image1));
    return all;
}

TEST_F(WindowLayoutFixture, OpensAtTheTopLeftWithItsCaptionAndDesignSize) {
    EXPECT_EQ(window->windowTitle(), "Zirvel_Utility_Tessaro_Q40_P_V");
    EXPECT_EQ(window->objectName(), "Zirvel_Utility_Tessaro_Q40_P_V");
    // At a fractional density Qt rounds the position to whole device pixels and maps it back, which
    // may land one logical pixel off (1, 1); at whole densities it is exact.
    const double ratio = window->devicePixelRatioF();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const QPoint topLeft = window->frameGeometry().topLeft();
    EXPECT_LE(std::abs(topLeft.x() - 1), slack) << topLeft.x() << " at " << ratio;
    EXPECT_LE(std::abs(topLeft.y() - 1), slack) << topLeft.y() << " at " << ratio;
    EXPECT_EQ(window->frameGeometry().size(), QSize(957, 657));  // no frame here: all of it is client area
}

TEST_F(WindowLayoutFixture, PlacesEveryControlAtItsDesignPlace) {
    for (const auto& [name, rect] : designed()) {
        auto* w = window->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->pos(), rect.topLeft()) << name;
        if (!name.starts_with("Label")) {
            EXPECT_EQ(w->size(), rect.size()) << name;
        }
    }
}

// Each slider stands beside the chart over its whole height, with its
// read-out and caption on its right; the flow read-out and its caption stand
// under the chart, the title and the instructions above it.
TEST_F(WindowLayoutFixture, TheSlidersFlankTheChartWithTheirReadoutsAndTheFlowIsUnderIt) {
    const QRect chart = window->findChild<QWidget*>("Image1")->geometry();
    const QRect left = slider("TrackBar2")->geometry(), right = slider("TrackBar1")->geometry();
    EXPECT_LE(left.right(), chart.left());
    EXPECT_GE(right.left(), chart.right());
    for (const QRect& s : {left, right}) {
        EXPECT_LE(s.top(), chart.top());
        EXPECT_GE(s.bottom(), chart.bottom());
    }
    for (const char* name : {"Label4", "Label11", "Label12"}) {
        EXPECT_GE(label(name)->x(), left.right()) << name;
        EXPECT_LE(label(name)->geometry().right(), chart.left()) << name;
    }
    for (const char* name : {"Label2", "Label10"}) EXPECT_GE(label(name)->x(), right.right()) << name;
    EXPECT_LT(label("Label2")->y(), label("Label10")->y());  // the read-out above its caption
    EXPECT_LT(label("Label4")->y(), label("Label11")->y());
    EXPECT_LT(label("Label11")->y(), label("Label12")->y());
    for (const char* name : {"Label9", "Label13"}) EXPECT_GE(label(name)->y(), chart.bottom()) << name;
    EXPECT_LT(label("Label9")->x(), label("Label13")->x());
    for (const char* name : {"Label14", "Label15", "Label16", "Label17"})
        EXPECT_LE(label(name)->geometry().bottom(), chart.top()) << name;
}

TEST_F(WindowLayoutFixture, LabelsAreSizedToTheirTextInAFontCloseToTheDesign) {
    for (const auto& [name, rect] : designed()) {
        if (!name.starts_with("Label")) continue;
        QLabel* l = label(name.c_str());
        if (!l->isVisible()) continue;  // the hidden ones measure their text when shown
        const QFontMetrics fm(l->font());
        EXPECT_EQ(l->size(), QSize(fm.horizontalAdvance(l->text()), fm.height())) << name;
        EXPECT_LE(l->sizeHint().width(), l->width() + 1) << name;  // the text is not cut off
        EXPECT_TRUE(l->autoFillBackground()) << name;              // opaque
        EXPECT_NEAR(l->height(), rect.height(), 3) << name;
    }
    // The fixed texts measured against their design widths: within a few per cent.
    for (const char* name :
         {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"}) {
        const double ratio = double(label(name)->width()) / WindowLayout::label(name).rect.width;
        EXPECT_GT(ratio, 0.92) << name;
        EXPECT_LT(ratio, 1.05) << name;
    }
    EXPECT_EQ(label("Label14")->font().pixelSize(), 24);
    EXPECT_TRUE(label("Label14")->font().bold());
    EXPECT_EQ(label("Label14")->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(label("Label15")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label("Label2")->font().pixelSize(), 32);
    EXPECT_FALSE(label("Label2")->font().bold());
    EXPECT_EQ(label("Label13")->font().pixelSize(), 19);
    EXPECT_EQ(label("Label3")->font().pixelSize(), 11);
    EXPECT_EQ(label("Label15")->text(),
              QString::fromUtf8("Anleitung:  1) L\u00fcfterstufe in Prozent einstellen (Schieber rechts)"));
}

TEST_F(WindowLayoutFixture, AHiddenLabelFitsItsTextWhenShown) {
    QLabel* l = label("Label5");  // its text changed many times while hidden
    l->show();
    const QFontMetrics fm(l->font());
    EXPECT_EQ(l->size(), QSize(fm.horizontalAdvance(l->text()), fm.height()));
    EXPECT_EQ(l->pos(), QPoint(160, 504));
}

TEST_F(WindowLayoutFixture, TrackBarsAreVerticalWithTheMinimumAtTheTop) {
    struct Expect {
        const char* name;
        int minimum, maximum, position;
    };
    for (const auto& e : {Expect{"TrackBar1", 15, 99, 15}, Expect{"TrackBar2", 1, 140, 124}}) {
        QSlider* s = slider(e.name);
        EXPECT_EQ(s->orientation(), Qt::Vertical);
        EXPECT_EQ(s->minimum(), e.minimum);
        EXPECT_EQ(s->maximum(), e.maximum);
        EXPECT_EQ(s->value(), e.position);
        EXPECT_TRUE(s->invertedAppearance());
        EXPECT_EQ(s->tickPosition(), QSlider::TicksRight);
        EXPECT_EQ(s->tickInterval(), 1);
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), 2);
    }
}

TEST_F(WindowLayoutFixture, ButtonsAreHiddenAndDisabled) {
    for (const char* name : {"Button1", "Button2"}) {
        auto* b = window->findChild<QPushButton*>(name);
        EXPECT_FALSE(b->isVisible()) << name;
        EXPECT_FALSE(b->isEnabled()) << name;
    }
    EXPECT_EQ(window->findChild<QPushButton*>("Button1")->text(), "Calculate");
}

TEST_F(WindowLayoutFixture, NoVisibleControlOverlapsAnotherOrIsClipped) {
    const std::vector<QWidget*> visible = visibleControls();
    ASSERT_EQ(visible.size(), 14u);  // 11 labels, the chart area, two track bars
    EXPECT_TRUE(wholeAndApart(visible));
    // Nor does the chart's marker margin reach another control.
    for (auto* w : visible)
        if (w->objectName() != "Image1") {
            EXPECT_FALSE(window->chart().region().intersects(w->geometry())) << w->objectName().toStdString();
        }
}

TEST_F(WindowLayoutFixture, FocusStartsOnTheFanLevelSliderAndTabGoesToThePressureSlider) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), slider("TrackBar1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), slider("TrackBar2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), slider("TrackBar1"));
}

// The window, the labels and the margin round the chart in the button-face
// colour, told apart here from the window colour by a palette of its own.
TEST(MainWindowLook, TheBackgroundIsTheButtonFaceColour) {
    const QPalette original = QApplication::palette();
    struct Restore {
        QPalette p;
        ~Restore() { QApplication::setPalette(p); }
    } restore{original};
    QPalette distinct = original;
    const QColor face(230, 200, 170);
    distinct.setColor(QPalette::Window, QColor(200, 220, 240));
    distinct.setColor(QPalette::Button, face);
    distinct.setColor(QPalette::Dark, QColor(90, 70, 50));  // a groove that reads on it: the palette is kept
    QApplication::setPalette(distinct);

    TZirvel_Utility_Tessaro_Q40_P_V w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.timer1Firings() > 0; }, 2000));
    const QImage shown = w.grab().toImage();
    const qreal dpr = shown.devicePixelRatio();
    auto px = [&](QPoint p) { return shown.pixelColor(int(p.x() * dpr), int(p.y() * dpr)); };
    EXPECT_EQ(px({4, 4}), face);                                                 // the window
    EXPECT_EQ(px(w.findChild<QLabel*>("Label10")->geometry().topLeft()), face);  // a label
    EXPECT_EQ(px({204, 300}), face);                                             // beside the chart
}

}  // namespace
