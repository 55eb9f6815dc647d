#include "BundledFonts.h"

#include <QFontDatabase>
#include <QStringList>

QString loadBundledFonts() {
    static const QString family = [] {
        QString name = QStringLiteral("Liberation Sans");
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const auto families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) name = families.front();
        }
        return name;
    }();
    return family;
}
