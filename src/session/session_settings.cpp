/*
 * Reads the settings every label of a run shares from the settings store: the global directory,
 * converted between UTF-8 paths and the store's CP1252 text, with LABRIX_GLOBAL_DIR taking its
 * place when set, and the separator character.
 */
#include "session/session_settings.h"

#include <cstdlib>
#include <string>

#include "app/setting_access.h"
#include "base/cp1252.h"

namespace labrix::session {

std::filesystem::path readGlobalDirectoryInForce(app::TFormPosReg& store,
                                                 const std::filesystem::path& startDirectory) {
    // Read even when overridden: an empty setting is still written back.
    const std::string stored =
        app::readGlobalDirectory(store, base::utf8ToCp1252(startDirectory.string()));
    // The environment value is returned as it stands, without the CP1252 conversion the stored
    // value gets.
    if (const char* overridden = std::getenv("LABRIX_GLOBAL_DIR")) return overridden;
    return base::cp1252ToUtf8(stored);
}

SessionSettings readSessionSettings(app::TFormPosReg& store,
                                    const std::filesystem::path& startDirectory) {
    SessionSettings settings;
    settings.globalDirectory = readGlobalDirectoryInForce(store, startDirectory);
    settings.separatorChar = app::readSetting(store, app::kSeparatorChar);
    return settings;
}

}  // namespace labrix::session
