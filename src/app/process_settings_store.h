#pragma once

#include <functional>
#include <memory>

#include "app/form_pos_reg.h"
#include "app/settings_backend.h"

namespace labrix::app {

using SettingsBackendFactory = std::function<std::unique_ptr<SettingsBackend>()>;

// The one settings store of the process. The first call creates it over the backend that
// createBackend makes; every later call, from any thread, returns that same store and does
// not call its factory. The store lives until the program ends. A factory that makes no
// backend is a programming error: std::invalid_argument, and no store is created.
TFormPosReg& processSettingsStore(const SettingsBackendFactory& createBackend);

}  // namespace labrix::app
