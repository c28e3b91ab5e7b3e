/*
 * Keeps settings in a map from key path to a map of named values, both using transparent
 * comparison so that lookups by string_view need no temporary string. Every method takes the one
 * mutex, so calls from several threads run one at a time. A key exists while it holds a value or
 * while some stored path lies beneath it.
 */
#include "app/memory_settings_backend.h"

namespace labrix::app {

bool MemorySettingsBackend::keyExists(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    if (keys_.contains(key)) return true;
    // Subkeys of `key` sort together, right from the first path that starts with `key\`.
    const std::string subkeyPrefix = std::string(key) + '\\';
    // For key "Forms" the prefix is "Forms\", and lower_bound lands on the first path at or after
    // it; "Forms\MainForm" counts, while "Forms2" sorts before the prefix and does not.
    const auto first = keys_.lower_bound(subkeyPrefix);
    return first != keys_.end() && first->first.starts_with(subkeyPrefix);
}

std::optional<SettingValue> MemorySettingsBackend::read(std::string_view key,
                                                        std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    const auto values = keys_.find(key);
    if (values == keys_.end()) return std::nullopt;
    const auto value = values->second.find(name);
    if (value == values->second.end()) return std::nullopt;
    return value->second;
}

bool MemorySettingsBackend::write(std::string_view key, std::string_view name,
                                  const SettingValue& value) {
    const std::scoped_lock lock(mutex_);
    // operator[] creates the key's entry on its first write; insert_or_assign replaces a value of
    // any type.
    keys_[std::string(key)].insert_or_assign(std::string(name), value);
    return true;
}

bool MemorySettingsBackend::remove(std::string_view key, std::string_view name) {
    const std::scoped_lock lock(mutex_);
    const auto values = keys_.find(key);
    // A missing key, like a missing name, counts as removed.
    if (values == keys_.end()) return true;
    if (const auto value = values->second.find(name); value != values->second.end()) {
        values->second.erase(value);
    }
    // Dropping the emptied key means keyExists no longer reports it unless a subkey remains.
    if (values->second.empty()) keys_.erase(values);
    return true;
}

}  // namespace labrix::app
