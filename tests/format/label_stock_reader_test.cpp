/*
 * Checks the reader of label stock template files against a fixture directory. templateLengthMm
 * turns length strings with units into millimetres, and readLabelStock loads products, paper sizes
 * and equivalences into a LabelStockCatalogue that answers lookups by maker and search text. The
 * helpers product and codes pick entries by code and reduce search results to code lists for
 * comparison. A last test runs against templates installed on the machine and skips itself when
 * none are found.
 */
#include "format/label_stock_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/label_stock_units.h"
#include "support/temporary_directory.h"

namespace labrix::format {
namespace {

namespace fs = std::filesystem;

// The fixture root comes from LABRIX_FIXTURES, else a relative path resolved against the current
// working directory.
fs::path fixtureStock() {
    const char* fixtures = std::getenv("LABRIX_FIXTURES");
    return fs::path(fixtures != nullptr ? fixtures : "tests/fixtures") / "label_stock";
}

// Linear search by code; the pointer lives only as long as the catalogue, and null means no such
// product.
const LabelStock* product(const LabelStockCatalogue& catalogue, std::string_view code) {
    for (const LabelStock& entry : catalogue.products())
        if (entry.code == code) return &entry;
    return nullptr;
}

std::vector<std::string> codes(const std::vector<const LabelStock*>& products) {
    std::vector<std::string> result;
    for (const LabelStock* entry : products) result.push_back(entry->code);
    return result;
}

struct LengthCase {
    const char* text;
    std::optional<double> mm;
};

// A bare number counts as points, like pt: 72 points are one inch, 25.4 mm, and a pica is a sixth
// of an inch. Surrounding spaces and a minus sign are accepted, but a number must be present, the
// unit must follow it and be known, and nan is rejected.
TEST(TemplateLength, ReadsEveryUnitAndRejectsWhatIsNoLength) {
    const LengthCase cases[] = {
        {"210mm", 210.0},
        {"8.5in", 215.9},
        {"72pt", 25.4},
        {"72", 25.4},
        {"1.5cm", 15.0},
        {"1pc", 25.4 / 6},
        {" 3 mm ", 3.0},
        {"-2mm", -2.0},
        {"", std::nullopt},
        {"in", std::nullopt},
        {"3furlong", std::nullopt},
        {"nan", std::nullopt},
        {"mm3", std::nullopt},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> mm = templateLengthMm(c.text);
        ASSERT_EQ(mm.has_value(), c.mm.has_value());
        if (mm) {
            EXPECT_NEAR(*mm, *c.mm, 1e-9);
        }
    }
}

// Etikettwerk's 15 codes, listed in ascending byte order, plus one product of the other maker make
// the 16 entries; fixture products that cannot be laid out appear nowhere.
TEST(ReadLabelStock, TakesWhatCanBeLaidOutAndSkipsTheRest) {
    const LabelStockCatalogue catalogue = readLabelStock(fixtureStock());
    EXPECT_EQ(codes(catalogue.find("Etikettwerk", "")),
              (std::vector<std::string>{"EW-3474", "EW-3474P", "EW-3474S", "EW-7160", "EW-9000",
                                        "EW-BadRound", "EW-CD", "EW-Inch", "EW-Oval", "EW-Points",
                                        "EW-R40", "EW-Roll", "EW-Split", "EW-Twice", "EW-Two"}));
    EXPECT_EQ(catalogue.makers(), (std::vector<std::string>{"Etikettwerk", "Papierhaus"}));
    EXPECT_EQ(catalogue.products().size(), 16u);
}

// Inches convert at 25.4 mm: a page of 8.5 x 11 in gives 215.9 x 279.4, a 2.625 in label 66.675, a
// 1/16 in corner 1.5875, a 3/16 in left edge 4.7625 and a 2.75 in step 69.85.
TEST(ReadLabelStock, ConvertsLengthsShapesAndTexts) {
    const LabelStockCatalogue catalogue = readLabelStock(fixtureStock());
    const LabelStock* inch = product(catalogue, "EW-Inch");
    ASSERT_NE(inch, nullptr);
    EXPECT_EQ(inch->paperName, "US Letter");
    EXPECT_NEAR(inch->pageWidth, 215.9, 1e-9);
    EXPECT_NEAR(inch->pageHeight, 279.4, 1e-9);
    EXPECT_NEAR(inch->labelWidth, 66.675, 1e-9);
    EXPECT_NEAR(inch->cornerRadius, 1.5875, 1e-9);
    ASSERT_EQ(inch->layouts.size(), 1u);
    EXPECT_EQ(inch->layouts[0].columns, 3);
    EXPECT_EQ(inch->layouts[0].rows, 10);
    EXPECT_NEAR(inch->layouts[0].left, 4.7625, 1e-9);
    EXPECT_NEAR(inch->layouts[0].stepAcross, 69.85, 1e-9);

    const LabelStock* points = product(catalogue, "EW-Points");
    ASSERT_NE(points, nullptr);
    // The expected 50.8 and 12.7 mm equal 144 and 36 points at 1/72 in each.
    EXPECT_NEAR(points->labelWidth, 50.8, 1e-9);
    EXPECT_NEAR(points->layouts[0].top, 12.7, 1e-9);

    struct ShapeCase {
        const char* code;
        StockShape shape;
        double width, height;
    };
    // Round and disc labels get equal width and height, the ellipse keeps two sizes, and
    // EW-BadRound ends up a 50 x 20 rectangle; none of them keeps a corner radius.
    for (const ShapeCase& c : {ShapeCase{"EW-R40", StockShape::Round, 40, 40},
                               ShapeCase{"EW-CD", StockShape::Disc, 117, 117},
                               ShapeCase{"EW-Oval", StockShape::Ellipse, 60, 40},
                               ShapeCase{"EW-BadRound", StockShape::Rectangle, 50, 20}}) {
        SCOPED_TRACE(c.code);
        const LabelStock* entry = product(catalogue, c.code);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->shape, c.shape);
        EXPECT_DOUBLE_EQ(entry->labelWidth, c.width);
        EXPECT_DOUBLE_EQ(entry->labelHeight, c.height);
        EXPECT_DOUBLE_EQ(entry->cornerRadius, 0.0);
    }

    const LabelStock* roll = product(catalogue, "EW-Roll");
    ASSERT_NE(roll, nullptr);
    // A roll has no paper name; its page size comes from the product itself.
    EXPECT_EQ(roll->paperName, "");
    EXPECT_DOUBLE_EQ(roll->pageWidth, 62.0);
    EXPECT_DOUBLE_EQ(roll->pageHeight, 100.0);
    EXPECT_EQ(product(catalogue, "EW-3474")->description, "Adressetiketten f\xFCr Briefe");
}

TEST(ReadLabelStock, EquivalentsTakeTheSheetOfTheProductTheyEqual) {
    const LabelStockCatalogue catalogue = readLabelStock(fixtureStock());
    struct EquivalentCase {
        const char* code;
        const char* equals;
        const char* description;
    };
    // An equivalent copies the sheet of the product it equals. EW-3474P names EW-3474S, which
    // itself equals EW-3474, so the chain is followed to its end. An equivalent may keep a
    // description of its own.
    for (const EquivalentCase& c :
         {EquivalentCase{"EW-3474S", "EW-3474", "Adressetiketten f\xFCr Briefe"},
          EquivalentCase{"EW-3474P", "EW-3474", "Premiumpapier"},         // through EW-3474S
          EquivalentCase{"EW-9000", "EW-7160", "Universaletiketten"}}) {  // from another file
        SCOPED_TRACE(c.code);
        const LabelStock* entry = product(catalogue, c.code);
        const LabelStock* original = product(catalogue, c.equals);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->equivalentTo, c.equals);
        EXPECT_EQ(entry->description, c.description);
        EXPECT_DOUBLE_EQ(entry->labelWidth, original->labelWidth);
        EXPECT_EQ(entry->layouts.size(), original->layouts.size());
    }
    // A product that equals nothing has an empty equivalentTo.
    EXPECT_EQ(product(catalogue, "EW-7160")->equivalentTo, "");
}

TEST(LabelStockCatalogue, FindsByMakerCodeAndDescription) {
    const LabelStockCatalogue catalogue = readLabelStock(fixtureStock());
    struct FindCase {
        const char* maker;
        const char* text;
        std::vector<std::string> found;
    };
    // Matching ignores case, and spaces or hyphens between parts: EW 3474 finds all three EW-3474
    // codes, and ph12 finds PH 12. Text also matches descriptions (PREMIUM), and a maker name may
    // lead the text. Equivalents are found through the code they equal. A maker filter excludes
    // other makers' products even when the text matches.
    const FindCase cases[] = {
        {"", "ew-3474p", {"EW-3474P"}},
        {"", "EW 3474", {"EW-3474", "EW-3474P", "EW-3474S"}},
        {"Etikettwerk", "7160", {"EW-7160", "EW-9000"}},  // EW-9000 equals EW-7160
        {"", "PREMIUM", {"EW-3474P"}},
        {"", "ph12", {"PH 12"}},
        {"", "papierhaus zw\xF6lf", {"PH 12"}},
        {"Papierhaus", "7160", {}},
        {"Niemand", "", {}},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + " / " + c.text);
        EXPECT_EQ(codes(catalogue.find(c.maker, c.text)), c.found);
    }
}

TEST(ReadLabelStock, AMissingDirectoryOrPaperListGivesWhatItCan) {
    // A directory that does not exist yields an empty catalogue rather than an error.
    EXPECT_TRUE(readLabelStock(fixtureStock() / "not-there").empty());

    // Without the paper sizes only products with a page of their own remain.
    labrix::testing::TemporaryDirectory directory;
    fs::copy_file(fixtureStock() / "office-templates.xml",
                  directory.path() / "office-templates.xml");
    const LabelStockCatalogue catalogue = readLabelStock(directory.path());
    EXPECT_EQ(codes(catalogue.find("", "")), (std::vector<std::string>{"EW-Roll"}));
}

// The templates of Debian's label template package, when it is installed here.
TEST(ReadInstalledLabelStock, OffersTheMakersProductsByTheirCodes) {
    // Thresholds rather than exact counts, since the test reads whatever set is installed.
    const LabelStockCatalogue catalogue = readInstalledLabelStock();
    if (catalogue.empty()) GTEST_SKIP() << "no label template package installed";
    EXPECT_GT(catalogue.products().size(), 1000u);
    EXPECT_GT(catalogue.makers().size(), 20u);

    const std::vector<const LabelStock*> zweckform = catalogue.find("Zweckform", "3474");
    ASSERT_FALSE(zweckform.empty());
    EXPECT_EQ(zweckform.front()->code, "3474");
    EXPECT_EQ(zweckform.front()->paperName, "A4");
    EXPECT_DOUBLE_EQ(zweckform.front()->labelWidth, 70.0);
    EXPECT_EQ(zweckform.front()->layouts.front().columns, 3);
    EXPECT_EQ(zweckform.front()->layouts.front().rows, 8);

    // The first hit for L7160 names 7160 as its equivalent, and its height is compared within 0.01
    // rather than 1e-9.
    const std::vector<const LabelStock*> avery = catalogue.find("Avery", "L7160");
    ASSERT_FALSE(avery.empty());
    EXPECT_EQ(avery.front()->equivalentTo, "7160");
    EXPECT_NEAR(avery.front()->labelHeight, 38.1, 0.01);
}

}  // namespace
}  // namespace labrix::format
