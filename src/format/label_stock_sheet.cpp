#include "format/label_stock_sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "format/fixed_text.h"
#include "format/page_rules.h"
#include "format/sheet_turn.h"

namespace labrix::format {

namespace {

// Two labels closer than this stand at the same place; template files round their figures.
constexpr double kSamePlace = 0.05;
// Sheets with more labels than this are not searched for one grid.
constexpr long kMostJoinedLabels = 100000;
constexpr int kMostLabelsAcrossOrDown = 999;

long labelsOf(const StockLayout& layout) {
    return long{layout.columns} * layout.rows;
}

// The distinct values, ascending, values within kSamePlace of the last one kept merged into it.
std::vector<double> distinctPlaces(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> places;
    for (const double value : values)
        if (places.empty() || value - places.back() > kSamePlace) places.push_back(value);
    return places;
}

std::size_t placeIndex(const std::vector<double>& places, double value) {
    const auto after = std::upper_bound(places.begin(), places.end(), value + kSamePlace);
    return static_cast<std::size_t>(after - places.begin()) - 1;
}

// The step between evenly spaced places that labels of this size do not overlap at; nothing
// when the places are not evenly spaced or the labels would overlap.
std::optional<double> evenStep(const std::vector<double>& places, double labelSize) {
    if (places.size() < 2) return 0.0;
    const double step = places[1] - places[0];
    for (std::size_t i = 2; i < places.size(); ++i)
        if (std::abs(places[i] - places[i - 1] - step) > kSamePlace) return std::nullopt;
    if (step < labelSize - kSamePlace) return std::nullopt;
    return step;
}

// All labels of all blocks as one grid, when they form one: every column meets every row, and
// columns and rows are evenly spaced. Blocks that repeat each other count once.
std::optional<StockGrid> joinedGrid(const LabelStock& product) {
    std::vector<std::pair<double, double>> corners;
    for (const StockLayout& layout : product.layouts)
        for (int row = 0; row < layout.rows; ++row)
            for (int column = 0; column < layout.columns; ++column)
                corners.emplace_back(layout.left + column * layout.stepAcross,
                                     layout.top + row * layout.stepDown);
    std::vector<double> xs, ys;
    for (const auto& [x, y] : corners) {
        xs.push_back(x);
        ys.push_back(y);
    }
    xs = distinctPlaces(std::move(xs));
    ys = distinctPlaces(std::move(ys));
    std::set<std::pair<std::size_t, std::size_t>> cells;
    for (const auto& [x, y] : corners) cells.emplace(placeIndex(xs, x), placeIndex(ys, y));
    if (cells.size() != xs.size() * ys.size()) return std::nullopt;
    if (xs.size() > kMostLabelsAcrossOrDown || ys.size() > kMostLabelsAcrossOrDown)
        return std::nullopt;
    const auto across = evenStep(xs, product.labelWidth);
    const auto down = evenStep(ys, product.labelHeight);
    if (!across || !down) return std::nullopt;
    const StockLayout layout{static_cast<int>(xs.size()),
                             static_cast<int>(ys.size()),
                             xs.front(),
                             ys.front(),
                             *across,
                             *down};
    return StockGrid{layout, true, static_cast<long>(cells.size())};
}

// The position of the printer's paper of the product's page size; 0 ("Freies Format") when
// there is none.
int matchingPaper(const PageSizeList& papers, const LabelStock& product) {
    const auto tenths = [](double mm) { return std::lround(mm * 10.0); };
    for (std::size_t index = 1; index < papers.size(); ++index) {
        const Paper* paper = papers.fixedPaper(static_cast<int>(index));
        if (paper != nullptr && std::abs(paper->widthTenthMm - tenths(product.pageWidth)) <= 1 &&
            std::abs(paper->heightTenthMm - tenths(product.pageHeight)) <= 1)
            return static_cast<int>(index);
    }
    return 0;
}

double gap(int count, double step, double size) {
    return count > 1 ? std::max(0.0, step - size) : 0.0;
}

}  // namespace

StockGrid stockGrid(const LabelStock& product) {
    long total = 0;
    const StockLayout* largest = nullptr;
    for (const StockLayout& layout : product.layouts) {
        total += labelsOf(layout);
        if (largest == nullptr || labelsOf(layout) > labelsOf(*largest)) largest = &layout;
    }
    if (largest == nullptr) return {};
    if (product.layouts.size() == 1) return {*largest, true, total};
    if (total <= kMostJoinedLabels)
        if (std::optional<StockGrid> joined = joinedGrid(product)) return *joined;
    return {*largest, false, total};
}

StockFit applyLabelStock(SheetFormat& format, const LabelStock& product,
                         const PageSizeList& papers) {
    const StockGrid grid = stockGrid(product);
    const StockLayout& layout = grid.layout;
    format.EtikettBreite = product.labelWidth;
    format.EtikettHoehe = product.labelHeight;
    format.EtikettRundung =
        product.shape == StockShape::Rectangle ? 2.0 * product.cornerRadius : 0.0;
    format.AnzahlEtikettenNeben = layout.columns;
    format.AnzahlEtikettenUeber = layout.rows;
    format.EtikettAbstandLinks = gap(layout.columns, layout.stepAcross, product.labelWidth);
    format.EtikettAbstandOben = gap(layout.rows, layout.stepDown, product.labelHeight);
    format.SeitenBreite = product.pageWidth;
    format.SeitenHoehe = product.pageHeight;
    format.AbstandSeiteLinks = layout.left;
    format.AbstandSeiteOben = layout.top;
    format.EtikettEinstellung = 0;
    // The product describes the sheet as it lies in the printer; a label designed across it
    // (orientation 1 or 3) sees it turned.
    if (format.Ausrichtung % 2 != 0) exchangeAcrossAndDown(format);
    const int paper = matchingPaper(papers, product);
    applyPageSize(format, papers, paper);
    setFixedText(format.FormatName, product.maker + " " + product.code);
    setFixedText(format.Anmerkungen, product.description);
    return {.boundingRectangle = product.shape != StockShape::Rectangle,
            .partOfSheet = !grid.wholeSheet,
            .freePage = paper == 0,
            .labelsUsed = labelsOf(layout),
            .labelsOnSheet = grid.labelsOnSheet};
}

}  // namespace labrix::format
