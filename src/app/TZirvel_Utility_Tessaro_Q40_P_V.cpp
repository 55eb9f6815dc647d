#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include "BundledFonts.h"
#include "CaptionPlacement.h"
#include "ChartScale.h"
#include "ChartView.h"
#include "FittedLabel.h"
#include "FlowCalculation.h"
#include "OperatingPointDisplay.h"
#include "QtText.h"
#include "SliderMapping.h"
#include "TextBuilder.h"
#include "TrackBar.h"
#include "WindowAccessibility.h"
#include "WindowLayout.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

QRect toQRect(WindowRect r) {
    return {r.left, r.top, r.width, r.height};
}

QColor toQColor(CanvasColor c) {
    return {c.red, c.green, c.blue};
}

QColor colourOf(WindowLayout::TextColour c, const QPalette& palette) {
    switch (c) {
        case WindowLayout::TextColour::Fuchsia:
            return toQColor(WindowLayout::fuchsia);
        case WindowLayout::TextColour::Blue:
            return toQColor(WindowLayout::blue);
        case WindowLayout::TextColour::WindowText:
            break;
    }
    return palette.color(QPalette::WindowText);
}

}  // namespace

TZirvel_Utility_Tessaro_Q40_P_V::TZirvel_Utility_Tessaro_Q40_P_V(QWidget* parent)
    : QWidget(parent), decimalSeparator_(QLocale().decimalPoint().toStdString()) {
    setObjectName(toQString(WindowLayout::caption));
    setWindowTitle(toQString(WindowLayout::caption));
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
    move(WindowLayout::left, WindowLayout::top);
    resize(WindowLayout::outerWidth, WindowLayout::outerHeight);  // the client area until the frame is known

    FormCreate();
    wireEvents();  // only now: setting the design positions fires no handler
    Timer1->start();
}

TZirvel_Utility_Tessaro_Q40_P_V::~TZirvel_Utility_Tessaro_Q40_P_V() = default;

void TZirvel_Utility_Tessaro_Q40_P_V::createControls(const QString& fontFamily) {
    // First, so it lies beneath every control: the marker may reach past the area.
    chart_ = new ChartView(toQRect(WindowLayout::image1.grownBy(ChartScale::markerReach)), this);
    chart_->onRedrawNeeded = [this] { TrackBar1Change(); };

    for (const auto& design : WindowLayout::labels) {
        auto* label = new FittedLabel(toQString(design.text), this);
        label->setObjectName(toQString(design.name));
        QFont f(fontFamily);
        f.setPixelSize(design.fontPixels);
        f.setBold(design.bold);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colourOf(design.colour, palette()));
        label->setPalette(pal);
        label->setAutoFillBackground(true);  // opaque, in the window's colour
        label->move(design.rect.left, design.rect.top);
        label->fit();
        if (design.diagnostic) {
            label->setEnabled(false);
            label->hide();
        }
        labels_.attach(design.name, label);
        if (design.name == WindowLayout::fanLevelReadout) Label2 = label;
        if (design.name == WindowLayout::pressureReadout) Label4 = label;
        if (design.name == WindowLayout::flowReadout) Label9 = label;
        if (design.name == WindowLayout::flowCaption) {
            Label13 = label;
            captionDesignLeft_ = design.rect.left;
        }
        if (design.name == WindowLayout::image1CreatedAfter) {
            // The picture control reserves the chart area and paints nothing itself.
            Image1 = new QWidget(this);
            Image1->setObjectName(toQString(WindowLayout::image1Name));
            Image1->setGeometry(toQRect(WindowLayout::image1));
            Image1->setAttribute(Qt::WA_NoSystemBackground);
            Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    auto makeButton = [this](const WindowLayout::ButtonDesign& design) {
        auto* b = new QPushButton(toQString(design.text), this);
        b->setObjectName(toQString(design.name));
        b->setGeometry(toQRect(design.rect));
        b->setEnabled(false);
        b->hide();
        return b;
    };
    Button1 = makeButton(WindowLayout::buttons[0]);
    Button2 = makeButton(WindowLayout::buttons[1]);

    auto makeTrackBar = [this](const WindowLayout::TrackBarDesign& design) {
        auto* t = new TrackBar(this);
        t->setObjectName(toQString(design.name));
        t->setGeometry(toQRect(design.rect));
        t->setRange(design.scale.minimum, design.scale.maximum);
        t->setValue(design.scale.designPosition);
        return t;
    };
    TrackBar1 = makeTrackBar(WindowLayout::trackBar1);
    TrackBar2 = makeTrackBar(WindowLayout::trackBar2);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, TrackBar1);
    setTabOrder(TrackBar1, TrackBar2);
    TrackBar1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(toQString(WindowLayout::timer1Name));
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
    state_.FanLevel = WindowLayout::trackBar1.scale.designValue();
    state_.Pressure = WindowLayout::trackBar2.scale.designValue();
    const ChartArea area = chartArea();
    canvas().Rectangle(area.left, area.top, area.right(),
                       area.bottom());  // the initial black pen, white brush
    TrackBar2Change();
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar2Change() {
    chart_->canvas().clearAround(chartArea());
    applyPressureSlider(state_, *this);
    chartDrawn();
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar1Change() {
    chart_->canvas().clearAround(chartArea());
    applyFanLevelSlider(state_, *this);
    chartDrawn();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Timer1Timer() {
    ++timer1Firings_;
    TrackBar2Change();
    Timer1->stop();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Button1Click() {
    // The first three points of the top curve (95 %), as a quick look at the data.
    TextBuilder text;
    bool first = true;
    for (const auto& point : CurveTable::curve(CurveTable::topLevel).points.first(3)) {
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
    labels_.flush();
    makeRoomForTheFlow();
    accessibility_->update(state_);
    chart_->drawn();  // only the chart; the labels repaint themselves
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

Canvas& TZirvel_Utility_Tessaro_Q40_P_V::canvas() {
    return chart_->canvas();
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
    resize(QSize(WindowLayout::outerWidth, WindowLayout::outerHeight) - frame);
}
