#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "app/form_pos_reg.h"
#include "app/settings_backend.h"

namespace labrix::app {

// The process-wide lock. It guards the creation of the settings store and is held for the
// whole of a database print. Recursive, so that the thread holding it for a database print
// can take it again on the way (the first use of the store among others) without blocking itself.
using TThreadSafe = std::recursive_mutex;
TThreadSafe& programLock();

using SettingsBackendFactory = std::function<std::unique_ptr<SettingsBackend>()>;

// The one settings store of the process. The first call creates it over the backend that
// createBackend makes; every later call, from any thread, returns that same store and does
// not call its factory. The store lives until the program ends. A factory that makes no
// backend is a programming error: std::invalid_argument, and no store is created.
TFormPosReg& processSettingsStore(const SettingsBackendFactory& createBackend);

}  // namespace labrix::app
