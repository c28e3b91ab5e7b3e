#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace labrix::base {

// Stored records are little-endian and copied as blocks, as the file formats were designed.
static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

// Thrown when a read needs more bytes than the input has left.
class TruncatedInput : public std::runtime_error {
public:
    TruncatedInput() : std::runtime_error("input ends inside a record") {}
};

// Sequential reads from a byte buffer. Every read is bounds-checked.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return position_ == bytes_.size(); }

    std::string_view take(std::size_t count) {
        if (count > remaining()) throw TruncatedInput();
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }
    void skip(std::size_t count) { take(count); }

    template <typename T>
    T read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    std::int32_t readI32() { return read<std::int32_t>(); }

    // Fills a record from the next sizeof(T) bytes, padding and reserved bytes included.
    template <typename T>
    void readInto(T& record) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(&record, take(sizeof(T)).data(), sizeof(T));
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Appends little-endian values and whole records to a byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}

    void put(std::string_view bytes) { out_.append(bytes); }
    template <typename T>
    void putValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void putI32(std::int32_t value) { putValue(value); }
    void putZeros(std::size_t count) { out_.append(count, '\0'); }

private:
    std::string& out_;
};

}  // namespace labrix::base
