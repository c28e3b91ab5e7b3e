/*
 * Implements the settings store over a SettingsBackend: typed reads and writes of single values,
 * and saving and restoring a window's place under a subkey named after the window. Reads go
 * through readStored, which yields a value only when it exists with the requested variant type.
 * readWithDefault writes the caller's default back whenever that fails. SaveFormPos and
 * LoadFormPos walk kBoundValues in the same order, and its member pointers let one loop write or
 * read every bound.
 */
#include "app/form_pos_reg.h"

#include <array>
#include <utility>

#include "app/settings_catalog.h"

namespace labrix::app {
namespace {

// Pairs a setting name with a pointer to the WindowBounds member it holds, so `bounds.*field`
// reads or writes that member.
struct BoundValue {
    std::string_view name;
    std::int32_t WindowBounds::*field;
};

// Saved and restored in this order; a restore stops at the first one missing.
constexpr std::array<BoundValue, 4> kBoundValues{{
    {kTopValue, &WindowBounds::top},
    {kLeftValue, &WindowBounds::left},
    {kWidthValue, &WindowBounds::width},
    {kHeightValue, &WindowBounds::height},
}};

// Joins with a backslash: key "Forms" and name "MainForm" give "Forms\MainForm".
std::string subkey(std::string_view key, std::string_view name) {
    std::string path(key);
    path += '\\';
    path += name;
    return path;
}

}  // namespace

// std::get_if gives null when the variant holds another type, so a string stored where an int is
// read yields nothing and is never converted.
template <typename T>
std::optional<T> TFormPosReg::readStored(std::string_view key, std::string_view name) const {
    const std::optional<SettingValue> stored = backend_.read(key, name);
    if (!stored) return std::nullopt;
    if (const T* typed = std::get_if<T>(&*stored)) return *typed;
    return std::nullopt;
}

template <typename T>
bool TFormPosReg::readWithDefault(std::string_view key, std::string_view name, T& value) {
    if (backend_.keyExists(key)) {
        if (std::optional<T> stored = readStored<T>(key, name)) {
            value = std::move(*stored);
            return true;
        }
    }
    // Reached when the key is missing, the value is missing or it has another type; in the last
    // case the stored value is overwritten with the default.
    backend_.write(key, name, SettingValue(std::in_place_type<T>, value));
    return false;
}

bool TFormPosReg::ReadBool(std::string_view key, std::string_view name, bool& value) {
    return readWithDefault(key, name, value);
}

bool TFormPosReg::ReadInt(std::string_view key, std::string_view name, std::int32_t& value) {
    return readWithDefault(key, name, value);
}

bool TFormPosReg::ReadString(std::string_view key, std::string_view name, std::string& value) {
    // Only a missing value under an existing key is cleared here; a value of another type still
    // goes to readWithDefault and is overwritten.
    if (backend_.keyExists(key) && !backend_.read(key, name)) {
        value.clear();
        return true;
    }
    return readWithDefault(key, name, value);
}

bool TFormPosReg::WriteBool(std::string_view key, std::string_view name, bool value) {
    return backend_.write(key, name, SettingValue(std::in_place_type<bool>, value));
}

bool TFormPosReg::WriteInt(std::string_view key, std::string_view name, std::int32_t value) {
    return backend_.write(key, name, SettingValue(std::in_place_type<std::int32_t>, value));
}

bool TFormPosReg::WriteString(std::string_view key, std::string_view name, std::string_view value) {
    return backend_.write(key, name, SettingValue(std::in_place_type<std::string>, value));
}

bool TFormPosReg::SaveFormPos(std::string_view key, const PositionedWindow& window) {
    const std::string formKey = subkey(key, window.name());
    // For a maximised window the result is that one write alone.
    if (window.isMaximized()) return WriteBool(formKey, kMaximizedValue, true);
    // A failed write stops the save, so bounds after it keep whatever was stored before.
    if (!WriteBool(formKey, kMaximizedValue, false)) return false;
    const WindowBounds bounds = window.normalBounds();
    for (const BoundValue& bound : kBoundValues) {
        if (!WriteInt(formKey, bound.name, bounds.*bound.field)) return false;
    }
    return true;
}

bool TFormPosReg::LoadFormPos(std::string_view key, PositionedWindow& window) {
    const std::string formKey = subkey(key, window.name());
    if (!backend_.keyExists(formKey)) return false;
    // Comparing the optional with true lets both a missing value and false fall through to the
    // bounds.
    if (readStored<bool>(formKey, kMaximizedValue) == true) {
        window.showMaximized();
        return true;
    }
    // Starting from the window's own bounds keeps the values of any bound that is not read.
    WindowBounds bounds = window.normalBounds();
    bool complete = true;
    for (const BoundValue& bound : kBoundValues) {
        const std::optional<std::int32_t> stored = readStored<std::int32_t>(formKey, bound.name);
        if (!stored) {
            complete = false;
            break;
        }
        bounds.*bound.field = *stored;
    }
    // Applied even when the restore stopped early, including when not one bound was read.
    window.showNormal(bounds);
    return complete;
}

}  // namespace labrix::app
