/*
 * Adapts session label loading to the headless tool: settings are read from the stored settings
 * file, and a LabelLoadError becomes a CommandFailure for the command line to report.
 */
#include "cli/label_loading.h"

#include "app/form_pos_reg.h"
#include "base/clock.h"
#include "cli/command.h"
#include "cli/stream_messages.h"
#include "platform/qt_settings_backend.h"

namespace labrix::cli {

session::SessionSettings cliSessionSettings() {
    platform::QtSettingsBackend backend;
    app::TFormPosReg store(backend);
    std::error_code error;
    // This overload does not throw; when the working directory cannot be read, start is an empty
    // path.
    const std::filesystem::path start = std::filesystem::current_path(error);
    return session::readSessionSettings(store, start);
}

session::LoadedLabel loadLabelFile(const std::filesystem::path& path,
                                   const session::SessionSettings& settings) {
    StreamMessages messages;
    const base::SystemClock clock;
    try {
        return session::loadLabelFile(path, settings, messages, clock);
    } catch (const session::LabelLoadError& error) {
        throw CommandFailure(error.what());
    }
}

}  // namespace labrix::cli
