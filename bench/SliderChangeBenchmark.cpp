// One whole slider change (handler, chart, read-outs, repaint of what changed)
// against its fair floor: plain Qt doing the same visible work without the
// model: the same three read-out texts set on QLabels, the same frame and a
// 77-point polyline with guide lines and dot drawn with QPainter into an image
// of the chart's size, and the same repaint. Offscreen, so no window system
// takes part.
#include "BundledFonts.h"
#include "ChartScale.h"
#include "OperatingPointWindow.h"
#include "RatioReporter.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include <array>
#include <memory>

namespace {

// The read-outs' texts at two neighbouring pressure positions, as the program shows them.
struct ReadoutTexts {
    std::array<QString, 3> texts;
};
std::array<ReadoutTexts, 2> programTexts;

class FloorWindow final : public QWidget {
public:
    FloorWindow() {
        const QRect region = toRect(OperatingPointWindow::chartRegion);
        image_ = QImage(region.size() * devicePixelRatioF(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatioF());
        image_.fill(palette().color(QPalette::Window));
        origin_ = region.topLeft();
        for (std::size_t i = 0; i < readouts_.size(); ++i) {
            const auto& design = WindowLayout::label(readoutNames[i]);
            auto* l = new QLabel(this);
            QFont f(loadBundledFonts());
            f.setPixelSize(design.fontPixels);
            l->setFont(f);
            l->setAutoFillBackground(true);
            l->move(design.rect.left, design.rect.top);
            readouts_[i] = l;
        }
        resize(WindowLayout::outerWidth, WindowLayout::outerHeight);
    }
    void change(int which) {
        for (std::size_t i = 0; i < readouts_.size(); ++i) {
            readouts_[i]->setText(programTexts[static_cast<std::size_t>(which)].texts[i]);
            readouts_[i]->adjustSize();
        }
        {
            QPainter p(&image_);
            p.translate(ChartScale::markerReach, ChartScale::markerReach);  // the area inside the image
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(192, 192, 192));
            const WindowRect a = WindowLayout::image1;
            p.drawRect(0, 0, a.width - 1, a.height - 1);
            std::array<QPoint, ChartScale::calculationsPerRedraw> line;
            for (int i = 0; i < static_cast<int>(line.size()); ++i)
                line[static_cast<std::size_t>(i)] = QPoint(546 - 7 * i + which, 375 - 5 * i);
            p.drawPolyline(line.data(), static_cast<int>(line.size()));
            p.drawLine(0, 330, 495, 330);
            p.drawLine(495, 330, 495, a.height);
            p.setPen(QPen(QColor(0, 255, 0), ChartScale::markerPenWidth, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(495, 330, 496, 331);
        }
        update(QRect(origin_, image_.deviceIndependentSize().toSize()));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRect(e->rect());
        p.drawImage(origin_, image_);
    }

private:
    static QRect toRect(WindowRect r) { return {r.left, r.top, r.width, r.height}; }

public:
    static QByteArray readoutName(std::size_t i) {
        return QByteArray(readoutNames[i].data(), static_cast<qsizetype>(readoutNames[i].size()));
    }

private:
    static constexpr std::array<std::string_view, 3> readoutNames{
        WindowLayout::fanLevelReadout, WindowLayout::pressureReadout, WindowLayout::flowReadout};
    std::array<QLabel*, 3> readouts_{};
    QImage image_;
    QPoint origin_;
};

// A shown window whose pressure slider can be moved without running the
// handler: moving the thumb and repainting the slider is the toolkit's part.
class ShownWindow {
public:
    ShownWindow() : pressure_(window.findChild<QSlider*>(QStringLiteral("TrackBar2"))) {
        window.show();
        QApplication::processEvents();
    }
    void movePressureQuietly() {
        position_ = position_ == 124 ? 123 : 124;
        {
            const QSignalBlocker quiet(pressure_);
            pressure_->setValue(position_);
        }
        QApplication::processEvents();
    }
    TZirvel_Utility_Tessaro_Q40_P_V window;

private:
    QSlider* pressure_;
    int position_ = 124;
};

// Timed: the handler and the repaint it asks for.
void sliderChange(benchmark::State& st) {
    ShownWindow w;
    for (auto _ : st) {
        st.PauseTiming();
        w.movePressureQuietly();
        st.ResumeTiming();
        w.window.TrackBar2Change();
        QApplication::processEvents();
    }
}

void floorFrame(benchmark::State& st) {
    FloorWindow window;
    window.show();
    QApplication::processEvents();
    int which = 0;
    for (auto _ : st) {
        st.PauseTiming();  // as above, so both carry the same timer overhead
        which ^= 1;
        st.ResumeTiming();
        window.change(which);
        QApplication::processEvents();
    }
}

// The two halves of a slider change, as context for where the time goes.
void handlerOnly(benchmark::State& st) {
    ShownWindow w;
    for (auto _ : st) {
        w.window.TrackBar2Change();
        st.PauseTiming();
        QApplication::processEvents();
        st.ResumeTiming();
    }
}

void repaintOnly(benchmark::State& st) {
    ShownWindow w;
    for (auto _ : st) {
        st.PauseTiming();
        w.movePressureQuietly();
        w.window.TrackBar2Change();
        st.ResumeTiming();
        QApplication::processEvents();
    }
}

BENCHMARK(handlerOnly)->Name("context/handlerOnly")->Unit(benchmark::kMicrosecond);
BENCHMARK(repaintOnly)->Name("context/repaintOnly")->Unit(benchmark::kMicrosecond);
BENCHMARK(sliderChange)->Name("sliderChange")->Unit(benchmark::kMicrosecond);
BENCHMARK(floorFrame)->Name("floor/plainQt")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    {
        // The texts the floor sets: what the program's read-outs show at the two positions it alternates.
        ShownWindow w;
        for (auto& t : programTexts) {
            w.movePressureQuietly();
            w.window.TrackBar2Change();
            for (std::size_t i = 0; i < t.texts.size(); ++i)
                t.texts[i] =
                    w.window.findChild<QLabel*>(QString::fromUtf8(FloorWindow::readoutName(i)))->text();
        }
    }
    return runWithRatios(argc, argv, {{"sliderChange", "floor/plainQt", 1.3}});
}
