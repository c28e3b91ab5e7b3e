/*
 * Parses number-format patterns. splitSections cuts a pattern into at most three sections at ';',
 * and parseSection turns one section into tokens and placeholder counts. Both functions skip
 * quoted runs through readQuoted, so a ';' or a placeholder inside quotes stays text. parseSection
 * walks the section once and merges adjacent literal characters into one Literal token through
 * addLiteral. The minimum integer digit count is derived only after the walk, once all integer
 * placeholders are counted.
 */
#include "variables/pattern_section.h"

namespace labrix::variables {

namespace {

bool isQuote(char c) { return c == '"' || c == '\''; }

struct QuotedText {
    std::string_view content;
    std::size_t end;  // index just past the closing quote
};

// An unclosed quote runs to the end of the text.
QuotedText readQuoted(std::string_view text, std::size_t open) {
    // The closing quote must match the opening one, so in 'a"b' the double quote is part of the
    // content.
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos) {
        return {text.substr(open + 1), text.size()};
    }
    return {text.substr(open + 1, close - open - 1), close + 1};
}

void addLiteral(PatternSection& section, std::string_view text) {
    // Appending to a preceding Literal keeps plain characters and quoted text next to each other
    // as one token.
    if (section.tokens.empty() || section.tokens.back().kind != PatternToken::Kind::Literal) {
        section.tokens.push_back({PatternToken::Kind::Literal, {}});
    }
    section.tokens.back().text += text;
}

}  // namespace

std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        if (isQuote(pattern[i])) {
            i = readQuoted(pattern, i).end;
            continue;
        }
        if (pattern[i] == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
            // After the third ';' the rest is dropped: "a;b;c;d" gives a, b and c.
            if (sections.size() == 3) {
                return sections;
            }
        }
        ++i;
    }
    // The last section is always added, even when it is empty: "a;" gives "a" and "".
    sections.push_back(pattern.substr(start));
    return sections;
}

PatternSection parseSection(std::string_view text) {
    PatternSection section;
    bool pointSeen = false;
    int firstIntegerZero = -1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isQuote(c)) {
            const QuotedText quoted = readQuoted(text, i);
            addLiteral(section, quoted.content);
            i = quoted.end;
            continue;
        }
        // After an exponent, every character except a quote is copied as text, including digits
        // and '.'.
        if (section.scientific) {
            addLiteral(section, text.substr(i, 1));
        } else if (c == '0' || c == '#') {
            if (pointSeen) {
                ++section.fractionPlaceholders;
                if (c == '0') {
                    // minFractionDigits follows the last '0': in "0.0#0#" there are 4 fraction
                    // placeholders and the last '0' is the third, so the value is 3.
                    section.minFractionDigits = section.fractionPlaceholders;
                }
            } else {
                if (c == '0' && firstIntegerZero < 0) {
                    // Records the position of the first '0' among the integer placeholders only;
                    // ',' and literals are not counted.
                    firstIntegerZero = section.integerPlaceholders;
                }
                ++section.integerPlaceholders;
            }
            section.tokens.push_back({PatternToken::Kind::Digit, {}, pointSeen});
        } else if (c == '.') {
            // A later '.' is dropped entirely and is not copied as text.
            if (!pointSeen) {
                section.tokens.push_back({PatternToken::Kind::DecimalPoint, {}});
                pointSeen = true;
            }
        } else if (c == ',') {
            section.grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            std::size_t zeros = 0;
            while (i + 2 + zeros < text.size() && text[i + 2 + zeros] == '0') {
                ++zeros;
            }
            section.tokens.push_back({PatternToken::Kind::Exponent, std::string(1, c), false,
                                      text[i + 1] == '+', static_cast<int>(zeros)});
            section.scientific = true;
            // Skips the 'E', its sign and the zeros. Any other digit after that, such as the '5'
            // in "E+05", becomes a literal because scientific is now set.
            i += 2 + zeros;
            continue;
        } else {
            addLiteral(section, text.substr(i, 1));
        }
        ++i;
    }
    section.minIntegerDigits =
        firstIntegerZero < 0 ? 0 : section.integerPlaceholders - firstIntegerZero;
    return section;
}

}  // namespace labrix::variables
