// The fair floor for start-up: plain Qt widgets with the program's design (the
// same labels, texts, fonts, sliders, hidden buttons and a chart-sized image
// shown by a widget of its own), but no model and no chart drawing. Like the
// program, a 1 ms timer asks for the image once more after the window is shown;
// it quits once that paint is on screen.
#include "BundledFonts.h"
#include "OperatingPointWindow.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect rect(WindowRect r) {
    return {r.left, r.top, r.width, r.height};
}

QColor colour(WindowLayout::TextColour c, const QPalette& palette) {
    const auto& rgb = c == WindowLayout::TextColour::Fuchsia ? WindowLayout::fuchsia : WindowLayout::blue;
    return c == WindowLayout::TextColour::WindowText ? palette.color(QPalette::WindowText)
                                                     : QColor(rgb.red, rgb.green, rgb.blue);
}

class ImageView final : public QWidget {
public:
    ImageView(QRect region, QWidget* parent)
        : QWidget(parent), image_(region.size() * devicePixelRatioF(), QImage::Format_RGB32) {
        setGeometry(region);
        image_.setDevicePixelRatio(devicePixelRatioF());
        image_.fill(palette().color(QPalette::Window));
    }
    bool shownAgain = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setClipRect(event->rect());
        p.drawImage(QPoint(0, 0), image_);
        if (shownAgain) QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // once this paint is on screen
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString family = loadBundledFonts();
    QWidget window;
    window.setWindowTitle(text(WindowLayout::caption));
    QFont windowFont(family);
    windowFont.setPixelSize(WindowLayout::windowFontPixels);
    window.setFont(windowFont);
    auto* image = new ImageView(rect(OperatingPointWindow::chartRegion), &window);
    for (const auto& design : WindowLayout::labels) {
        auto* label = new QLabel(text(design.text), &window);
        QFont f(family);
        f.setPixelSize(design.fontPixels);
        f.setBold(design.bold);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour(design.colour, window.palette()));
        label->setPalette(pal);
        label->setAutoFillBackground(true);
        label->move(design.rect.left, design.rect.top);
        label->adjustSize();
        if (design.diagnostic) {
            label->setEnabled(false);
            label->hide();
        }
    }
    new QWidget(&window);  // Image1's placeholder
    for (const auto& design : WindowLayout::buttons) {
        auto* b = new QPushButton(text(design.text), &window);
        b->setGeometry(rect(design.rect));
        b->setEnabled(false);
        b->hide();
    }
    for (const auto* design : {&WindowLayout::trackBar1, &WindowLayout::trackBar2}) {
        auto* s = new QSlider(Qt::Vertical, &window);
        s->setGeometry(rect(design->rect));
        s->setRange(design->scale.minimum, design->scale.maximum);
        s->setValue(design->scale.designPosition);
        s->setInvertedAppearance(true);
        s->setTickPosition(QSlider::TicksRight);
        s->setTickInterval(1);
        s->setPageStep(2);
    }
    window.move(WindowLayout::left, WindowLayout::top);
    window.resize(WindowLayout::outerWidth, WindowLayout::outerHeight);
    QTimer::singleShot(WindowLayout::timer1IntervalMs, image, [image] {
        image->shownAgain = true;
        image->update();
    });
    window.show();
    return QApplication::exec();
}
