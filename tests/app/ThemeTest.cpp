#include "Contrast.h"
#include "QtColour.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"
#include "TrackBarLook.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

// A dark desktop palette as a dark Plasma or GNOME session hands it to Qt
// programs (qt6ct's "darker" scheme): a dark face, light texts, dark shades.
QPalette darkPalette() {
    QPalette p;
    const auto set = [&](QPalette::ColorRole role, QColor c) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, c);
    };
    set(QPalette::Window, QColor(59, 59, 59));
    set(QPalette::WindowText, QColor(240, 240, 240));
    set(QPalette::Base, QColor(35, 35, 35));
    set(QPalette::AlternateBase, QColor(50, 50, 50));
    set(QPalette::Button, QColor(59, 59, 59));
    set(QPalette::ButtonText, QColor(240, 240, 240));
    set(QPalette::Text, QColor(240, 240, 240));
    set(QPalette::BrightText, QColor(255, 255, 255));
    set(QPalette::Light, QColor(75, 75, 75));
    set(QPalette::Midlight, QColor(66, 66, 66));
    set(QPalette::Mid, QColor(45, 45, 45));
    set(QPalette::Dark, QColor(30, 30, 30));
    set(QPalette::Shadow, QColor(15, 15, 15));
    set(QPalette::Highlight, QColor(48, 140, 198));
    set(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

// A shown window, started under the palette the application has at that moment.
std::unique_ptr<TZirvel_Utility_Tessaro_Q40_P_V> shownWindow() {
    auto w = std::make_unique<TZirvel_Utility_Tessaro_Q40_P_V>();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->timer1Firings() > 0; }, 2000));
    QTest::qWait(50);
    return w;
}

// The application's palette for the length of a test.
class UnderPalette {
public:
    explicit UnderPalette(const QPalette& p) : before_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~UnderPalette() { QApplication::setPalette(before_); }
    UnderPalette(const UnderPalette&) = delete;
    UnderPalette& operator=(const UnderPalette&) = delete;

private:
    QPalette before_;
};

// How a part of the window reads, measured on its pixels: the most frequent
// colour in the rectangle is the background, the next most frequent the ink
// (edges smoothed against the background come in many shades, each rarer);
// the ratio between the two.
struct Measured {
    CanvasColor background, ink;
    double contrast;
};

Measured measure(const QImage& shown, const QRect& area) {
    const qreal dpr = shown.devicePixelRatio();
    const QRect device(int(area.left() * dpr), int(area.top() * dpr), int(area.width() * dpr),
                       int(area.height() * dpr));
    std::map<QRgb, int> counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) ++counts[shown.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, background = rgb;
    QRgb ink = background;
    int next = -1;
    for (const auto& [rgb, n] : counts)
        if (rgb != background && n > next) next = n, ink = rgb;
    const CanvasColor b = toCanvasColor(QColor(background)), i = toCanvasColor(QColor(ink));
    return {b, i, Contrast::ratio(i, b)};
}

// Under a dark palette the window keeps the design's light face and its own
// colours: every text reads, the sliders' marks are drawn as designed, and the
// whole window looks exactly as under the design's palette.
TEST(WindowUnderADarkPalette, KeepsTheDesignsLightLookAndEveryTextReads) {
    QImage designed;
    {
        const auto light = shownWindow();
        designed = light->grab().toImage();
    }
    const UnderPalette dark(darkPalette());
    const auto w = shownWindow();
    const QImage shown = w->grab().toImage();
    EXPECT_EQ(shown, designed) << "the window under a dark palette differs from its design";

    for (const auto& d : WindowLayout::labels) {
        if (d.diagnostic) continue;
        auto* label = w->findChild<QLabel*>(QString::fromLatin1(d.name.data(), qsizetype(d.name.size())));
        ASSERT_NE(label, nullptr);
        const Measured m = measure(shown, label->geometry());
        std::printf("%-8s %-58s ink (%3d,%3d,%3d) on (%3d,%3d,%3d): %5.2f : 1\n",
                    label->objectName().toUtf8().data(), label->text().toUtf8().data(), m.ink.red,
                    m.ink.green, m.ink.blue, m.background.red, m.background.green, m.background.blue,
                    m.contrast);
        const CanvasColor designColour = WindowLayout::textColour(d.colour, clBlack);
        EXPECT_EQ(m.ink, designColour) << label->objectName().toStdString() << ": the design's own colour";
        EXPECT_DOUBLE_EQ(m.contrast, Contrast::ratio(designColour, m.background))
            << label->objectName().toStdString();
        // The title keeps the designer's fuchsia; every other text reads as text.
        if (d.colour != WindowLayout::TextColour::Fuchsia) {
            EXPECT_GE(m.contrast, Contrast::forText) << label->objectName().toStdString();
        }
    }
    // The sliders' tick marks and the groove, half-way down, clear of the thumbs at their start positions.
    for (const char* name : {"TrackBar1", "TrackBar2"}) {
        const QRect bar = w->findChild<QSlider*>(QString::fromLatin1(name))->geometry();
        // The window may stand scaled to fit the screen; the look's lengths are the design's.
        const double scale = bar.width() / double(WindowLayout::trackBar1.rect.width);
        const auto at = [&](int designX) { return bar.left() + int(designX * scale); };
        const QRect ticks(
            at(TrackBarLook::ticksLeft), bar.top(),
            at(TrackBarLook::ticksLeft + TrackBarLook::tickLength) - at(TrackBarLook::ticksLeft) + 1,
            bar.height());
        const QRect groove(at(TrackBarLook::grooveCentre - 4), bar.top() + bar.height() / 2, int(8 * scale),
                           40);
        for (const auto& [part, area] : {std::pair{"ticks", ticks}, std::pair{"groove", groove}}) {
            const Measured m = measure(shown, area);
            std::printf("%s %-6s ink (%3d,%3d,%3d) on (%3d,%3d,%3d): %5.2f : 1\n", name, part, m.ink.red,
                        m.ink.green, m.ink.blue, m.background.red, m.background.green, m.background.blue,
                        m.contrast);
            EXPECT_GT(m.contrast, 1.5) << name << " " << part << " stand out";
            EXPECT_DOUBLE_EQ(m.contrast, measure(designed, area).contrast)
                << name << " " << part << " as designed";
        }
    }
}

}  // namespace
