// The program as it starts, quitting once the first chart is on screen: after
// the start-up timer has fired and the chart's next paint has been flushed.

#include "ChartView.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class QuitAfterFirstChart final : public QObject {
public:
    explicit QuitAfterFirstChart(const TZirvel_Utility_Tessaro_Q40_P_V& window) : window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_.timer1Firings() > 0)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // once this paint has reached the screen
        return false;
    }

private:
    const TZirvel_Utility_Tessaro_Q40_P_V& window_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TZirvel_Utility_Tessaro_Q40_P_V window;
    QuitAfterFirstChart probe(window);
    window.findChild<ChartView*>()->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
