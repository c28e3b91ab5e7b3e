/*
 * Locates text and barcodes on a PDF of the sample sheet by running pdftotext, pdftoppm and
 * zbarimg through commandOutput. Word boxes from pdftotext are converted from points to
 * millimetres and divided by the label size to give a Position. labelImage turns a Position back
 * into a pixel crop, which barcodesAt rasterises and scans. Both directions use the same 70 x 37
 * mm grid with a 0.5 mm top margin, so these constants must match the sheet under test.
 */
#include "printed_sheet.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "support/command_output.h"

namespace labrix::testing {

namespace fs = std::filesystem;

namespace {

// The sample sheet: 3 x 8 labels of 70 x 37 mm, the first row 0.5 mm from the top.
constexpr double kLabelWidth = 70.0;
constexpr double kLabelHeight = 37.0;
constexpr double kTopMargin = 0.5;
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

}  // namespace

std::ostream& operator<<(std::ostream& out, const Position& position) {
    return out << "(" << position.column << "," << position.row << ")";
}

// Returns an empty list when pdftotext fails. Example: a word at xMin 150 pt and yMin 300 pt lies
// at 52.9 mm and 105.8 mm, which gives column 0 and row (105.8 - 0.5) / 37 = 2 after truncation.
std::vector<Position> positionsOf(const fs::path& pdf, const std::string& word) {
    const auto html = commandOutput("pdftotext -bbox " + shellQuote(pdf.string()) + " -");
    std::vector<Position> positions;
    if (!html) return positions;
    const std::regex pattern("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>" + word + "<");
    for (auto it = std::sregex_iterator(html->begin(), html->end(), pattern);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]) * kMillimetresPerPoint;
        const double y = std::stod((*it)[2]) * kMillimetresPerPoint;
        positions.push_back({static_cast<int>(x / kLabelWidth),
                             static_cast<int>((y - kTopMargin) / kLabelHeight)});
    }
    return positions;
}

// Numbers run down each column of eight rows first: first 9 and count 2 give (1,1) and (1,2).
std::vector<Position> positionsFrom(int first, int count) {
    std::vector<Position> positions;
    for (int n = first; n < first + count; ++n) positions.push_back({n / 8, n % 8});
    return positions;
}

// Every call writes the same scratch/label file, so a later call replaces the earlier image. At
// 300 dpi, column 1 starts at 70 mm, which rounds to 827 pixels.
fs::path labelImage(const fs::path& pdf, int page, Position position, const fs::path& scratch) {
    constexpr double kDotsPerMillimetre = 300 / 25.4;
    const auto pixels = [&](double millimetres) {
        return std::to_string(std::lround(millimetres * kDotsPerMillimetre));
    };
    const fs::path image = scratch / "label";
    commandOutput("pdftoppm -r 300 -gray -singlefile -f " + std::to_string(page) + " -l " +
                  std::to_string(page) + " -x " + pixels(position.column * kLabelWidth) +
                  " -y " + pixels(kTopMargin + position.row * kLabelHeight) + " -W " +
                  pixels(kLabelWidth) + " -H " + pixels(kLabelHeight) + " " +
                  shellQuote(pdf.string()) + " " + shellQuote(image.string()));
    // With -singlefile and -gray, pdftoppm appends the .pgm extension to the given root itself.
    return image.string() + ".pgm";
}

std::multiset<std::string> barcodesAt(const fs::path& pdf, int page, Position position,
                                      const fs::path& scratch) {
    const fs::path image = labelImage(pdf, page, position, scratch);
    // A failed scan yields no output and so an empty set; the multiset keeps a value that is read
    // twice.
    const auto read = commandOutput("zbarimg -q --nodbus --raw " + shellQuote(image.string()));
    std::multiset<std::string> values;
    std::istringstream lines(read.value_or(""));
    for (std::string line; std::getline(lines, line);) values.insert(line);
    return values;
}

std::vector<fs::path> pdfFilesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    if (!fs::exists(directory)) return files;
    // Takes every entry, whatever its extension; sorting by path makes the order the same on every
    // run.
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace labrix::testing
