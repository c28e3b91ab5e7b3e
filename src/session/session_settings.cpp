#include "session/session_settings.h"

#include <cstdlib>

#include "app/setting_access.h"
#include "base/cp1252.h"

namespace labrix::session {

SessionSettings readSessionSettings(app::TFormPosReg& store,
                                    const std::filesystem::path& startDirectory) {
    SessionSettings settings;
    const std::string stored =
        app::readGlobalDirectory(store, base::utf8ToCp1252(startDirectory.string()));
    settings.globalDirectory = base::cp1252ToUtf8(stored);
    if (const char* overridden = std::getenv("LABRIX_GLOBAL_DIR"))
        settings.globalDirectory = overridden;
    settings.separatorChar = app::readSetting(store, app::kSeparatorChar);
    return settings;
}

}  // namespace labrix::session
