#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace labrix::app {

// A stored setting keeps its type, so that a value of the wrong type can be told apart from a
// good one. Strings are code page 1252 bytes.
using SettingValue = std::variant<bool, std::int32_t, std::string>;

// A per-user hierarchical key/value store. Key paths separate their levels with "\", e.g.
// "Software\Labrix\Startwerte"; value names are single words. Implementations report every
// failure through their results and never throw, and each call stands alone (no open handle
// is kept between calls), so calls from different threads do not interfere.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // True while the key holds a value, directly or in one of its subkeys.
    virtual bool keyExists(std::string_view key) const = 0;

    // The stored value; nothing when it is missing or cannot be read.
    virtual std::optional<SettingValue> read(std::string_view key, std::string_view name) const = 0;

    // Stores the value, creating the key when missing. False when it could not be stored.
    virtual bool write(std::string_view key, std::string_view name, const SettingValue& value) = 0;

    // Removes the value. False when it could not be removed; removing a missing value succeeds.
    virtual bool remove(std::string_view key, std::string_view name) = 0;
};

}  // namespace labrix::app
