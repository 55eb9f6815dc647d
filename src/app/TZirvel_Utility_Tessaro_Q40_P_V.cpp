#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include "BundledFonts.h"
#include "CaptionPlacement.h"
#include "FittedLabel.h"
#include "FlowCalculation.h"
#include "OperatingPointDisplay.h"
#include "SliderMapping.h"
#include "TextBuilder.h"
#include "TrackBar.h"
#include "WindowAccessibility.h"
#include "WindowLayout.h"

#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// The marker's dot reaches up to 6 pixels past the point it marks, so the
// persistent image covers that much around the chart area.
constexpr int markerReach = 6;

QColor colourOf(WindowLayout::TextColour c, const QPalette& palette) {
    switch (c) {
        case WindowLayout::TextColour::Fuchsia:
            return QColor(255, 0, 255);
        case WindowLayout::TextColour::Blue:
            return QColor(0, 0, 255);
        case WindowLayout::TextColour::WindowText:
            break;
    }
    return palette.color(QPalette::WindowText);
}

}  // namespace

TZirvel_Utility_Tessaro_Q40_P_V::TZirvel_Utility_Tessaro_Q40_P_V(QWidget* parent)
    : QWidget(parent), decimalSeparator_(QLocale().decimalPoint().toStdString()) {
    setObjectName(QString::fromLatin1(WindowLayout::caption));
    setWindowTitle(QString::fromLatin1(WindowLayout::caption));
    const QString family = loadBundledFonts();
    QFont windowFont(family);
    windowFont.setPixelSize(WindowLayout::windowFontPixels);
    setFont(windowFont);
    // The background, and with it every label's, in the button-face colour.
    QPalette face = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, face.color(group, QPalette::Button));
    setPalette(face);

    WindowAccessibility::installFactories();
    createControls(family);
    accessibility_ = std::make_unique<WindowAccessibility>(
        WindowAccessibility::Controls{TrackBar1, TrackBar2, Label2, Label4, Label9, Image1});
    accessibility_->describe();
    move(WindowLayout::position);
    resize(WindowLayout::outerSize);  // the client area until the frame is known

    canvas_.reset(chartRegion(), devicePixelRatioF(), palette().color(QPalette::Window));
    FormCreate();
    wireEvents();  // only now: setting the design positions fires no handler
    Timer1->start();
}

TZirvel_Utility_Tessaro_Q40_P_V::~TZirvel_Utility_Tessaro_Q40_P_V() = default;

void TZirvel_Utility_Tessaro_Q40_P_V::createControls(const QString& fontFamily) {
    int number = 0;
    for (const auto& design : WindowLayout::labels) {
        auto* label = new FittedLabel(QString::fromUtf8(design.text), this);
        label->setObjectName(QString::fromLatin1(design.name));
        QFont f(fontFamily);
        f.setPixelSize(design.fontPixels);
        f.setBold(design.bold);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colourOf(design.colour, palette()));
        label->setPalette(pal);
        label->setAutoFillBackground(true);  // opaque, in the window's colour
        label->move(design.rect.topLeft());
        label->fit();
        if (design.diagnostic) {
            label->setEnabled(false);
            label->hide();
        }
        labels_.attach(++number, label);
        if (number == 2) Label2 = label;
        if (number == 4) Label4 = label;
        if (number == 13) {
            Label13 = label;
            captionDesignLeft_ = design.rect.left();
        }
        if (number == 9) {
            Label9 = label;
            // The picture control reserves the chart area and paints nothing itself.
            Image1 = new QWidget(this);
            Image1->setObjectName(QStringLiteral("Image1"));
            Image1->setGeometry(WindowLayout::image1);
            Image1->setAttribute(Qt::WA_NoSystemBackground);
            Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    auto makeButton = [this](const WindowLayout::ButtonDesign& design) {
        auto* b = new QPushButton(QString::fromLatin1(design.text), this);
        b->setObjectName(QString::fromLatin1(design.name));
        b->setGeometry(design.rect);
        b->setEnabled(false);
        b->hide();
        return b;
    };
    Button1 = makeButton(WindowLayout::buttons[0]);
    Button2 = makeButton(WindowLayout::buttons[1]);

    auto makeTrackBar = [this](const WindowLayout::TrackBarDesign& design) {
        auto* t = new TrackBar(this);
        t->setObjectName(QString::fromLatin1(design.name));
        t->setGeometry(design.rect);
        t->setRange(design.minimum, design.maximum);
        t->setValue(design.position);
        return t;
    };
    TrackBar1 = makeTrackBar(WindowLayout::trackBar1);
    TrackBar2 = makeTrackBar(WindowLayout::trackBar2);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, TrackBar1);
    setTabOrder(TrackBar1, TrackBar2);
    TrackBar1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(WindowLayout::timer1IntervalMs);
}

void TZirvel_Utility_Tessaro_Q40_P_V::wireEvents() {
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TZirvel_Utility_Tessaro_Q40_P_V::FormCreate() {
    state_.FanLevel = 99;
    state_.Pressure = 100;
    const ChartArea area = chartArea();
    canvas_.Rectangle(area.left, area.top, area.right(),
                      area.bottom());  // the initial black pen, white brush
    TrackBar2Change();
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar2Change() {
    canvas_.clearAround(Image1->geometry());
    applyPressureSlider(state_, *this);
    chartDrawn();
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar1Change() {
    canvas_.clearAround(Image1->geometry());
    applyFanLevelSlider(state_, *this);
    chartDrawn();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Timer1Timer() {
    ++timer1Firings_;
    TrackBar2Change();
    Timer1->stop();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Button1Click() {
    // The first three points of the 95 % curve, as a quick look at the data.
    TextBuilder text;
    bool first = true;
    for (const auto& point : CurveTable::curve(95).points.first(3)) {
        for (const double v : {point.pressure, point.flow}) {
            if (!first) text.text(" ");
            text.real(v, decimalSeparator_);
            first = false;
        }
    }
    labels_.setLabelText("Label1", text.view());
    labels_.flush();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Button2Click() {
    computeFlow(state_, labels_, decimalSeparator_);
    labels_.flush();
    makeRoomForTheFlow();
}

void TZirvel_Utility_Tessaro_Q40_P_V::chartDrawn() {
    canvas_.finish();
    labels_.flush();
    makeRoomForTheFlow();
    accessibility_->update(state_);
    update(canvas_.region());  // only the chart; the labels repaint themselves
}

// A long flow text pushes its caption to the right rather than run under it.
void TZirvel_Utility_Tessaro_Q40_P_V::makeRoomForTheFlow() {
    const QRect readout = Label9->geometry();
    Label13->move(captionLeft(readout.x() + readout.width(), captionDesignLeft_), Label13->y());
}

int TZirvel_Utility_Tessaro_Q40_P_V::fanLevelPosition() const {
    return TrackBar1->value();
}
int TZirvel_Utility_Tessaro_Q40_P_V::pressurePosition() const {
    return TrackBar2->value();
}

ChartArea TZirvel_Utility_Tessaro_Q40_P_V::chartArea() const {
    const QRect r = Image1->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

QRect TZirvel_Utility_Tessaro_Q40_P_V::chartRegion() const {
    return Image1->geometry().adjusted(-markerReach, -markerReach, markerReach, markerReach);
}

// Only blits the persistent chart: the chart survives every repaint. On a
// screen of another density the chart is first drawn anew at that density.
void TZirvel_Utility_Tessaro_Q40_P_V::paintEvent(QPaintEvent* event) {
    if (!event->rect().intersects(canvas_.region())) return;
    if (canvas_.image().devicePixelRatio() != devicePixelRatioF()) {
        canvas_.reset(chartRegion(), devicePixelRatioF(), palette().color(QPalette::Window));
        TrackBar1Change();
    }
    QPainter p(this);
    p.setClipRect(event->rect());
    p.drawImage(canvas_.region().topLeft(), canvas_.image());
}

void TZirvel_Utility_Tessaro_Q40_P_V::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    makeRoomForTheFlow();  // the read-outs measure their texts when shown
    fitOuterSizeToFrame();
}

void TZirvel_Utility_Tessaro_Q40_P_V::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSizeToFrame();
}

void TZirvel_Utility_Tessaro_Q40_P_V::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOuterSizeToFrame();
}

// The design size is the outer size; once the window system tells how wide
// its frame is, the client area gives way to it.
void TZirvel_Utility_Tessaro_Q40_P_V::fitOuterSizeToFrame() {
    if (fittedToFrame_ || !isVisible()) return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) return;
    fittedToFrame_ = true;
    resize(WindowLayout::outerSize - frame);
}
