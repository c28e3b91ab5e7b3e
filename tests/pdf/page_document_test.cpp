/*
 * Checks the PDF writer end to end: pages with an embedded subset font and repeated pictures are
 * written through a sink into a string, then saved and read back with Ghostscript and the Poppler
 * tools. Further tests check that the object bookkeeping refuses misuse, that sink failures come
 * out of finish, and that numbers and text strings keep PDF syntax in any locale. showText and
 * showImage get a resource name before drawing, and showText also registers its glyphs before
 * drawing.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "font_file_tables.h"
#include "pdf/page_document.h"
#include "pdf/pdf_syntax.h"
#include "support/command_output.h"
#include "support/pdf_check.h"
#include "support/temporary_directory.h"

namespace labrix::testing {
namespace {

// Liberation Sans as a face to embed, and its glyph numbers by character (through FreeType,
// as a layout engine would give them).
class LiberationFace {
public:
    // file_ is declared before tables_, so it is read before being split; the FreeType face reads
    // file_'s bytes in place and face_.tables refers to tables_, so a LiberationFace must stay
    // where it is while its face is used.
    LiberationFace() : file_(readFont(kLiberationSans)), tables_(splitIntoTables(file_)) {
        face_.key = "Liberation Sans|Regular";
        face_.postScriptName = "LiberationSans";
        face_.tables = tablesOf(tables_);
        FT_Init_FreeType(&library_);
        FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file_.data()),
                           static_cast<FT_Long>(file_.size()), 0, &ftFace_);
    }
    ~LiberationFace() {
        FT_Done_Face(ftFace_);
        FT_Done_FreeType(library_);
    }

    const pdf::FontFace& face() const { return face_; }
    // One glyph per code point, in order; a character the font lacks gives glyph 0.
    std::vector<std::uint16_t> glyphsOf(std::u32string_view text) const {
        std::vector<std::uint16_t> glyphs;
        for (const char32_t c : text)
            glyphs.push_back(static_cast<std::uint16_t>(FT_Get_Char_Index(ftFace_, c)));
        return glyphs;
    }

private:
    std::string file_;
    TableMap tables_;
    pdf::FontFace face_;
    FT_Library library_ = nullptr;
    FT_Face ftFace_ = nullptr;
};

void showText(pdf::PageDocument& document, const LiberationFace& font, std::u32string_view text,
              double x, double y) {
    const std::string name = document.fontName(font.face());
    const std::vector<std::uint16_t> glyphs = font.glyphsOf(text);
    pdf::GlyphUse use;
    // Relies on glyphsOf giving one glyph per character, so glyphs[i] stands for text[i]; a glyph
    // seen twice keeps its last character.
    for (std::size_t i = 0; i < glyphs.size(); ++i) use[glyphs[i]] = text[i];
    document.useGlyphs(name, use);
    // One zero adjustment per glyph, so no extra spacing is added between glyphs.
    const std::vector<double> noAdjustments(glyphs.size(), 0.0);
    pdf::ContentStream& out = document.content();
    out.beginText();
    out.font(name, 12);
    out.textMatrix(1, 0, 0, 1, x, y);
    out.showGlyphs(glyphs, noAdjustments);
    out.endText();
}

void showImage(pdf::PageDocument& document, const pdf::RgbImage& image, double x, double y) {
    const std::string name = document.imageName(image);
    pdf::ContentStream& out = document.content();
    out.save();
    // An image XObject fills the unit square, so this scale draws the picture 20 by 20 units with
    // its corner at (x, y); save and restore keep the scale from reaching later drawing.
    out.transform(20, 0, 0, 20, x, y);
    out.paintXObject(name);
    out.restore();
}

TEST(PageDocument, WritesPagesWithEmbeddedSubsetFontsAndSharedPicturesThatViewersRead) {
    const LiberationFace font;
    std::string bytes;
    // The sink appends every chunk to bytes, which hold the whole file once finish returns; the
    // page is 200 by 100 points.
    pdf::PageDocument document([&bytes](std::string_view chunk) { bytes += chunk; }, 200, 100,
                               "Lieferschein \xC3\x84", "Labrix");
    // Two by two pixels at three bytes each make twelve bytes; the explicit length keeps the
    // embedded zero bytes.
    pdf::RgbImage checker{2, 2, std::string("\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0", 12), true};
    showText(document, font, U"Lager 42", 10, 60);
    // The same picture is placed twice on page one and once on page two, and the pdfimages check
    // expects all three to name one object.
    showImage(document, checker, 100, 10);
    showImage(document, checker, 150, 10);
    document.newPage();
    showText(document, font, U"Gr\u00FC\u00DFe", 20, 30);
    showImage(document, checker, 100, 10);
    document.finish();

    const TemporaryDirectory directory;
    const auto file = directory.path() / "document.pdf";
    ASSERT_TRUE(base::writeFileAtomically(file, bytes));
    const std::string path = shellQuote(file.string());
    EXPECT_EQ(ghostscriptComplaints(file), "");
    const auto info = commandOutput("pdfinfo " + path + " 2>&1");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->find("Error"), std::string::npos) << *info;
    EXPECT_NE(info->find("Pages:           2"), std::string::npos) << *info;
    EXPECT_NE(info->find("Title:           Lieferschein \xC3\x84"), std::string::npos) << *info;
    EXPECT_NE(info->find("Page size:       200 x 100 pts"), std::string::npos) << *info;

    // pdftotext ends each page's text with a blank line and a form feed.
    EXPECT_EQ(commandOutput("pdftotext -f 1 -l 1 " + path + " - 2>&1"), "Lager 42\n\n\f");
    EXPECT_EQ(commandOutput("pdftotext -f 2 -l 2 " + path + " - 2>&1"), "Gr\u00FC\u00DFe\n\n\f");
    // One font, embedded as a subset with its characters; the picture stored once.
    const auto fonts = commandOutput("pdffonts " + path);
    ASSERT_TRUE(fonts);
    // Six capital letters and a plus sign mark an embedded subset; the three yes columns are
    // embedded, subset and Unicode map.
    EXPECT_TRUE(std::regex_search(
        *fonts, std::regex("[A-Z]{6}\\+LiberationSans +CID TrueType +Identity-H +yes yes yes")))
        << *fonts;
    const auto images = commandOutput("pdfimages -list " + path);
    ASSERT_TRUE(images);
    // Matches the 2 by 2 RGB placements on page 1 or 2 and captures the object number column of
    // pdfimages -list.
    const std::regex placement("\\n +[12] +\\d+ image +2 +2 +rgb +3 +8 +image +no +(\\d+) ");
    std::vector<std::string> objects;
    for (auto it = std::sregex_iterator(images->begin(), images->end(), placement);
         it != std::sregex_iterator(); ++it)
        objects.push_back((*it)[1]);
    ASSERT_EQ(objects.size(), 3u) << *images;
    EXPECT_EQ(objects[0], objects[1]);
    EXPECT_EQ(objects[0], objects[2]);
}

TEST(PdfFile, RefusesBrokenObjectBookkeepingAndPassesSinkFailuresOn) {
    pdf::PdfFile unwritten([](std::string_view) {});
    // Only root gets written, so rewriting it, writing a number never reserved, and finishing
    // while info is unwritten must each throw logic_error.
    const int root = unwritten.reserve();
    const int info = unwritten.reserve();
    unwritten.writeObject(root, "<<>>");
    EXPECT_THROW(unwritten.writeObject(root, "<<>>"), std::logic_error);
    EXPECT_THROW(unwritten.writeObject(info + 1, "<<>>"), std::logic_error);
    EXPECT_THROW(unwritten.finish(root, info), std::logic_error);

    pdf::PdfFile full([](std::string_view) { throw std::runtime_error("disk full"); });
    const int object = full.reserve();
    // writeObject must return normally although every sink call throws; the sink's error is
    // expected to come out of finish.
    full.writeObject(object, "<<>>");
    EXPECT_THROW(full.finish(object, object), std::runtime_error);
}

// Printing runs in the user's locale (Qt programs take it from the environment); a German one
// writes "1,5" through printf.
TEST(PdfSyntax, NumbersKeepTheirDecimalPointInAGermanLocale) {
    const TemporaryDirectory locales;
    // Builds the German locale into a temporary directory and points LOCPATH at it, so no
    // installed locale is needed.
    ASSERT_TRUE(commandOutput("localedef -i de_DE -f UTF-8 " +
                              shellQuote((locales.path() / "de_DE.UTF-8").string()) + " 2>&1"));
    ::setenv("LOCPATH", locales.path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char printed[8];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    const std::string number = pdf::number(1.5);
    // The C locale is back before the checks, so later code formats numbers as usual.
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
    EXPECT_STREQ(printed, "1,5");  // the locale is in force
    EXPECT_EQ(number, "1.5");
}

TEST(PdfSyntax, NumbersAndTextStrings) {
    // Numbers round to three decimals and drop trailing zeros: 1.23456 gives 1.235, 2.0004 gives
    // 2, and -0.0004 rounds to zero with no sign.
    const std::pair<double, const char*> numbers[] = {
        {0, "0"},      {-0.0004, "0"},    {1.5, "1.5"},         {2.0004, "2"},
        {-3.1, "-3.1"}, {1.23456, "1.235"}, {1000000, "1000000"}, {0.1, "0.1"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(pdf::number(value), text) << value;
    // Text strings become hex UTF-16 big endian after the FEFF byte-order mark; a four-byte UTF-8
    // character takes a surrogate pair.
    EXPECT_EQ(pdf::textString("A\xC3\x84\xE2\x82\xAC"), "<FEFF004100C420AC>");
    EXPECT_EQ(pdf::textString("\xF0\x9F\x98\x80"), "<FEFFD83DDE00>");
    EXPECT_EQ(pdf::textString("\xC3"), "<FEFFFFFD>");  // cut short
}

}  // namespace
}  // namespace labrix::testing
