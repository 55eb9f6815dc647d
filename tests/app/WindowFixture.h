#pragma once

#include "ChartView.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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

    std::unique_ptr<TZirvel_Utility_Tessaro_Q40_P_V> window;
};
