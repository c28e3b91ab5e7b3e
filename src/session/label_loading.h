#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "base/clock.h"
#include "base/message_port.h"
#include "document/label_document.h"
#include "session/session_settings.h"

namespace labrix::session {

// A label file that cannot be read or is no label; the message says which file and why.
class LabelLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadedLabel {
    document::LabelDocument document;
    std::int32_t fileVersion = 0;
};

// Loads a label file as the designer does: messages go to the port, dates come from the clock,
// the stored printer names are kept, "Datenbank.ini" is looked up in the global directory, and
// the document takes the separator of the settings. Throws LabelLoadError.
LoadedLabel loadLabelFile(const std::filesystem::path& path, const SessionSettings& settings,
                          base::MessagePort& messages, const base::Clock& clock);

}  // namespace labrix::session
