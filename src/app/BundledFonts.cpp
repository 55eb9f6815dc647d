/*
 * Registers the fonts built into the program as resources and returns the family name to ask for.
 * The static initialiser does this on the first call only, which needs the application object to
 * exist; later calls return the stored name.
 */
#include "BundledFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

QString loadBundledFonts() {
    static const QString family = [] {
        QString name = QStringLiteral("Liberation Sans");
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
            // Stored uncompressed, so the font is read in place from the
            // program's own pages rather than copied onto the heap.
            const QResource resource(QString::fromLatin1(file));
            const QByteArray data =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              static_cast<qsizetype>(resource.size()))
                    : resource.uncompressedData();
            const int id = QFontDatabase::addApplicationFontFromData(data);
            const auto families = QFontDatabase::applicationFontFamilies(id);
            // A font that fails to register yields no families, so the earlier name stays;
            // otherwise the last file that loads decides.
            if (!families.isEmpty()) name = families.front();
        }
        return name;
    }();
    return family;
}
