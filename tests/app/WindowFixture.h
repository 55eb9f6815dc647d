#pragma once

#include "ChartView.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown main window whose start-up timer has fired.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TZirvel_Utility_Tessaro_Q40_P_V>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->timer1Firings() > 0; }, 2000));
    }

    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QSlider* slider(const char* name) const { return window->findChild<QSlider*>(QString::fromLatin1(name)); }
    std::string text(const char* name) const { return label(name)->text().toStdString(); }
    // The window pixel (x, y) of the persistent chart, as Qt shows it: the
    // first device pixel a one-pixel line there covers.
    QColor chartPixel(int x, int y) const {
        const auto& c = window->chart();
        return c.image().pixelColor(c.canvas().deviceColumn(x), c.canvas().deviceRow(y));
    }

    // The window's visible controls, without the chart's image: it lies under
    // the chart area, reaching past it by the marker's reach.
    std::vector<QWidget*> visibleControls() const {
        std::vector<QWidget*> visible;
        for (auto* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) visible.push_back(w);
        std::erase(visible, static_cast<QWidget*>(const_cast<ChartView*>(&window->chart())));
        return visible;
    }
    // Each control lies inside the window and no two overlap; a failure names
    // the first control out of place, or the first pair that overlaps.
    testing::AssertionResult wholeAndApart(const std::vector<QWidget*>& controls) const {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!window->rect().contains(controls[i]->geometry()))
                return testing::AssertionFailure()
                       << controls[i]->objectName().toStdString() << " is clipped";
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    return testing::AssertionFailure()
                           << controls[i]->objectName().toStdString() << " and "
                           << controls[j]->objectName().toStdString() << " overlap";
        }
        return testing::AssertionSuccess();
    }

    std::unique_ptr<TZirvel_Utility_Tessaro_Q40_P_V> window;
};
