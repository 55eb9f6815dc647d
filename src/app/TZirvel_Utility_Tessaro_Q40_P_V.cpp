#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include "BundledFonts.h"
#include "ChartView.h"
#include "FittedLabel.h"
#include "FrameWatch.h"
#include "QtColour.h"
#include "QtText.h"
#include "ReadoutEntry.h"
#include "TrackBar.h"
#include "WindowAccessibility.h"
#include "WindowFit.h"
#include "WindowLayout.h"
#include "WindowPalette.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

QRect toQRect(WindowRect r) {
    return {r.left, r.top, r.width, r.height};
}

}  // namespace

TZirvel_Utility_Tessaro_Q40_P_V::TZirvel_Utility_Tessaro_Q40_P_V(QWidget* parent)
    : QWidget(parent),
      operatingPoint_({RasterCanvas::PixelOrder::Rgb32,
                       toCanvasColor(WindowPalette::choose(palette()).color(QPalette::Button)),
                       QLocale().decimalPoint().toStdString(), devicePixelRatioF(),
                       [this](std::string_view label, std::string_view text) {
                           return design_.toDesign(labels_.textWidth(label, text));
                       }}) {
    setObjectName(toQString(WindowLayout::caption));
    setWindowTitle(toQString(WindowLayout::caption));
    const QString family = loadBundledFonts();
    QFont windowFont(family);
    windowFont.setPixelSize(WindowLayout::windowFontPixels);
    design_.setFont(this, windowFont);
    // The background, and with it every label's, in the button-face colour.
    QPalette face = WindowPalette::choose(palette());
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, face.color(group, QPalette::Button));
    setPalette(face);

    WindowAccessibility::installFactories();
    createControls(family);
    accessibility_ = std::make_unique<WindowAccessibility>(
        WindowAccessibility::Controls{TrackBar1, TrackBar2, Label2, Label4, Label9, Image1, this});
    accessibility_->describe();
    createEntry();
    move(WindowLayout::left, WindowLayout::top);
    resize(WindowLayout::outerWidth, WindowLayout::outerHeight);  // the client area until the frame is known

    new FrameWatch(this, [this] { fitToScreen(); });  // a child: it ends with the window

    FormCreate();
    wireEvents();  // only now: setting the design positions fires no handler
    Timer1->start();
}

TZirvel_Utility_Tessaro_Q40_P_V::~TZirvel_Utility_Tessaro_Q40_P_V() = default;

void TZirvel_Utility_Tessaro_Q40_P_V::createControls(const QString& fontFamily) {
    // First, so it lies beneath every control: the marker may reach past the area.
    chart_ = new ChartView(operatingPoint_.chart(), OperatingPointWindow::chartRegion, this);
    chart_->onDensityChanged = [this](double ratio) { present(operatingPoint_.setDeviceRatio(ratio)); };

    for (const auto& design : WindowLayout::labels) {
        auto* label = new FittedLabel(toQString(design.text), this);
        label->setObjectName(toQString(design.name));
        QFont f(fontFamily);
        f.setPixelSize(design.fontPixels);
        f.setBold(design.bold);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText,
                     toQColor(WindowLayout::textColour(
                         design.colour, toCanvasColor(palette().color(QPalette::WindowText)))));
        label->setPalette(pal);
        label->setAutoFillBackground(true);  // opaque, in the window's colour
        design_.placeLabel(label, {design.rect.left, design.rect.top}, f);
        label->fit();
        if (design.diagnostic) {
            label->setEnabled(false);
            label->hide();
        }
        labels_.attach(design.name, label);
        if (design.name == WindowLayout::fanLevelReadout) Label2 = label;
        if (design.name == WindowLayout::pressureReadout) Label4 = label;
        if (design.name == WindowLayout::flowReadout) Label9 = label;
        if (design.name == WindowLayout::flowCaption) Label13 = label;
        if (design.name == WindowLayout::image1CreatedAfter) {
            // The picture control reserves the chart area and paints nothing itself.
            Image1 = new QWidget(this);
            Image1->setObjectName(toQString(WindowLayout::image1Name));
            design_.place(Image1, toQRect(WindowLayout::image1));
            Image1->setAttribute(Qt::WA_NoSystemBackground);
            Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    auto makeButton = [this](const WindowLayout::ButtonDesign& design) {
        auto* b = new QPushButton(toQString(design.text), this);
        b->setObjectName(toQString(design.name));
        design_.place(b, toQRect(design.rect));
        b->setEnabled(false);
        b->hide();
        return b;
    };
    Button1 = makeButton(WindowLayout::buttons[0]);
    Button2 = makeButton(WindowLayout::buttons[1]);

    auto makeTrackBar = [this](const WindowLayout::TrackBarDesign& design) {
        auto* t = new TrackBar(this);
        t->setObjectName(toQString(design.name));
        design_.place(t, toQRect(design.rect));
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

    // Everything drawn at the design's scale follows a new one; the chart is drawn anew.
    design_.onChange([this](double scale) {
        TrackBar1->setScale(scale);
        TrackBar2->setScale(scale);
        chart_->setScale(scale);
        present(operatingPoint_.setDeviceRatio(chart_->drawingRatio()));
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(toQString(WindowLayout::timer1Name));
    Timer1->setInterval(WindowLayout::timer1IntervalMs);
}

// Typed values over the fan level's and the pressure's read-outs, and a target flow over the flow's.
void TZirvel_Utility_Tessaro_Q40_P_V::createEntry() {
    entry_ = new ReadoutEntry(this, operatingPoint_, {TrackBar1, TrackBar2, Label2, Label4, Label9},
                              [this](int design) { return design_.toWindow(design); });
}

void TZirvel_Utility_Tessaro_Q40_P_V::wireEvents() {
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TZirvel_Utility_Tessaro_Q40_P_V::FormCreate() {
    present(operatingPoint_.start());
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar2Change() {
    present(operatingPoint_.movePressure(TrackBar2->value()));
}

void TZirvel_Utility_Tessaro_Q40_P_V::TrackBar1Change() {
    present(operatingPoint_.moveFanLevel(TrackBar1->value()));
}

void TZirvel_Utility_Tessaro_Q40_P_V::Timer1Timer() {
    ++timer1Firings_;
    TrackBar2Change();
    Timer1->stop();
}

void TZirvel_Utility_Tessaro_Q40_P_V::Button1Click() {
    present(operatingPoint_.listTopCurveStart());
}

void TZirvel_Utility_Tessaro_Q40_P_V::Button2Click() {
    present(operatingPoint_.calculate());
}

// The changed texts to their labels, the flow's caption out of its way, the
// words to assistive technology and the redrawn pixels to the screen.
void TZirvel_Utility_Tessaro_Q40_P_V::present(const OperatingPointWindow::View& view) {
    labels_.show(view.labels);
    if (view.flowCaptionLeft) Label13->move(design_.toWindow(*view.flowCaptionLeft), Label13->y());
    accessibility_->update(view.spoken);
    chart_->drawn(view.dirty);
}

// Fitted before it is first drawn, with what is known of the frame by then;
// the frame watch fits it again whenever more is known.
void TZirvel_Utility_Tessaro_Q40_P_V::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToScreen();
}

// The design, frame included, at the largest scale the screen's available
// area has room for, and never above its own; the window moves in where it
// would reach past that area. Fitted again only when the frame or the area
// differs from the last fit, so a window the user has sized stays so. Frame
// and place come from the window system each time: the widget's own idea of
// them is only brought up to date when the window moves or changes size.
void TZirvel_Utility_Tessaro_Q40_P_V::fitToScreen() {
    if (!isVisible() || !screen() || !windowHandle()) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const FittedTo now{windowHandle()->frameMargins(), screen()->availableGeometry()};
    // While a window manager takes the window in, X11 may give a frame of the
    // wrong sign for a moment, read off a frame not yet grown to the window.
    if (now.frame.left() < 0 || now.frame.top() < 0 || now.frame.right() < 0 || now.frame.bottom() < 0)
        return;
    if (fittedTo_ == now) {
        askAgainUntilAnswered();
        return;
    }
    fittedTo_ = now;
    const auto placement = WindowFit::place(QSize(WindowLayout::outerWidth, WindowLayout::outerHeight),
                                            now.frame, now.available, windowHandle()->framePosition());
    design_.apply(placement.scale);
    asked_ = placement.client;
    askedAgain_ = 0;
    if (placement.client.topLeft() == windowHandle()->geometry().topLeft())
        resize(placement.client.size());
    else
        setGeometry(placement.client);
}

// A window manager busy taking the window in may still report it where it
// was before, or answer the fit with an older place or size of its own: the
// window asks again, a few times at most, so none that insists is fought.
void TZirvel_Utility_Tessaro_Q40_P_V::askAgainUntilAnswered() {
    if (!asked_) return;
    if (windowHandle()->geometry() == *asked_ || ++askedAgain_ > 3) {
        asked_.reset();
        return;
    }
    // Straight to the window: the widget may already take itself to be there.
    windowHandle()->setGeometry(*asked_);
}
