#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace labrix::ui {

// The faces a text can be given: the installed font families whose names the font block of a
// text can hold (code page 1252, at most 31 bytes), sorted.
QStringList installedFaces();

// The family the font system draws in place of a face (itself when it is installed).
QString drawnFamily(const QString& face);

// The style names the font system reports for a face; none for a face it does not know.
std::vector<std::string> reportedStyles(const QString& face);

// The font type bits (`FontTyp`) of an installed face: TrueType (4) for an outline font,
// raster (1) otherwise.
std::int32_t fontTypeOf(const QString& face);

}  // namespace labrix::ui
