/*
 * Turns Qt's plugin messages into one German sentence. note() sorts the plugin names into missing
 * and silent ones, and explanation() words them as causes, filled in from the session's variables
 * and joined with semicolons. It reads only what was noted before, and falls back on the chosen
 * platform or a general sentence when no cause was found.
 */
#include "PlatformDiagnosis.h"

#include <QRegularExpression>

namespace {

QString pluginNamed(const QString& message, const char* verb) {
    // Group 1 is the verb, group 2 the plugin. A message that it could not load "xcb" gives xcb
    // for the verb load and an empty string for find; an empty plugin name also comes back empty,
    // so note() skips it.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    const QRegularExpressionMatch match = pattern.match(message);
    return match.hasMatch() && match.captured(1) == QLatin1StringView(verb) ? match.captured(2) : QString();
}

bool isWayland(const QString& plugin) {
    // A prefix match, so wayland-egl counts as well as wayland.
    return plugin.startsWith(QLatin1StringView("wayland"));
}

QString shown(const QString& variable) {
    return variable.isEmpty() ? QStringLiteral("(leer)") : variable;
}

}  // namespace

PlatformDiagnosis::Session PlatformDiagnosis::fromEnvironment(int argc, char** argv) {
    Session session{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                    qEnvironmentVariable("WAYLAND_DISPLAY")};
    // An option on the command line replaces the environment's platform, and the last one wins.
    // The bound skips a final -platform with no value after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            session.platform = QString::fromLocal8Bit(argv[i + 1]);
    return session;
}

void PlatformDiagnosis::note(const QString& category, const QString& message) {
    if (category != QLatin1StringView("qt.qpa.plugin")) return;
    if (const QString plugin = pluginNamed(message, "find"); !plugin.isEmpty()) missing_ << plugin;
    if (const QString plugin = pluginNamed(message, "load"); !plugin.isEmpty()) silent_ << plugin;
}

QString PlatformDiagnosis::explanation(const Session& session) const {
    QStringList causes;
    for (const QString& plugin : missing_) {
        if (isWayland(plugin))
            causes << QStringLiteral(
                "die Wayland-Unterstützung (qt6-wayland) fehlt, bitte das Paket qt6-wayland "
                "installieren");
        else if (plugin == QLatin1StringView("xcb"))
            causes << QStringLiteral("die X11-Unterstützung (qt6-qpa-plugins) fehlt");
        else
            causes << QStringLiteral("die Qt-Plattform \"%1\" fehlt").arg(plugin);
    }
    // A silent xcb with no DISPLAY has no server to name, so it only sets this flag. The flag
    // holds back the platform fallback below, and if nothing else was found the general sentence
    // about a graphical session is used.
    bool noDisplay = false;
    for (const QString& plugin : silent_) {
        if (plugin == QLatin1StringView("xcb") && session.display.isEmpty())
            noDisplay = true;
        else if (plugin == QLatin1StringView("xcb"))
            causes << QStringLiteral("der X-Server DISPLAY=%1 antwortet nicht").arg(session.display);
        else if (isWayland(plugin))
            causes << QStringLiteral("der Wayland-Compositor WAYLAND_DISPLAY=%1 antwortet nicht")
                          .arg(shown(session.waylandDisplay));
        else
            causes << QStringLiteral("die Plattform %1 findet keinen Bildschirm").arg(plugin);
    }
    // Reached when no message named a plugin but a platform was asked for: vnc:size=800x600 is
    // reported as vnc.
    if (causes.isEmpty() && !noDisplay && !session.platform.isEmpty())
        causes << QStringLiteral("die Plattform %1 findet keinen Bildschirm")
                      .arg(session.platform.section(QLatin1Char(':'), 0, 0));  // without its options
    if (causes.isEmpty())
        causes << QStringLiteral(
            "das Programm braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)");
    return QStringLiteral("zirvel-tessaro-q40: Kein Bildschirm erreichbar - %1.")
        .arg(causes.join(QStringLiteral("; ")));
}
