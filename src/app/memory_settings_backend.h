#pragma once

#include <map>
#include <mutex>
#include <string>

#include "app/settings_backend.h"

namespace labrix::app {

// Settings held in memory only: for tests and for headless tools that must not touch the
// user's settings.
class MemorySettingsBackend final : public SettingsBackend {
public:
    bool keyExists(std::string_view key) const override;
    std::optional<SettingValue> read(std::string_view key, std::string_view name) const override;
    bool write(std::string_view key, std::string_view name, const SettingValue& value) override;
    bool remove(std::string_view key, std::string_view name) override;

private:
    using Values = std::map<std::string, SettingValue, std::less<>>;

    mutable std::mutex mutex_;
    std::map<std::string, Values, std::less<>> keys_;  // only keys that hold a value
};

}  // namespace labrix::app
