#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace labrix::base {

// Refers to a field of a record packed to 4 bytes. Such records keep doubles at offsets that
// are multiples of 4 only, where a plain double& would be misaligned; this copies the bytes
// instead. Like a reference, assigning writes the field and copying refers to the same field.
template <class T>
class PackedField {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PackedField(void* record, std::size_t offset) : address_(static_cast<std::byte*>(record) + offset) {}
    PackedField(const PackedField&) = default;

    PackedField& operator=(const PackedField& other) { return *this = other.get(); }
    PackedField& operator=(T value) {
        std::memcpy(address_, &value, sizeof value);
        return *this;
    }

    T get() const {
        T value;
        std::memcpy(&value, address_, sizeof value);
        return value;
    }
    operator T() const { return get(); }

private:
    std::byte* address_;
};

}  // namespace labrix::base
