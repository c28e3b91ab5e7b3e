#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace labrix::pdf {

// The drawing operators of a page, appended as they are called. Colours are 0..255 per channel.
class ContentStream {
public:
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

    void save() { text_ += "q\n"; }
    void restore() { text_ += "Q\n"; }
    // Multiplies the current transformation by [a b c d e f].
    void transform(double a, double b, double c, double d, double e, double f);

    void fillColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void strokeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void lineWidth(double width);
    // 0 butt, 2 projecting square caps; joins 0 mitre.
    void lineCap(int cap);
    void lineJoin(int join);
    // An empty pattern draws solid lines.
    void dash(double on, double off);
    // Alternating lengths on and off, from the start of each subpath.
    void dashPattern(std::initializer_list<double> lengths);
    void solid() { text_ += "[] 0 d\n"; }

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void rectangle(double x, double y, double width, double height);
    void closePath() { text_ += "h\n"; }
    void fill() { text_ += "f\n"; }
    void evenOddFill() { text_ += "f*\n"; }
    void stroke() { text_ += "S\n"; }
    // Intersects the clip with the current path and ends it without painting.
    void clip() { text_ += "W n\n"; }
    void evenOddClip() { text_ += "W* n\n"; }

    // Paints an image or form XObject named in the page resources, in the unit square.
    void paintXObject(std::string_view name);

    void beginText() { text_ += "BT\n"; }
    void endText() { text_ += "ET\n"; }
    void font(std::string_view name, double size);
    // Horizontal scaling in percent.
    void horizontalScaling(double percent);
    void textMatrix(double a, double b, double c, double d, double e, double f);
    // Shows two-byte glyph codes; adjustments[i] (thousandths of the font size, subtracted from
    // the position) follows glyph i. Both spans have the same length.
    void showGlyphs(std::span<const std::uint16_t> glyphs, std::span<const double> adjustments);

private:
    void numbers(std::initializer_list<double> values);

    std::string text_;
};

}  // namespace labrix::pdf
