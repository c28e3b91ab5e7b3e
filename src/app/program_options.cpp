/*
 * Writes the three options one by one; each write is tried even when an earlier one failed, so one
 * failing setting does not keep the others from being saved.
 */
#include "app/program_options.h"

#include "app/setting_access.h"
#include "app/settings_catalog.h"

namespace labrix::app {

bool writeProgramOptions(TFormPosReg& store, const ProgramOptions& options) {
    const bool saving = writeSetting(store, kSavingLocked, options.savingLocked);
    const bool objects = writeSetting(store, kObjectsLocked, options.objectsLocked);
    const bool program = writeSetting(store, kDatabaseAdminProgram, options.databaseAdminProgram);
    return saving && objects && program;
}

}  // namespace labrix::app
