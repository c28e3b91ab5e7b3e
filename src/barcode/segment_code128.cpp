/*
 * Walks the text once and gathers the characters of the current code set in a buffer. The buffer
 * goes to the output behind that set's marker when the set has to change. For example, "AB1234c"
 * gives B "AB", C "1234", B "c".
 */
#include "barcode/segment_code128.h"

namespace labrix::barcode {

namespace {

constexpr char kMarkerC = '\xE3', kMarkerB = '\xE4', kMarkerA = '\xE5';

enum class Mode { None, A, B, C };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Segmenter {
public:
    explicit Segmenter(std::string_view text) : text_(text) {}

    std::string run() {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '(' || c == ')') continue;
            const bool digitFollows = i + 1 < text_.size() && isDigit(text_[i + 1]);
            if (mode_ == Mode::None) {
                // The first character opens code set C only if it starts a digit pair.
                mode_ = isDigit(c) && digitFollows ? Mode::C : Mode::B;
            } else if (isDigit(c)) {
                // A lone digit stays in the current set; two in a row close the segment and open
                // code set C.
                if (mode_ != Mode::C && digitFollows) {
                    close();
                    mode_ = Mode::C;
                }
            } else {
                // Signed, so bytes from 128 up, the markers among them, fall below 32 and force
                // code set A.
                const auto code = static_cast<signed char>(c);
                // Leaving C writes its complete pairs; an odd digit stays buffered and joins the
                // new A or B segment.
                if (mode_ == Mode::C) closeDigitPairs();
                if (code < 32) {
                    // Only a change between A and B closes the segment here. Characters 32 to 95
                    // stay in whichever of A or B is current.
                    if (mode_ == Mode::B) close();
                    mode_ = Mode::A;
                } else if (code >= 96) {
                    if (mode_ == Mode::A) close();
                    mode_ = Mode::B;
                } else if (mode_ == Mode::C) {
                    mode_ = Mode::B;
                }
            }
            buffer_ += c;
            if (c == kMarkerC || c == kMarkerB || c == kMarkerA) buffer_ += c;
        }
        finish();
        return out_;
    }

private:
    char marker() const {
        return mode_ == Mode::A ? kMarkerA : mode_ == Mode::B ? kMarkerB : kMarkerC;
    }

    void close() {
        out_ += marker();
        out_ += buffer_;
        buffer_.clear();
    }

    // An odd last digit stays in the buffer and begins the next segment.
    void closeDigitPairs() {
        // For a buffer "12345" this gives 4: "1234" is written and "5" stays.
        const std::size_t pairs = buffer_.size() / 2 * 2;
        out_ += kMarkerC;
        out_ += buffer_.substr(0, pairs);
        buffer_.erase(0, pairs);
    }

    void finish() {
        if (mode_ == Mode::None) return;
        if (mode_ != Mode::C) {
            close();
            return;
        }
        closeDigitPairs();
        // A leftover odd digit at the end goes out as its own code set B segment.
        if (!buffer_.empty()) {
            out_ += kMarkerB;
            out_ += buffer_;
        }
    }

    std::string_view text_;
    std::string out_;
    std::string buffer_;
    Mode mode_ = Mode::None;
};

}  // namespace

std::string segmentCode128(std::string_view text) { return Segmenter(text).run(); }

}  // namespace labrix::barcode
