#pragma once

// The document keeps its texts in code page 1252; the widgets show Unicode.

#include <QString>

#include <string>
#include <string_view>

#include "base/cp1252.h"

namespace labrix::ui {

inline QString fromCp1252(std::string_view text) {
    return QString::fromStdString(base::cp1252ToUtf8(text));
}

inline std::string toCp1252(const QString& text) {
    return base::utf8ToCp1252(text.toStdString());
}

// The document separates lines with CR LF, a text field with LF.
inline QString editableLines(std::string_view stored) {
    return fromCp1252(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string storedLines(QString typed) {
    return toCp1252(typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

}  // namespace labrix::ui
