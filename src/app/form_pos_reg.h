#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/positioned_window.h"
#include "app/settings_backend.h"

namespace labrix::app {

// The program's settings store. It keeps nothing itself: every call is one access to the
// backend. Failures of the backend are never reported to the user; they only turn into a
// result of false.
//
// The Read operations take the caller's current value as the default: when the key or the
// value is missing, or the value has another type, the default is kept, written back so that
// the setting exists from then on, and false is returned.
class TFormPosReg {
public:
    explicit TFormPosReg(SettingsBackend& backend) : backend_(backend) {}

    bool ReadBool(std::string_view key, std::string_view name, bool& value);
    bool ReadInt(std::string_view key, std::string_view name, std::int32_t& value);
    // Unlike the others, a key that exists without this value reads as the empty string and
    // nothing is written.
    bool ReadString(std::string_view key, std::string_view name, std::string& value);

    bool WriteBool(std::string_view key, std::string_view name, bool value);
    bool WriteInt(std::string_view key, std::string_view name, std::int32_t value);
    bool WriteString(std::string_view key, std::string_view name, std::string_view value);

    // Under key\<window name>: "Maximized", and for a window that is not maximised also its
    // normal bounds. A maximised window leaves the bounds saved earlier as they are.
    bool SaveFormPos(std::string_view key, const PositionedWindow& window);

    // Maximises the window or gives it its saved normal bounds. A bound that is missing stops
    // the restore there: the bounds read before it are applied, the rest stay the window's.
    // True when the window's place was restored completely.
    bool LoadFormPos(std::string_view key, PositionedWindow& window);

private:
    template <typename T>
    bool readWithDefault(std::string_view key, std::string_view name, T& value);
    template <typename T>
    std::optional<T> readStored(std::string_view key, std::string_view name) const;

    SettingsBackend& backend_;
};

}  // namespace labrix::app
