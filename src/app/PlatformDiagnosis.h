#pragma once

#include <QString>
#include <QStringList>

// Why no window can open, in one line for the user, from what Qt says while
// it looks for a platform plugin: a plugin that is not installed, a display
// server that does not answer, or a platform without a screen.
class PlatformDiagnosis {
public:
    struct Session {
        QString platform;        // QT_QPA_PLATFORM or -platform, empty for Qt's choice
        QString display;         // DISPLAY
        QString waylandDisplay;  // WAYLAND_DISPLAY
    };

    static Session fromEnvironment(int argc, char** argv);

    // Qt's messages while the application starts.
    void note(const QString& category, const QString& message);

    // The line to print, for a start that failed with a fatal message, or got
    // as far as an application without a screen.
    QString explanation(const Session& session) const;

private:
    QStringList missing_;  // plugins Qt did not find
    QStringList silent_;   // plugins found but without a server to talk to
};
