/*
 * Converts a classic filter string into Qt name filters. The text is decoded from code page 1252
 * and split at '|' into description and pattern pairs. Each pattern is split at ';', trimmed and
 * made caseless, and the finished entries are joined with ";;".
 */
#include "ui/file_filters.h"

#include <QStringList>

#include "ui/texts.h"

namespace labrix::ui {

namespace {

// "*.DBF" as "*.[Dd][Bb][Ff]"; "*.*" is every file.
QString caseless(const QString& pattern) {
    if (pattern == QStringLiteral("*.*")) return QStringLiteral("*");
    QString result;
    for (const QChar c : pattern) {
        // Only letters that have distinct upper and lower forms get a bracket class; digits, dots
        // and stars pass through unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

}  // namespace

QString nameFilters(std::string_view classicFilter) {
    const QStringList parts = fromCp1252(classicFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Only complete pairs are taken: a trailing description with no pattern part after it is
    // skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << caseless(pattern.trimmed());
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace labrix::ui
