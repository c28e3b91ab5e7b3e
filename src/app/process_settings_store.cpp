/*
 * Holds the process-wide store and its backend in function-local statics, made on the first call
 * under a mutex. The backend is declared first, so at exit the store is destroyed before the
 * backend it refers to.
 */
#include "app/process_settings_store.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace labrix::app {
namespace {

struct ProcessSettings {
    std::unique_ptr<SettingsBackend> backend;
    std::unique_ptr<TFormPosReg> store;
};

}  // namespace

TFormPosReg& processSettingsStore(const SettingsBackendFactory& createBackend) {
    static ProcessSettings settings;
    static std::mutex creation;
    const std::scoped_lock guard(creation);
    if (!settings.store) {
        std::unique_ptr<SettingsBackend> backend = createBackend();
        // Thrown before anything is assigned, so a later call tries its factory again.
        if (!backend) throw std::invalid_argument("settings backend factory made no backend");
        settings.backend = std::move(backend);
        settings.store = std::make_unique<TFormPosReg>(*settings.backend);
    }
    return *settings.store;
}

}  // namespace labrix::app
