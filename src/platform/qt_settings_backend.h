#pragma once

#include <QString>

#include "app/settings_backend.h"

namespace labrix::platform {

// Settings in an INI file through QSettings. Key paths keep their levels ("Software\Labrix\BDE"
// is the group "Software/Labrix/BDE"). INI text carries no types, so every value is stored with
// its type in front ("int:102", "bool:true", "str:..."); text without one of these reads as a
// string, so a hand-edited value still reads. Strings are stored as UTF-8.
// Each call opens the file anew, so changes by other programs are seen at the next read.
class QtSettingsBackend final : public app::SettingsBackend {
public:
    // "Labrix/Labrix.ini" under the user's XDG config directory; empty when there is none.
    static QString userSettingsFile();

    explicit QtSettingsBackend(QString iniFile = userSettingsFile());

    bool keyExists(std::string_view key) const override;
    std::optional<app::SettingValue> read(std::string_view key,
                                          std::string_view name) const override;
    bool write(std::string_view key, std::string_view name,
               const app::SettingValue& value) override;
    bool remove(std::string_view key, std::string_view name) override;

private:
    QString iniFile_;
};

}  // namespace labrix::platform
