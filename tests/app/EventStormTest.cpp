#include "LevelBand.h"
#include "SliderScale.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QPixmapCache>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// Resident memory once the style's pixmap cache (bounded by Qt, 10 MiB) is
// emptied and the allocator has handed back what it holds free: what is
// compared is what the program keeps, not caches and the heap's slack.
long residentKiB() {
    QPixmapCache::clear();
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;  // 4 KiB pages
}

// Measured at the window's design size: the window's pixels follow its size.
long residentAtDesignSize(QWidget& window) {
    window.resize(957, 657);
    QApplication::processEvents();
    return residentKiB();
}

int stormSize() {
    const char* n = std::getenv("ZIRVEL_STORM_EVENTS");
    return n ? std::atoi(n) : 100000;
}

// 100,000 random slider events (keys, values set, drags begun, moved and
// ended), mixed with resizes, hide/show and repaints. The window keeps up, ends
// where a fresh window at the same positions would be, and does not grow.
TEST_F(WindowFixture, SurvivesAnEventStormAndEndsAsAFreshWindowWould) {
    std::mt19937 random(20261215);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    QSlider* sliders[] = {slider("TrackBar1"), slider("TrackBar2")};
    const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

    // The warm-up lets the allocator reach the high-water mark that random window sizes set.
    const int total = stormSize(), warmUp = total * 3 / 10;
    QSlider* dragged = nullptr;
    long rssAfterWarmUp = 0;
    int sliderEvents = 0, otherEvents = 0;
    while (sliderEvents < total) {
        if (sliderEvents == warmUp && rssAfterWarmUp == 0) rssAfterWarmUp = residentAtDesignSize(*window);
        if (pick(0, 9) == 0) {  // now and then, something else happens to the window
            switch (pick(0, 2)) {
                case 0:
                    window->resize(pick(300, 1200), pick(200, 900));
                    break;
                case 1:
                    window->hide();
                    window->show();
                    break;
                default:
                    window->repaint();
                    break;
            }
            QApplication::processEvents();
            ++otherEvents;
            continue;
        }
        QSlider* s = dragged ? dragged : sliders[pick(0, 1)];
        const QPoint at(s->width() / 2, pick(0, s->height() - 1));
        if (dragged) {
            if (pick(0, 4) == 0) {
                QTest::mouseRelease(s, Qt::LeftButton, {}, at);
                dragged = nullptr;
            } else {
                QTest::mouseMove(s, at);
            }
        } else {
            switch (pick(0, 2)) {
                case 0:
                    QTest::keyClick(s, keys[pick(0, 5)]);
                    break;
                case 1:
                    s->setValue(pick(s->minimum(), s->maximum()));
                    break;
                default:
                    QTest::mousePress(s, Qt::LeftButton, {}, at);
                    dragged = s;
                    break;
            }
        }
        ++sliderEvents;
        if (sliderEvents % 64 == 0) QApplication::processEvents();  // let the repaints through
    }
    if (dragged) QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(dragged->width() / 2, 10));
    const long rssAtEnd = residentAtDesignSize(*window);
    std::printf("storm: %d slider events and %d others; resident %ld KiB after warm-up, %ld KiB at the end\n",
                sliderEvents, otherEvents, rssAfterWarmUp, rssAtEnd);

    // A fresh window moved to the same positions.
    TZirvel_Utility_Tessaro_Q40_P_V fresh;
    fresh.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.timer1Firings() > 0; }, 2000));
    auto* freshLevel = fresh.findChild<QSlider*>("TrackBar1");
    auto* freshPressure = fresh.findChild<QSlider*>("TrackBar2");
    freshLevel->setValue(sliders[0]->value());
    freshPressure->setValue(sliders[1]->value());
    freshPressure->setValue(sliders[1]->value() == 1 ? 2 : 1);  // make sure both handlers ran
    freshPressure->setValue(sliders[1]->value());

    EXPECT_EQ(window->state().FanLevel, fresh.state().FanLevel);
    EXPECT_EQ(window->state().Pressure, fresh.state().Pressure);
    EXPECT_EQ(window->state().Flow, fresh.state().Flow);
    const auto band = LevelBand::of(window->state().FanLevel);
    ASSERT_TRUE(band);
    for (const int level :
         {band->lowerLevel, band->upperLevel}) {  // the other curves keep older values, by design
        const auto i = CurveTable::indexOf(level);
        EXPECT_EQ(window->state().CurveFlow[i], fresh.state().CurveFlow[i]) << level;
        EXPECT_EQ(window->state().CurveSegments[i], fresh.state().CurveSegments[i]) << level;
    }
    std::vector<const char*> compared = {"Label2", "Label3", "Label4", "Label9"};
    if (fanLevelScale.valueAt(sliders[0]->value()) >= 55)  // the diagnostics below 55 % keep older texts
        compared.insert(compared.end(), {"Label5", "Label6", "Label7", "Label8"});
    for (const char* name : compared)
        EXPECT_EQ(text(name), fresh.findChild<QLabel*>(name)->text().toStdString()) << name;
    EXPECT_TRUE(window->chart().image() == fresh.chart().image()) << "the charts differ";

#ifndef ZIRVEL_SANITIZED_BUILD  // the sanitizers' quarantine holds freed memory on purpose
    EXPECT_LE(rssAtEnd - rssAfterWarmUp, 1024) << "resident memory grew by more than 1 MiB";
#endif
}

}  // namespace
