// One whole slider change (handler, chart, read-outs, repaint of what changed)
// against its floor: the same frame drawn straight into an image with QPainter
// and that area repainted. Offscreen, so no window system takes part.

#include "RatioReporter.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include <array>
#include <memory>

namespace {

// The floor: a window of the same size that blits one persistent image.
class FloorWindow final : public QWidget {
public:
    FloorWindow() : image_(QSize(562, 392) * devicePixelRatioF(), QImage::Format_RGB32) {
        image_.setDevicePixelRatio(devicePixelRatioF());
        image_.fill(palette().color(QPalette::Window));
        resize(957, 657);
    }

    void drawFrame(int shift) {
        {
            QPainter p(&image_);
            p.translate(6, 6);  // the area inside the image, as in the program
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(192, 192, 192));
            p.drawRect(0, 0, 549, 379);
            std::array<QPoint, 77> line;
            for (int i = 0; i < 77; ++i)
                line[static_cast<std::size_t>(i)] = QPoint(546 - 7 * i + shift, 375 - 5 * i);
            p.drawPolyline(line.data(), static_cast<int>(line.size()));
            p.drawLine(0, 330, 495, 330);
            p.drawLine(495, 330, 495, 380);
            p.setPen(QPen(QColor(0, 255, 0), 10, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(495, 330, 496, 331);
        }
        update(QRect(202, 146, 562, 392));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRect(e->rect());
        p.drawImage(QPoint(202, 146), image_);
    }

private:
    QImage image_;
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
    int shift = 0;
    for (auto _ : st) {
        st.PauseTiming();  // as above, so both carry the same timer overhead
        shift ^= 1;
        st.ResumeTiming();
        window.drawFrame(shift);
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
BENCHMARK(floorFrame)->Name("floor/QPainterFrame")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv, {{"sliderChange", "floor/QPainterFrame", 1.3}});
}
