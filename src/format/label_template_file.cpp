/*
 * Reads the template package's XML into label stock records. readXmlElements passes each element's
 * start and end to a TemplateElements, which keeps one product at a time: a Template element opens
 * it, its first Label- element sets the shape and size, and each Layout inside that label adds a
 * block of labels. The product is kept when its Template ends, provided it has a label size and a
 * block. Paper sizes are read separately beforehand and passed in, since templates name their page
 * by paper id.
 */
#include "format/label_template_file.h"

#include <charconv>

#include "base/cp1252.h"
#include "format/label_stock_units.h"
#include "format/xml_reader.h"

namespace labrix::format {

namespace {

constexpr int kMostLabelsAcrossOrDown = 999;
// Steps written in points or inches may come out a hair shorter than the label they carry.
constexpr double kStepTolerance = 0.05;

std::string_view attribute(const XmlAttributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : std::string_view(found->second);
}

// A length that is missing or unreadable counts as 0, as the template format's own default;
// sizes that must not be 0 are checked where they are used.
double lengthOf(const XmlAttributes& attributes, std::string_view name) {
    return templateLengthMm(attribute(attributes, name)).value_or(0.0);
}

// The whole text must be an integer: "3x", "" and a missing attribute all give 0, which
// fitsOurFormat then rejects.
int countOf(const XmlAttributes& attributes, std::string_view name) {
    const std::string_view text = attribute(attributes, name);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? count : 0;
}

std::string textOf(const XmlAttributes& attributes, std::string_view name) {
    return base::utf8ToCp1252(attribute(attributes, name));
}

// Template descriptions are marked for translation with a leading underscore.
std::string descriptionOf(const XmlAttributes& attributes) {
    const std::string translated = textOf(attributes, "_description");
    return translated.empty() ? textOf(attributes, "description") : translated;
}

bool fitsOurFormat(const StockLayout& layout, const LabelStock& product) {
    // Example: labels 63.5 wide with a step of 63.45 pass, since 63.45 ≥ 63.5 − 0.05; a count of 1
    // ignores its step.
    const auto fits = [](int count, double step, double size) {
        return count >= 1 && count <= kMostLabelsAcrossOrDown &&
               (count == 1 || step >= size - kStepTolerance);
    };
    return fits(layout.columns, layout.stepAcross, product.labelWidth) &&
           fits(layout.rows, layout.stepDown, product.labelHeight) && layout.left >= 0.0 &&
           layout.top >= 0.0;
}

// Reads the elements of one templates file as they come.
class TemplateElements {
public:
    // papers_ is held by reference, so the map passed in must outlive this object.
    explicit TemplateElements(const TemplatePapers& papers) : papers_(papers) {}

    void start(std::string_view element, const XmlAttributes& attributes) {
        if (element == "Template") return startTemplate(attributes);
        // product_ is empty before any Template, for an equivalence and for a page that could not
        // be found, so such elements' children are ignored.
        if (!product_) return;
        if (element.starts_with("Label-")) return startLabel(element, attributes);
        if (element == "Layout" && inLabel_) addLayout(attributes);
    }

    // Any Label- end closes the label, so a Layout after it is ignored.
    void end(std::string_view element) {
        if (element.starts_with("Label-")) inLabel_ = false;
        if (element != "Template") return;
        // A label of unknown shape leaves the width 0, so that product is dropped here, as is one
        // whose every layout was rejected.
        if (product_ && product_->labelWidth > 0.0 && product_->labelHeight > 0.0 &&
            !product_->layouts.empty())
            stock_.products.push_back(std::move(*product_));
        product_.reset();
    }

    TemplateFileStock take() { return std::move(stock_); }

private:
    void startTemplate(const XmlAttributes& attributes) {
        product_.reset();
        labelSeen_ = false;
        // An equivalence has no sheet of its own; it is only recorded, and its children are
        // skipped because product_ stays empty.
        if (!attribute(attributes, "equiv").empty()) {
            stock_.equivalences.push_back({textOf(attributes, "brand"), textOf(attributes, "part"),
                                           textOf(attributes, "equiv"), descriptionOf(attributes)});
            return;
        }
        LabelStock product;
        product.maker = textOf(attributes, "brand");
        product.code = textOf(attributes, "part");
        product.description = descriptionOf(attributes);
        const std::string_view size = attribute(attributes, "size");
        // "Other" gives the page size directly; any other value is a paper id, and an unknown id
        // leaves the page at 0, so the product is dropped just below.
        if (size == "Other") {
            product.pageWidth = lengthOf(attributes, "width");
            product.pageHeight = lengthOf(attributes, "height");
        } else if (const auto paper = papers_.find(size); paper != papers_.end()) {
            product.paperName = paper->second.name;
            product.pageWidth = paper->second.width;
            product.pageHeight = paper->second.height;
        }
        if (product.code.empty() || product.pageWidth <= 0.0 || product.pageHeight <= 0.0) return;
        product_ = std::move(product);
    }

    void startLabel(std::string_view element, const XmlAttributes& attributes) {
        // Only the first label element is read; when its shape is unknown, later ones are still
        // skipped.
        if (labelSeen_) return;
        labelSeen_ = true;
        inLabel_ = true;
        LabelStock& product = *product_;
        if (element == "Label-rectangle") {
            product.shape = StockShape::Rectangle;
            product.labelWidth = lengthOf(attributes, "width");
            product.labelHeight = lengthOf(attributes, "height");
            product.cornerRadius = lengthOf(attributes, "round");
        } else if (element == "Label-ellipse") {
            product.shape = StockShape::Ellipse;
            product.labelWidth = lengthOf(attributes, "width");
            product.labelHeight = lengthOf(attributes, "height");
        } else if (element == "Label-round" || element == "Label-cd") {
            product.shape = element == "Label-round" ? StockShape::Round : StockShape::Disc;
            // Round labels and discs are given by radius; their size is the square around them
            // unless w and h are given.
            const double diameter = 2.0 * lengthOf(attributes, "radius");
            // A disc cut to a card keeps the card's width and height.
            const double clippedWidth = lengthOf(attributes, "w");
            const double clippedHeight = lengthOf(attributes, "h");
            product.labelWidth = clippedWidth > 0.0 ? clippedWidth : diameter;
            product.labelHeight = clippedHeight > 0.0 ? clippedHeight : diameter;
        } else {
            inLabel_ = false;  // a shape we do not know: the product gets no label size
        }
    }

    void addLayout(const XmlAttributes& attributes) {
        const StockLayout layout{countOf(attributes, "nx"),  countOf(attributes, "ny"),
                                 lengthOf(attributes, "x0"), lengthOf(attributes, "y0"),
                                 lengthOf(attributes, "dx"), lengthOf(attributes, "dy")};
        // Each layout is checked on its own; one that does not fit is left out while the others
        // stay.
        if (fitsOurFormat(layout, *product_)) product_->layouts.push_back(layout);
    }

    const TemplatePapers& papers_;
    TemplateFileStock stock_;
    std::optional<LabelStock> product_;  // the product being read, when it has a page
    bool labelSeen_ = false;
    bool inLabel_ = false;
};

}  // namespace

std::optional<TemplatePapers> readTemplatePapers(std::string_view xml) {
    TemplatePapers papers;
    const bool wellFormed = readXmlElements(
        xml, {.start =
                  [&papers](std::string_view element, const XmlAttributes& attributes) {
                      // Only Paper-size elements matter; other elements and end events are
                      // ignored.
                      if (element != "Paper-size") return;
                      TemplatePaper paper{textOf(attributes, "_name"),
                                          lengthOf(attributes, "width"),
                                          lengthOf(attributes, "height")};
                      // "_name" is the translatable name and wins over "name".
                      if (paper.name.empty()) paper.name = textOf(attributes, "name");
                      // emplace keeps the first paper of an id seen twice; papers without a
                      // positive size are not stored.
                      if (paper.width > 0.0 && paper.height > 0.0)
                          papers.emplace(attribute(attributes, "id"), std::move(paper));
                  },
              .end = {}});
    if (!wellFormed) return std::nullopt;
    return papers;
}

std::optional<TemplateFileStock> readTemplateFile(std::string_view xml,
                                                  const TemplatePapers& papers) {
    TemplateElements elements(papers);
    const bool wellFormed = readXmlElements(
        xml, {.start =
                  [&elements](std::string_view element, const XmlAttributes& attributes) {
                      elements.start(element, attributes);
                  },
              .end = [&elements](std::string_view element) { elements.end(element); }});
    // A file that is not well-formed yields nothing, not even the products read before the error.
    if (!wellFormed) return std::nullopt;
    return elements.take();
}

}  // namespace labrix::format
