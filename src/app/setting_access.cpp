/*
 * Each typed read starts from the setting's default and passes it to the store by reference, so
 * the default is what comes back unless the store fills in a stored value; each write returns the
 * store's success unchanged.
 */
#include "app/setting_access.h"

namespace labrix::app {

bool readSetting(TFormPosReg& store, const Setting<bool>& setting) {
    bool value = setting.defaultValue;
    store.ReadBool(setting.key, setting.name, value);
    return value;
}

std::int32_t readSetting(TFormPosReg& store, const Setting<std::int32_t>& setting) {
    std::int32_t value = setting.defaultValue;
    store.ReadInt(setting.key, setting.name, value);
    return value;
}

std::string readSetting(TFormPosReg& store, const Setting<std::string_view>& setting) {
    std::string value(setting.defaultValue);
    store.ReadString(setting.key, setting.name, value);
    return value;
}

bool writeSetting(TFormPosReg& store, const Setting<bool>& setting, bool value) {
    return store.WriteBool(setting.key, setting.name, value);
}

bool writeSetting(TFormPosReg& store, const Setting<std::int32_t>& setting, std::int32_t value) {
    return store.WriteInt(setting.key, setting.name, value);
}

bool writeSetting(TFormPosReg& store, const Setting<std::string_view>& setting,
                  std::string_view value) {
    return store.WriteString(setting.key, setting.name, value);
}

std::string readGlobalDirectory(TFormPosReg& store, std::string_view startDirectory) {
    std::string directory = readSetting(store, kGlobalDirectory);
    // Missing and stored-empty values look alike here: with an empty value and start directory
    // /home/u/labrix, that path is returned and stored, and it is still returned if the write
    // fails.
    if (directory.empty()) {
        directory = startDirectory;
        writeSetting(store, kGlobalDirectory, directory);
    }
    return directory;
}

}  // namespace labrix::app
