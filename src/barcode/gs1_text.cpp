#include "barcode/gs1_text.h"

namespace labrix::barcode {

namespace {

// The code-set markers, the separator and the group marker steer the encoding; none is shown.
bool isControlByte(unsigned char c) {
    return c == 0xD2 || (c >= 0xE3 && c <= 0xE6);
}

}  // namespace

std::string withoutGs1ControlBytes(std::string_view text) {
    std::string plain;
    for (const char c : text)
        if (!isControlByte(static_cast<unsigned char>(c))) plain += c;
    return plain;
}

}  // namespace labrix::barcode
