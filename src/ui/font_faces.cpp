/*
 * Answers what the Qt font database reports about face names a text can use. installedFaces keeps
 * the public families whose name survives a round trip through code page 1252 and still fits the
 * LOGFONTA face field. It then sorts them without regard to case and drops duplicates.
 */
#include "ui/font_faces.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "document/records.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

constexpr std::int32_t kRasterFont = 1;
constexpr std::int32_t kTrueTypeFont = 4;

bool fitsFontBlock(const QString& face) {
    const std::string stored = toCp1252(face);
    // Strictly less than the field size leaves room for the terminating zero. The round trip
    // rejects names with characters that code page 1252 cannot hold.
    return stored.size() < sizeof document::LOGFONTA{}.lfFaceName && fromCp1252(stored) == face;
}

}  // namespace

QStringList installedFaces() {
    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && fitsFontBlock(family)) faces << family;
    faces.sort(Qt::CaseInsensitive);
    faces.removeDuplicates();
    return faces;
}

QString drawnFamily(const QString& face) {
    return QFontInfo(QFont(face)).family();
}

std::vector<std::string> reportedStyles(const QString& face) {
    std::vector<std::string> styles;
    // Checked first, so that a face missing from the database yields an empty list.
    if (!QFontDatabase::families().contains(face)) return styles;
    for (const QString& style : QFontDatabase::styles(face)) styles.push_back(toCp1252(style));
    return styles;
}

std::int32_t fontTypeOf(const QString& face) {
    return QFontDatabase::isSmoothlyScalable(face) ? kTrueTypeFont : kRasterFont;
}

}  // namespace labrix::ui
