#pragma once

#include "DesignScale.h"
#include "MainWindowState.h"
#include "OperatingPointWindow.h"
#include "WindowLabels.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

class ChartView;
class QLabel;
class QPushButton;
class ReadoutEntry;
class QTimer;
class TrackBar;
class WindowAccessibility;

// The one window: the fan-level slider on the right, the pressure slider on
// the left, the chart between them and the flow read-out below. Each control
// event has its handler here, named after the control and the event; each
// hands the event to the window's controller and puts what it yields on screen.
class TZirvel_Utility_Tessaro_Q40_P_V final : public QWidget {
public:
    explicit TZirvel_Utility_Tessaro_Q40_P_V(QWidget* parent = nullptr);
    ~TZirvel_Utility_Tessaro_Q40_P_V() override;

    void FormCreate();
    void TrackBar2Change();
    void TrackBar1Change();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

    const MainWindowState& state() const { return operatingPoint_.state(); }
    // The persistent chart image and the window region it covers.
    const ChartView& chart() const { return *chart_; }
    int timer1Firings() const { return timer1Firings_; }
    // The scale at which the window shows its design: 1 where the screen has room for it.
    double designScale() const { return design_.scale(); }
    // The entry for typed values over the read-outs.
    const ReadoutEntry& entry() const { return *entry_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(const QString& fontFamily);
    void createEntry();
    void wireEvents();
    void present(const OperatingPointWindow::View& view);
    void fitToScreen();
    void askAgainUntilAnswered();

    DesignScale design_;  // before the controller, which measures texts through it
    // What the window was last fitted to: its frame and the screen's available area.
    struct FittedTo {
        QMargins frame;
        QRect available;
        bool operator==(const FittedTo&) const = default;
    };
    std::optional<FittedTo> fittedTo_;
    // Where the last fit asked the window to be, until the window system
    // reports it there, and how often it was asked again.
    std::optional<QRect> asked_;
    int askedAgain_ = 0;
    OperatingPointWindow operatingPoint_;
    WindowLabels labels_;
    std::unique_ptr<WindowAccessibility> accessibility_;
    int timer1Firings_ = 0;

    QLabel* Label2 = nullptr;  // the three read-outs
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;  // the flow read-out's caption
    QWidget* Image1 = nullptr;
    ChartView* chart_ =
        nullptr;  // the controller's chart pixels, over Image1's bounds and the marker's reach
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    TrackBar* TrackBar2 = nullptr;
    QTimer* Timer1 = nullptr;
    ReadoutEntry* entry_ = nullptr;
};
