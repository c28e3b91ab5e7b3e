#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace labrix::testing {

// A label position on the sample sheet (3 x 8 labels of 70 x 37 mm).
struct Position {
    int column = 0;
    int row = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

std::ostream& operator<<(std::ostream& out, const Position& position);

// Where each occurrence of a word stands on the sheet, page after page, in reading order of
// pdftotext (which our own PDFs keep exact).
std::vector<Position> positionsOf(const std::filesystem::path& pdf, const std::string& word);

// Column-major positions from a 0-based position number on.
std::vector<Position> positionsFrom(int first, int count);

// One label position of a page (1-based) rasterised at 300 dpi in grey: the image file written
// into scratch.
std::filesystem::path labelImage(const std::filesystem::path& pdf, int page, Position position,
                                 const std::filesystem::path& scratch);

// The barcodes on one label position of a page (1-based), scanned at 300 dpi.
std::multiset<std::string> barcodesAt(const std::filesystem::path& pdf, int page,
                                      Position position, const std::filesystem::path& scratch);

// The files of the directory sorted by name; none when it does not exist.
std::vector<std::filesystem::path> pdfFilesIn(const std::filesystem::path& directory);

}  // namespace labrix::testing
