/*
 * Builds the catalogue from one template directory. The paper sizes file is read first, so that
 * each templates file can look up the pages its products name. The templates files are then read
 * in name order, gathering their products and equivalences. Equivalences become products last,
 * once every file's originals are known. A file that cannot be read or parsed adds nothing rather
 * than stopping the read.
 */
#include "format/label_stock_reader.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <utility>

#include "base/file_io.h"
#include "format/label_template_file.h"

namespace labrix::format {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPaperSizesFile = "paper-sizes.xml";
constexpr std::string_view kTemplatesSuffix = "-templates.xml";

// A missing or unreadable directory ends the iteration through ec and gives no files; sorting
// makes the read order independent of the directory's own order.
std::vector<fs::path> templateFiles(const fs::path& directory) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec))
        if (entry.path().filename().string().ends_with(kTemplatesSuffix) &&
            entry.is_regular_file(ec))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TemplatePapers papersOf(const fs::path& directory) {
    // Without a readable, well-formed paper sizes file the map is empty, and every template that
    // names a paper id rather than "Other" is then left out.
    const std::optional<std::string> xml = base::readWholeFile(directory / kPaperSizesFile);
    if (!xml) return {};
    return readTemplatePapers(*xml).value_or(TemplatePapers{});
}

// Gives each equivalent product the sheet of the one it equals, which may itself be an
// equivalent read in another file. Equivalences whose product is unknown are dropped.
void addEquivalents(std::vector<LabelStock>& products, std::vector<StockEquivalence> equivalences) {
    // emplace keeps the first index for a maker and code seen twice.
    std::map<std::pair<std::string, std::string>, std::size_t> byCode;
    for (std::size_t i = 0; i < products.size(); ++i)
        byCode.emplace(std::pair(products[i].maker, products[i].code), i);
    // Passes repeat while one resolves something: an equivalent of an equivalent is resolved one
    // pass after the product it names. Whatever still waits after a pass that resolved nothing has
    // no known original and is dropped.
    bool resolvedAny = true;
    while (resolvedAny && !equivalences.empty()) {
        resolvedAny = false;
        std::vector<StockEquivalence> waiting;
        for (StockEquivalence& equivalence : equivalences) {
            const auto original =
                byCode.find(std::pair(equivalence.maker, equivalence.equivalentTo));
            if (original == byCode.end()) {
                waiting.push_back(std::move(equivalence));
                continue;
            }
            // A copy, since push_back below may move the vector's elements. An original that is
            // itself an equivalent keeps its equivalentTo, so a chain points at the first product.
            LabelStock product = products[original->second];
            if (product.equivalentTo.empty()) product.equivalentTo = product.code;
            product.code = std::move(equivalence.code);
            if (!equivalence.description.empty())
                product.description = std::move(equivalence.description);
            // Indexed before push_back, which puts the product at exactly this position, so a
            // later pass can find it as an original.
            byCode.emplace(std::pair(product.maker, product.code), products.size());
            products.push_back(std::move(product));
            resolvedAny = true;
        }
        equivalences = std::move(waiting);
    }
}

}  // namespace

std::vector<fs::path> installedTemplateDirectories() {
    return {"/usr/share/libglabels-3.0/templates", "/usr/share/glabels-qt/templates",
            "/usr/local/share/libglabels-3.0/templates", "/usr/local/share/glabels-qt/templates"};
}

LabelStockCatalogue readLabelStock(const fs::path& directory) {
    const TemplatePapers papers = papersOf(directory);
    std::vector<LabelStock> products;
    std::vector<StockEquivalence> equivalences;
    for (const fs::path& file : templateFiles(directory)) {
        const std::optional<std::string> xml = base::readWholeFile(file);
        if (!xml) continue;
        std::optional<TemplateFileStock> stock = readTemplateFile(*xml, papers);
        if (!stock) continue;
        std::move(stock->products.begin(), stock->products.end(), std::back_inserter(products));
        std::move(stock->equivalences.begin(), stock->equivalences.end(),
                  std::back_inserter(equivalences));
    }
    // Run after all files, so that an original read from a later file is still found.
    addEquivalents(products, std::move(equivalences));
    return LabelStockCatalogue(std::move(products));
}

LabelStockCatalogue readInstalledLabelStock() {
    // The first directory holding any product wins; later directories are not read.
    for (const fs::path& directory : installedTemplateDirectories()) {
        LabelStockCatalogue catalogue = readLabelStock(directory);
        if (!catalogue.empty()) return catalogue;
    }
    return {};
}

}  // namespace labrix::format
