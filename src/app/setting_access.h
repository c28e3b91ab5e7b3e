#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/form_pos_reg.h"
#include "app/settings_catalog.h"

namespace labrix::app {

// Typed access to the settings of the catalog. A read returns the stored value, or the
// setting's default, which is then written back.
bool readSetting(TFormPosReg& store, const Setting<bool>& setting);
std::int32_t readSetting(TFormPosReg& store, const Setting<std::int32_t>& setting);
std::string readSetting(TFormPosReg& store, const Setting<std::string_view>& setting);

bool writeSetting(TFormPosReg& store, const Setting<bool>& setting, bool value);
bool writeSetting(TFormPosReg& store, const Setting<std::int32_t>& setting, std::int32_t value);
bool writeSetting(TFormPosReg& store, const Setting<std::string_view>& setting,
                  std::string_view value);

// The global directory; when it is missing or empty, the start directory takes its place and
// is written back.
std::string readGlobalDirectory(TFormPosReg& store, std::string_view startDirectory);

}  // namespace labrix::app
