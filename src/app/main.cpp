#include "PlatformDiagnosis.h"
#include "TZirvel_Utility_Tessaro_Q40_P_V.h"
#ifdef ZIRVEL_ATSPI_GUARD
#include "AtSpiAdaptorGuard.h"
#endif

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A message Qt sent while the application started, kept until it is clear
// whether a window can open.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

bool starting = true;
QtMessageHandler defaultHandler = nullptr;
PlatformDiagnosis diagnosis;
PlatformDiagnosis::Session session;
std::vector<HeldMessage> held;

[[noreturn]] void noScreen() {
    std::fputs((diagnosis.explanation(session) + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::_Exit(1);
}

// While the application starts, a fatal message means no window can open: say
// why in one line and exit, instead of aborting with a core dump after a page
// of plugin diagnostics. The platform plugins' search is not told at all; the
// rest follows once the start has worked.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!starting) {
        defaultHandler(type, context, message);
        return;
    }
    const char* category = context.category ? context.category : "";
    diagnosis.note(QString::fromLatin1(category), message);
    if (type == QtFatalMsg) noScreen();
    if (std::strncmp(category, "qt.qpa", 6) == 0) return;
    held.push_back({type, context.file, context.function, category, context.line, message});
}

void startedUp() {
    starting = false;
    for (const HeldMessage& m : held)
        defaultHandler(
            m.type,
            QMessageLogContext(m.file.constData(), m.line, m.function.constData(), m.category.constData()),
            m.text);
    held.clear();
}

// The package's icon from the desktop's theme, where a theme may also replace
// it; the same pictures compiled in where it is not installed.
QIcon applicationIcon() {
    QIcon compiledIn;
    QDirIterator sizes(QStringLiteral(":/icon"), QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        const QString file = sizes.next();
        if (sizes.fileInfo().isFile()) compiledIn.addFile(file);
    }
    return QIcon::fromTheme(QStringLiteral(ZIRVEL_APP_ID), compiledIn);
}

}  // namespace

int main(int argc, char* argv[]) {
    session = PlatformDiagnosis::fromEnvironment(argc, argv);
    defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    if (QGuiApplication::screens().isEmpty()) noScreen();  // linuxfb without a framebuffer
    startedUp();
    QGuiApplication::setApplicationName(QStringLiteral("zirvel-tessaro-q40"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIRVEL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
#ifdef ZIRVEL_ATSPI_GUARD
    AtSpiAdaptorGuard::standInFrontOfQtsAdaptor();
#endif

    TZirvel_Utility_Tessaro_Q40_P_V window;
    window.show();
    return QApplication::exec();
}
