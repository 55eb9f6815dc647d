#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool starting = true;
QtMessageHandler defaultHandler = nullptr;

// While the application starts, a fatal message means the window system could
// not be reached: say so in one line and exit, instead of aborting with a
// core dump after a page of plugin diagnostics.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting) {
        if (type == QtFatalMsg) {
            std::fputs(
                "zirvel-tessaro-q40: Kein Bildschirm erreichbar - das Programm braucht eine grafische "
                "Sitzung (DISPLAY oder WAYLAND_DISPLAY).\n",
                stderr);
            std::_Exit(1);
        }
        if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    starting = false;
    QGuiApplication::setApplicationName(QStringLiteral("zirvel-tessaro-q40"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIRVEL_APP_ID));

    TZirvel_Utility_Tessaro_Q40_P_V window;
    window.show();
    return QApplication::exec();
}
