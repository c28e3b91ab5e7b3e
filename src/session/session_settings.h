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

// The global directory from the store (the start directory when it is empty, which is then
// written back), or LABRIX_GLOBAL_DIR when that is set, for servers and tests.
std::filesystem::path readGlobalDirectoryInForce(app::TFormPosReg& store,
                                                 const std::filesystem::path& startDirectory);

// The settings from the store: the global directory in force and "Trennzeichen".
SessionSettings readSessionSettings(app::TFormPosReg& store,
                                    const std::filesystem::path& startDirectory);

}  // namespace labrix::session
