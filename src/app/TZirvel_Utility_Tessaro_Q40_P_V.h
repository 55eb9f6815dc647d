#pragma once

#include "MainWindowState.h"
#include "OperatingPointView.h"
#include "WindowLabels.h"

#include <QWidget>

#include <memory>
#include <string>

class ChartView;
class QLabel;
class QPushButton;
class QTimer;
class TrackBar;
class WindowAccessibility;

// The one window: the fan-level slider on the right, the pressure slider on
// the left, the chart between them and the flow read-out below. Each control
// event has its handler here, named after the control and the event.
class TZirvel_Utility_Tessaro_Q40_P_V final : public QWidget, private OperatingPointView {
public:
    explicit TZirvel_Utility_Tessaro_Q40_P_V(QWidget* parent = nullptr);
    ~TZirvel_Utility_Tessaro_Q40_P_V() override;

    void FormCreate();
    void TrackBar2Change();
    void TrackBar1Change();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

    const MainWindowState& state() const { return state_; }
    // The persistent chart image and the window region it covers.
    const ChartView& chart() const { return *chart_; }
    int timer1Firings() const { return timer1Firings_; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // OperatingPointView
    int fanLevelPosition() const override;
    int pressurePosition() const override;
    ChartArea chartArea() const override;
    Canvas& canvas() override;
    LabelWriter& labels() override { return labels_; }
    std::string_view decimalSeparator() const override { return decimalSeparator_; }

    void createControls(const QString& fontFamily);
    void wireEvents();
    void chartDrawn();
    void makeRoomForTheFlow();
    void fitOuterSizeToFrame();

    MainWindowState state_;
    WindowLabels labels_;
    std::unique_ptr<WindowAccessibility> accessibility_;
    std::string decimalSeparator_;
    int timer1Firings_ = 0;
    bool fittedToFrame_ = false;
    int captionDesignLeft_ = 0;

    QLabel* Label2 = nullptr;  // the three read-outs
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;  // the flow read-out's caption
    QWidget* Image1 = nullptr;
    ChartView* chart_ = nullptr;  // drawn on by the handlers, over Image1's bounds and the marker's reach
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    TrackBar* TrackBar2 = nullptr;
    QTimer* Timer1 = nullptr;
};
