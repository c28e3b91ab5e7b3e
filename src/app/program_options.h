#pragma once

#include <string>

#include "app/form_pos_reg.h"

namespace labrix::app {

// What the settings dialog edits: the two program-wide locks and the database administration
// program, a path or a program name that is started without a shell.
struct ProgramOptions {
    bool objectsLocked = false;        // `ObjektStatisch`
    bool savingLocked = false;         // `DatenSpeichern`
    std::string databaseAdminProgram;  // `AdminVerzeichnis`, code page 1252

    bool operator==(const ProgramOptions&) const = default;
};

// Writes all three; false when one of them could not be written.
bool writeProgramOptions(TFormPosReg& store, const ProgramOptions& options);

}  // namespace labrix::app
