#pragma once

#include <cstdint>
#include <filesystem>

#include "app/form_pos_reg.h"

namespace labrix::session {

// What every label of a program run shares.
struct SessionSettings {
    // Global variables, "Datenbank.ini" and the printer descriptions of automatic printing.
    std::filesystem::path globalDirectory;
    // The character that separates UCC/EAN-128 groups in a content.
    std::int32_t separatorChar = 102;
};

// The settings from the store: "GlobalVerzeichnis" (the start directory when it is empty, which
// is then written back) and "Trennzeichen". LABRIX_GLOBAL_DIR, when set, names the global
// directory instead, for servers and tests.
SessionSettings readSessionSettings(app::TFormPosReg& store,
                                    const std::filesystem::path& startDirectory);

}  // namespace labrix::session
