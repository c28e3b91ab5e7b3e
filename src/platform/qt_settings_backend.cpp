#include "platform/qt_settings_backend.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <charconv>
#include <utility>

#include "base/cp1252.h"

namespace labrix::platform {
namespace {

constexpr std::string_view kIntTag = "int:";
constexpr std::string_view kBoolTag = "bool:";
constexpr std::string_view kStringTag = "str:";
// QSettings takes '/' and '\' for key separators, and INI text ends at a NUL byte.
constexpr std::string_view kSeparatorsAndNul{"/\\\0", 3};

// Settings may hold the user password's hash: keep the file to its owner.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kGroupAndOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString fromCp1252(std::string_view text) {
    return QString::fromStdString(base::cp1252ToUtf8(text));
}

std::string toCp1252(const QString& text) {
    return base::utf8ToCp1252(text.toStdString());
}

// The value as the file holds it; nothing for a string with a NUL byte, which would be cut off.
std::optional<QString> encode(const app::SettingValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return fromCp1252(std::string(kBoolTag) + (*flag ? "true" : "false"));
    }
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
        return fromCp1252(std::string(kIntTag) + std::to_string(*number));
    }
    const std::string& text = std::get<std::string>(value);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return fromCp1252(std::string(kStringTag) + text);
}

std::optional<std::int32_t> parseInt(std::string_view digits) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return number;
}

app::SettingValue decode(std::string text) {
    const std::string_view view = text;
    if (view.starts_with(kStringTag)) return text.substr(kStringTag.size());
    if (view.starts_with(kBoolTag)) {
        const std::string_view flag = view.substr(kBoolTag.size());
        if (flag == "true" || flag == "false") return flag == "true";
    }
    if (view.starts_with(kIntTag)) {
        if (const std::optional<std::int32_t> number = parseInt(view.substr(kIntTag.size()))) {
            return *number;
        }
    }
    return text;
}

// A level of a key path, or a value name.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of(kSeparatorsAndNul) == std::string_view::npos;
}

// The QSettings path of a key ("Software\Labrix" -> "Software/Labrix"), or nothing when a
// level is empty or holds a character that would change which key it names.
std::optional<QString> groupPath(std::string_view key) {
    QStringList levels;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = key.find('\\', start);
        const std::string_view level = key.substr(start, end - start);
        if (!isPlainName(level)) return std::nullopt;
        levels << fromCp1252(level);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return levels.join(u'/');
}

std::optional<QString> valuePath(std::string_view key, std::string_view name) {
    std::optional<QString> group = groupPath(key);
    if (!group || !isPlainName(name)) return std::nullopt;
    return *group + u'/' + fromCp1252(name);
}

// Writes pending changes to the file and tells whether that worked. A format error only says
// that the file held lines that were not settings; they are dropped by the write.
bool commit(QSettings& settings, const QString& iniFile) {
    settings.sync();
    if (settings.status() == QSettings::AccessError) return false;
    if (QFile::permissions(iniFile) & kGroupAndOthers) {
        QFile::setPermissions(iniFile, kOwnerOnly);
    }
    return true;
}

}  // namespace

QString QtSettingsBackend::userSettingsFile() {
    const QString configDirectory =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configDirectory.isEmpty()) return {};
    return configDirectory + QStringLiteral("/Labrix/Labrix.ini");
}

QtSettingsBackend::QtSettingsBackend(QString iniFile) : iniFile_(std::move(iniFile)) {}

bool QtSettingsBackend::keyExists(std::string_view key) const {
    const std::optional<QString> group = groupPath(key);
    if (!group || iniFile_.isEmpty()) return false;
    QSettings settings(iniFile_, QSettings::IniFormat);
    settings.beginGroup(*group);
    return !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
}

std::optional<app::SettingValue> QtSettingsBackend::read(std::string_view key,
                                                         std::string_view name) const {
    const std::optional<QString> path = valuePath(key, name);
    if (!path || iniFile_.isEmpty()) return std::nullopt;
    const QSettings settings(iniFile_, QSettings::IniFormat);
    // A file with lines QSettings cannot parse reports a format error but still yields the
    // values it could parse; reading those keeps them from being overwritten by defaults.
    const QVariant value = settings.value(*path);
    if (!value.isValid()) return std::nullopt;
    return decode(toCp1252(value.toString()));
}

bool QtSettingsBackend::write(std::string_view key, std::string_view name,
                              const app::SettingValue& value) {
    const std::optional<QString> path = valuePath(key, name);
    const std::optional<QString> stored = encode(value);
    if (!path || !stored || iniFile_.isEmpty()) return false;
    QSettings settings(iniFile_, QSettings::IniFormat);
    settings.setValue(*path, *stored);
    return commit(settings, iniFile_);
}

bool QtSettingsBackend::remove(std::string_view key, std::string_view name) {
    const std::optional<QString> path = valuePath(key, name);
    if (!path || iniFile_.isEmpty()) return false;
    QSettings settings(iniFile_, QSettings::IniFormat);
    settings.remove(*path);
    return commit(settings, iniFile_);
}

}  // namespace labrix::platform
