#include "WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace {

// The design table once more, by hand: name → left, top, width, height.
const std::map<std::string, QRect> designed = {
    {"Label2", {824, 304, 62, 37}},     {"Label4", {96, 328, 91, 37}},     {"Label9", {352, 552, 96, 37}},
    {"Label10", {824, 344, 111, 24}},   {"Label11", {96, 384, 42, 24}},    {"Label12", {96, 416, 96, 24}},
    {"Label13", {496, 560, 184, 24}},   {"Label14", {176, 8, 675, 29}},    {"Label15", {176, 48, 591, 24}},
    {"Label16", {283, 80, 495, 24}},    {"Label17", {283, 112, 299, 24}},  {"Image1", {208, 152, 550, 380}},
    {"TrackBar1", {768, 144, 45, 393}}, {"TrackBar2", {48, 144, 45, 393}}, {"Button1", {16, 560, 75, 25}},
    {"Button2", {144, 544, 75, 25}},    {"Label1", {8, 600, 32, 13}},      {"Label3", {240, 552, 32, 13}},
    {"Label5", {160, 504, 32, 13}},     {"Label6", {168, 600, 32, 13}},    {"Label7", {160, 488, 32, 13}},
    {"Label8", {168, 584, 32, 13}},
};

TEST_F(WindowFixture, OpensAtTheTopLeftWithItsCaptionAndDesignSize) {
    EXPECT_EQ(window->windowTitle(), "Zirvel_Utility_Tessaro_Q40_P_V");
    EXPECT_EQ(window->objectName(), "Zirvel_Utility_Tessaro_Q40_P_V");
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(1, 1));
    EXPECT_EQ(window->frameGeometry().size(), QSize(957, 657));  // no frame here: all of it is client area
}

TEST_F(WindowFixture, PlacesEveryControlAtItsDesignPlace) {
    for (const auto& [name, rect] : designed) {
        auto* w = window->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->pos(), rect.topLeft()) << name;
        if (!name.starts_with("Label")) {
            EXPECT_EQ(w->size(), rect.size()) << name;
        }
    }
}

TEST_F(WindowFixture, LabelsAreSizedToTheirTextInAFontCloseToTheDesign) {
    for (const auto& [name, rect] : designed) {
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
        const double ratio = double(label(name)->width()) / designed.at(name).width();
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

TEST_F(WindowFixture, AHiddenLabelFitsItsTextWhenShown) {
    QLabel* l = label("Label5");  // its text changed many times while hidden
    l->show();
    const QFontMetrics fm(l->font());
    EXPECT_EQ(l->size(), QSize(fm.horizontalAdvance(l->text()), fm.height()));
    EXPECT_EQ(l->pos(), QPoint(160, 504));
}

TEST_F(WindowFixture, TrackBarsAreVerticalWithTheMinimumAtTheTop) {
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

TEST_F(WindowFixture, ButtonsAreHiddenAndDisabled) {
    for (const char* name : {"Button1", "Button2"}) {
        auto* b = window->findChild<QPushButton*>(name);
        EXPECT_FALSE(b->isVisible()) << name;
        EXPECT_FALSE(b->isEnabled()) << name;
    }
    EXPECT_EQ(window->findChild<QPushButton*>("Button1")->text(), "Calculate");
}

TEST_F(WindowFixture, NoVisibleControlOverlapsAnotherOrIsClipped) {
    const std::vector<QWidget*> visible = visibleControls();
    ASSERT_EQ(visible.size(), 14u);  // 11 labels, the chart area, two track bars
    EXPECT_TRUE(wholeAndApart(visible));
    // Nor does the chart's marker margin reach another control.
    for (auto* w : visible)
        if (w->objectName() != "Image1") {
            EXPECT_FALSE(window->chart().region().intersects(w->geometry())) << w->objectName().toStdString();
        }
}

TEST_F(WindowFixture, FocusStartsOnTheFanLevelSliderAndTabGoesToThePressureSlider) {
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
