#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/content_stream.h"
#include "pdf/embedded_font.h"
#include "pdf/pdf_file.h"

namespace labrix::pdf {

// An RGB picture, rows from the top, three bytes per pixel.
struct RgbImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string pixels;
    bool whiteTransparent = false;  // pure white pixels show what lies below
};

// A PDF document of pages of one size, written page by page: a page's content goes to the file
// when the next page starts, images when first used, fonts at the end (with the glyphs the
// whole document used). Memory holds one page's content and the lists of resources.
class PageDocument {
public:
    // Sizes in points; titleUtf8 becomes the document title. The first page is open.
    PageDocument(PdfFile::Sink sink, double widthPoints, double heightPoints,
                 std::string_view titleUtf8, std::string_view creator);

    ContentStream& content() { return content_; }
    void newPage();

    // The resource name under which the page shows glyphs of face; records the glyphs shown
    // with the characters they stand for.
    std::string fontName(const FontFace& face);
    void useGlyphs(std::string_view fontName, const GlyphUse& glyphs);

    // The resource name of an image XObject; the same pixels drawn again share one object.
    std::string imageName(const RgbImage& image);

    // Ends the last page and writes fonts, page tree and trailer. Throws what the sink or the
    // font embedding throws.
    void finish();

private:
    struct UsedFont {
        FontFace face;
        int object = 0;
        GlyphUse glyphs;
    };

    void endPage();

    PdfFile file_;
    double width_;
    double height_;
    int catalog_;
    int pages_;
    int resources_;
    int info_;
    ContentStream content_;
    std::vector<int> pageObjects_;
    std::map<std::string, UsedFont> fonts_;          // by resource name
    std::map<std::string, std::string> fontNames_;   // face key -> resource name
    std::map<std::string, std::pair<std::string, int>> images_;  // picture -> name, object
};

}  // namespace labrix::pdf
