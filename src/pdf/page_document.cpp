/*
 * Builds a PDF page by page on top of PdfFile. The constructor reserves the catalog, page tree,
 * shared resources and info objects, and writes the catalog and info at once. Each endPage writes
 * the current content stream and a page object that points at the page tree. Images are written on
 * first use and shared by their full pixels. Fonts are only named and collected until finish,
 * which embeds them with every glyph used and then writes the resources and the page tree whose
 * numbers were referenced from the start.
 */
#include "pdf/page_document.h"

#include "pdf/pdf_syntax.h"

namespace labrix::pdf {

namespace {

constexpr int kContentCompression = 1;  // page contents are small; speed matters more
constexpr int kImageCompression = 6;

// The whole picture, so that only equal pixels ever share an object.
std::string imageKey(const RgbImage& image) {
    // Size and transparency are part of the key, because a 2x3 and a 3x2 picture have the same 18
    // pixel bytes but must not share an object.
    return std::to_string(image.width) + "x" + std::to_string(image.height) +
           (image.whiteTransparent ? "t" : "o") + image.pixels;
}

}  // namespace

PageDocument::PageDocument(PdfFile::Sink sink, double widthPoints, double heightPoints,
                           std::string_view titleUtf8, std::string_view creator)
    : file_(std::move(sink)), width_(widthPoints), height_(heightPoints) {
    // Reserving numbers first lets the catalog refer to the page tree now, although the page tree
    // is written only in finish.
    catalog_ = file_.reserve();
    pages_ = file_.reserve();
    resources_ = file_.reserve();
    info_ = file_.reserve();
    file_.writeObject(catalog_, "<</Type /Catalog /Pages " + reference(pages_) + ">>");
    file_.writeObject(info_, "<</Title " + textString(titleUtf8) + " /Creator " +
                                 textString(creator) + " /Producer " + textString(creator) +
                                 ">>");
}

void PageDocument::endPage() {
    const int contents = file_.reserve();
    file_.writeStream(contents, "/Filter /FlateDecode",
                      deflate(content_.text(), kContentCompression));
    // The content is cleared after it is written, so the next page starts empty.
    content_.clear();
    const int page = file_.reserve();
    // The page carries no /Resources or /MediaBox; it inherits both from the page tree written in
    // finish.
    file_.writeObject(page, "<</Type /Page /Parent " + reference(pages_) + " /Contents " +
                                reference(contents) + ">>");
    pageObjects_.push_back(page);
}

// Closing the current page is enough, because the next page's content simply accumulates in
// content_.
void PageDocument::newPage() { endPage(); }

std::string PageDocument::fontName(const FontFace& face) {
    if (const auto found = fontNames_.find(face.key); found != fontNames_.end())
        return found->second;
    // Names count up from the number of fonts (F1, F2, ...) and fonts_ only grows, so every face
    // key gets a distinct name. The font object is reserved now but written only in finish.
    std::string name = "F" + std::to_string(fonts_.size() + 1);
    fonts_.emplace(name, UsedFont{face, file_.reserve(), {}});
    fontNames_.emplace(face.key, name);
    return name;
}

void PageDocument::useGlyphs(std::string_view fontName, const GlyphUse& glyphs) {
    // at throws std::out_of_range for a name that fontName never returned.
    GlyphUse& used = fonts_.at(std::string(fontName)).glyphs;
    for (const auto& [glyph, code] : glyphs) {
        char32_t& known = used[glyph];
        // used[glyph] inserts 0 for a new glyph. A glyph's first non-zero character stays, and a
        // later use fills it in only while it is still unknown.
        if (known == 0) known = code;
    }
}

std::string PageDocument::imageName(const RgbImage& image) {
    const std::string key = imageKey(image);
    if (const auto found = images_.find(key); found != images_.end()) return found->second.first;
    const int object = file_.reserve();
    std::string dictionary = "/Type /XObject /Subtype /Image /Width " +
                             std::to_string(image.width) + " /Height " +
                             std::to_string(image.height) +
                             " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    // The color-key mask hides pixels whose three components each lie in the range 255 to 255,
    // which means pure white.
    if (image.whiteTransparent) dictionary += " /Mask [255 255 255 255 255 255]";
    file_.writeStream(object, dictionary, deflate(image.pixels, kImageCompression));
    // The name is counted before the emplace, so the first image is Im1.
    std::string name = "Im" + std::to_string(images_.size() + 1);
    images_.emplace(key, std::pair{name, object});
    return name;
}

void PageDocument::finish() {
    // The last page is always written, even if nothing was drawn on it.
    endPage();
    std::string fonts;
    for (const auto& [name, font] : fonts_) {
        writeEmbeddedFont(file_, font.object, font.face, font.glyphs);
        fonts += "/" + name + " " + reference(font.object) + " ";
    }
    std::string images;
    for (const auto& [key, image] : images_)
        images += "/" + image.first + " " + reference(image.second) + " ";
    // A single resources dictionary serves every page, through the page tree.
    file_.writeObject(resources_, "<</ProcSet [/PDF /Text /ImageC] /Font <<" + fonts +
                                      ">> /XObject <<" + images + ">>>>");
    std::string kids;
    for (const int page : pageObjects_) kids += reference(page) + " ";
    file_.writeObject(pages_, "<</Type /Pages /Kids [" + kids + "] /Count " +
                                  std::to_string(pageObjects_.size()) + " /MediaBox [0 0 " +
                                  number(width_) + " " + number(height_) + "] /Resources " +
                                  reference(resources_) + ">>");
    file_.finish(catalog_, info_);
}

}  // namespace labrix::pdf
