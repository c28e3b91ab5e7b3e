/*
 * Builds a PDF page content stream as text. Each method appends its operands and then the PDF
 * operator with a newline, so text() returns the operators in call order. The class does not check
 * nesting: the caller must pair save/restore and beginText/endText, and must follow path
 * construction with painting or clipping, as PDF requires.
 */
#include "pdf/content_stream.h"

#include "pdf/pdf_syntax.h"

namespace labrix::pdf {

// Writes each value through number() followed by a space, so callers can append the operator name
// directly.
void ContentStream::numbers(std::initializer_list<double> values) {
    for (const double value : values) {
        text_ += number(value);
        text_ += ' ';
    }
}

void ContentStream::transform(double a, double b, double c, double d, double e, double f) {
    numbers({a, b, c, d, e, f});
    text_ += "cm\n";
}

void ContentStream::fillColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Scales each channel to PDF's 0..1 range: 255 gives 1, and 0 gives 0.
    numbers({red / 255.0, green / 255.0, blue / 255.0});
    text_ += "rg\n";
}

void ContentStream::strokeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    numbers({red / 255.0, green / 255.0, blue / 255.0});
    text_ += "RG\n";
}

void ContentStream::lineWidth(double width) {
    numbers({width});
    text_ += "w\n";
}

// Cap and join are integers, written with to_string rather than number().
void ContentStream::lineCap(int cap) { text_ += std::to_string(cap) + " J\n"; }

void ContentStream::lineJoin(int join) { text_ += std::to_string(join) + " j\n"; }

// Writes "[on off ] 0 d": a two-length pattern with phase 0.
void ContentStream::dash(double on, double off) {
    text_ += '[';
    numbers({on, off});
    text_ += "] 0 d\n";
}

// An empty list writes "[] 0 d", the same as solid().
void ContentStream::dashPattern(std::initializer_list<double> lengths) {
    text_ += '[';
    numbers(lengths);
    text_ += "] 0 d\n";
}

void ContentStream::moveTo(double x, double y) {
    numbers({x, y});
    text_ += "m\n";
}

void ContentStream::lineTo(double x, double y) {
    numbers({x, y});
    text_ += "l\n";
}

void ContentStream::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    numbers({x1, y1, x2, y2, x3, y3});
    text_ += "c\n";
}

void ContentStream::rectangle(double x, double y, double width, double height) {
    numbers({x, y, width, height});
    text_ += "re\n";
}

void ContentStream::paintXObject(std::string_view name) {
    text_ += '/';
    text_ += name;
    text_ += " Do\n";
}

void ContentStream::font(std::string_view name, double size) {
    text_ += '/';
    text_ += name;
    text_ += ' ';
    numbers({size});
    text_ += "Tf\n";
}

void ContentStream::horizontalScaling(double percent) {
    numbers({percent});
    text_ += "Tz\n";
}

void ContentStream::textMatrix(double a, double b, double c, double d, double e, double f) {
    numbers({a, b, c, d, e, f});
    text_ += "Tm\n";
}

// All glyphs go into one hex string, broken only where a nonzero adjustment sits between two
// glyphs. Glyphs g1 g2 g3 with adjustments 0, -50, 0 give "[<g1g2> -50 <g3>] TJ".
void ContentStream::showGlyphs(std::span<const std::uint16_t> glyphs,
                               std::span<const double> adjustments) {
    const std::size_t count = glyphs.size();
    text_ += "[<";
    for (std::size_t i = 0; i < count; ++i) {
        appendHex16(text_, glyphs[i]);
        const std::string adjustment = number(adjustments[i]);
        // The last glyph's adjustment is never written, since nothing follows it. Comparing the
        // formatted text to "0" skips every value that number() prints as 0.
        if (i + 1 < count && adjustment != "0") {
            text_ += "> ";
            text_ += adjustment;
            text_ += " <";
        }
    }
    text_ += ">] TJ\n";
}

}  // namespace labrix::pdf
