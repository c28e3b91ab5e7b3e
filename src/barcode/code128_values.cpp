/*
 * Turns data into Code 128 symbol values and then into modules. Encoder reads the bytes once:
 * marker bytes change the wanted code set. Each other byte goes into the wanted set if it fits
 * there, else into the set in use, else into B or A. A start or switch value is emitted whenever
 * the set changes. code128Symbol then adds the weighted modulo-103 check character and the stop
 * pattern.
 */
#include "barcode/code128_values.h"

#include <array>

namespace labrix::barcode {

namespace {

constexpr int kFnc1 = 102;
constexpr int kFnc4InA = 101, kFnc4InB = 100;
constexpr int kStartA = 103;
constexpr int kStop = 106;

// Marker bytes select code set C, B or A for what follows; two in a row stand for the byte itself.
constexpr unsigned char kMarkerC = 0xE3, kMarkerB = 0xE4, kMarkerA = 0xE5;
constexpr unsigned char kGs1Separator = 0xE6;

// Bar and space widths of the values 0 to 105; the stop character (106) has seven elements.
constexpr std::array<std::string_view, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The value of a character in code set A or B, or -1 when the set does not hold it.
int valueIn(CodeSet set, unsigned char c) {
    // Set A maps control bytes 0–31 to 64–95 and bytes 32–95 to 0–63, so '\n' (10) gives 74 and
    // 'A' gives 33. Set B maps 32–127 to 0–95, so 'a' (97) gives 65.
    if (set == CodeSet::A) {
        if (c < 32) return c + 64;
        if (c < 96) return c - 32;
        return -1;
    }
    if (c >= 32 && c < 128) return c - 32;
    return -1;
}

// CODE C, CODE B or CODE A: the value that switches to a code set, the same in every set.
int switchValue(CodeSet to) { return to == CodeSet::C ? 99 : to == CodeSet::B ? 100 : 101; }

class Encoder {
public:
    Encoder(std::string_view data, CodeSet start, bool gs1)
        : data_(data), wanted_(start), gs1_(gs1) {}

    // position_ is a member so the helpers can look ahead, and so encodeCharacter can consume the
    // second digit of a pair.
    std::optional<std::vector<int>> run() {
        for (position_ = 0; position_ < data_.size(); ++position_) {
            const auto c = static_cast<unsigned char>(data_[position_]);
            // A doubled marker falls through and is encoded as a character; the increment after
            // encodeCharacter then skips its twin.
            if ((c == kMarkerC || c == kMarkerB || c == kMarkerA) && !markerDoubled()) {
                wanted_ = c == kMarkerC ? CodeSet::C : c == kMarkerB ? CodeSet::B : CodeSet::A;
                continue;
            }
            if (gs1_ && (c == '(' || c == ')')) continue;
            if (gs1_ && c == kGs1Separator) {
                // A separator before any data character is dropped. Several separators in a row
                // give one FNC1, because the flag is only set, not counted.
                separatorPending_ = hasData_;
                continue;
            }
            if (gs1_ && (c < 33 || c > 126)) return std::nullopt;
            encodeCharacter(c);
            if (c >= kMarkerC && c <= kMarkerA) ++position_;  // the second byte of the pair
        }
        // Data that yields no character, such as markers or separators alone, gives no symbol.
        if (!hasData_) return std::nullopt;
        return values_;
    }

private:
    bool markerDoubled() const {
        return position_ + 1 < data_.size() && data_[position_ + 1] == data_[position_];
    }

    // Digits pair up in code set C only when the next data byte is a digit too.
    bool pairFollows() const {
        return position_ + 1 < data_.size() &&
               isDigit(static_cast<unsigned char>(data_[position_ + 1]));
    }

    bool holds(CodeSet set, unsigned char c) const {
        // The check looks at the next raw byte, so a marker between two digits keeps them from
        // pairing.
        if (set == CodeSet::C) return isDigit(c) && pairFollows();
        if (c >= 128) return valueIn(set, static_cast<unsigned char>(c - 128)) >= 0;
        return valueIn(set, c) >= 0;
    }

    void encodeCharacter(unsigned char c) {
        // FNC1 exists in every code set, so a separator goes out in the set already in use; one
        // before the first or after the last data character would be empty and is dropped.
        if (separatorPending_) values_.push_back(kFnc1);
        separatorPending_ = false;
        CodeSet set = wanted_;
        // Fallback order: the set in use, then B, then A. With C wanted, "1A" at the start puts
        // '1' in B, since no digit follows it.
        if (!holds(set, c)) {
            if (current_ && holds(*current_, c))
                set = *current_;
            else
                set = holds(CodeSet::B, c) ? CodeSet::B : CodeSet::A;
        }
        enter(set);
        if (set == CodeSet::C) {
            // Consumes two digits: "42" gives value 42, and position_ moves past the '2'.
            values_.push_back((c - '0') * 10 + data_[++position_] - '0');
        } else if (c >= 128) {
            // FNC4 is 101 in set A and 100 in set B. Byte 0xC1 in set B gives 100 and then 33, the
            // value of 'A'.
            values_.push_back(set == CodeSet::A ? kFnc4InA : kFnc4InB);
            values_.push_back(valueIn(set, static_cast<unsigned char>(c - 128)));
        } else {
            values_.push_back(valueIn(set, c));
        }
        hasData_ = true;
    }

    void enter(CodeSet set) {
        if (!current_) {
            // The start value is 103 plus the code set's enum value. In GS1 mode, FNC1 follows it
            // directly.
            values_.push_back(kStartA + static_cast<int>(set));
            if (gs1_) values_.push_back(kFnc1);
        } else if (*current_ != set) {
            // Inside a symbol, a change of set uses CODE A/B/C (101, 100, 99), never a second
            // start.
            values_.push_back(switchValue(set));
        }
        current_ = set;
    }

    std::string_view data_;
    std::size_t position_ = 0;
    // The set the markers ask for; it holds until the next marker.
    CodeSet wanted_;
    // The set in use in the emitted values; it stays empty until the start character is written.
    std::optional<CodeSet> current_;
    bool gs1_;
    bool hasData_ = false;
    bool separatorPending_ = false;
    std::vector<int> values_;
};

}  // namespace

std::optional<std::vector<int>> code128Values(std::string_view data, CodeSet start, bool gs1) {
    return Encoder(data, start, gs1).run();
}

// A lone marker is dropped and a doubled one gives the byte once, the same reading the encoder
// uses. GS1 separators and parentheses are kept.
std::string code128Characters(std::string_view data) {
    std::string characters;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        const bool marker = c == kMarkerC || c == kMarkerB || c == kMarkerA;
        if (!marker) {
            characters += data[i];
        } else if (i + 1 < data.size() && data[i + 1] == data[i]) {
            characters += data[i++];
        }
    }
    return characters;
}

Symbol code128Symbol(const std::vector<int>& values, std::string text) {
    // The start value has weight 1, and each later value is weighted by its position. For {104,
    // 33} (Start B, 'A'), the sum is 104 + 33 = 137 and the check value is 137 % 103 = 34. values
    // must not be empty.
    int sum = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) sum += values[i] * static_cast<int>(i);

    Symbol symbol;
    for (const int value : values)
        appendWidths(symbol.modules, kPatterns[static_cast<std::size_t>(value)]);
    appendWidths(symbol.modules, kPatterns[static_cast<std::size_t>(sum % 103)]);
    // The stop pattern (value 106) has seven elements, unlike the six of every other value.
    appendWidths(symbol.modules, kPatterns[kStop]);
    symbol.texts = {spanOverAll(symbol, std::move(text))};
    return symbol;
}

}  // namespace labrix::barcode
