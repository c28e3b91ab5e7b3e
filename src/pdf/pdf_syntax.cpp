#include "pdf/pdf_syntax.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include "base/utf8.h"

namespace labrix::pdf {

std::string number(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15)
        return std::to_string(static_cast<long long>(rounded));
    // to_chars ignores the locale: a German one would otherwise write "1,5".
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3);
    std::string result(text, end.ptr);
    while (result.back() == '0') result.pop_back();
    return result;
}

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::string hexString(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size() * 2 + 2);
    result += '<';
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        result += kHexDigits[value >> 4];
        result += kHexDigits[value & 0xF];
    }
    result += '>';
    return result;
}

void appendHex16(std::string& out, std::uint16_t value) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

std::string reference(int object) { return std::to_string(object) + " 0 R"; }

namespace {

void appendUtf16(std::string& out, char32_t unit) {
    out += static_cast<char>(unit >> 8);
    out += static_cast<char>(unit & 0xFF);
}

}  // namespace

std::string textString(std::string_view utf8) {
    std::string utf16 = "\xFE\xFF";
    for (std::size_t at = 0; at < utf8.size();) {
        // Malformed bytes and values beyond Unicode show as the replacement character.
        char32_t code = base::nextUtf8CodePoint(utf8, at).value_or(0xFFFD);
        if (code > 0x10FFFF) code = 0xFFFD;
        if (code >= 0x10000) {
            appendUtf16(utf16, 0xD800 + ((code - 0x10000) >> 10));
            appendUtf16(utf16, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            appendUtf16(utf16, code);
        }
    }
    return hexString(utf16);
}

namespace {

// One zlib compressor per thread and level, reset between streams: a fresh one per page would
// allocate and free its quarter-megabyte state each time, and the freed memory is handed back
// to the system only to be faulted in again by the next page. A reset stream writes the same
// bytes as a new one.
class Compressor {
public:
    explicit Compressor(int level) {
        if (deflateInit(&stream_, level) != Z_OK) throw std::runtime_error("compression failed");
    }
    ~Compressor() { deflateEnd(&stream_); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    std::string compress(std::string_view data) {
        // One call of deflate takes at most 4 GiB in and out; a page is far below that.
        if (data.size() > std::numeric_limits<uInt>::max() / 2)
            throw std::length_error("stream too long to compress");
        std::string result(deflateBound(&stream_, static_cast<uLong>(data.size())), '\0');
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        stream_.next_out = reinterpret_cast<Bytef*>(result.data());
        stream_.avail_out = static_cast<uInt>(result.size());
        const int finished = ::deflate(&stream_, Z_FINISH);
        const uLong written = stream_.total_out;
        deflateReset(&stream_);
        if (finished != Z_STREAM_END) throw std::runtime_error("compression failed");
        result.resize(written);
        return result;
    }

private:
    z_stream stream_{};
};

}  // namespace

std::string deflate(std::string_view data, int level) {
    if (level < Z_NO_COMPRESSION || level > Z_BEST_COMPRESSION)
        throw std::invalid_argument("no compression level");
    thread_local std::array<std::unique_ptr<Compressor>, Z_BEST_COMPRESSION + 1> compressors;
    std::unique_ptr<Compressor>& compressor = compressors[static_cast<std::size_t>(level)];
    if (!compressor) compressor = std::make_unique<Compressor>(level);
    return compressor->compress(data);
}

}  // namespace labrix::pdf
