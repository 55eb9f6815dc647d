// The program's whole life, from start to close, for the leak check: the
// window as main() builds it, its first chart after the start-up timer, a few
// slider moves, then the window closed the way a user closes it.

#include "TZirvel_Utility_Tessaro_Q40_P_V.h"
#ifdef ZIRVEL_ATSPI_GUARD
#include "AtSpiAdaptorGuard.h"
#endif

#include <QApplication>
#include <QSlider>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
#ifdef ZIRVEL_ATSPI_GUARD
    AtSpiAdaptorGuard::standInFrontOfQtsAdaptor();
#endif
    TZirvel_Utility_Tessaro_Q40_P_V window;
    window.show();
    QTimer::singleShot(50, &window, [&window] {
        window.findChild<QSlider*>(QStringLiteral("TrackBar2"))->setValue(1);
        window.findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(99);
        window.close();  // the last window: the application quits
    });
    const int status = QApplication::exec();
    return window.timer1Firings() == 1 ? status : 2;
}
