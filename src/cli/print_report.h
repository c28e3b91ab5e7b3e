#pragma once

#include <string>

#include "cli/print_exit_codes.h"
#include "print/print_tally.h"

namespace labrix::cli {

// Tells on stderr what was doubtful about what printed: the source's warnings and the objects
// that printed the error marker.
void reportWarnings(const print::PrintTally& tally);

// Tells on stderr what a print run did not print, and why: the failure with its cause, how many
// labels reached the printer of how many asked for, and the objects that printed the error
// marker. Returns the exit code for the run.
int reportPrintRun(const print::PrintTally& tally, const std::string& subject,
                   const std::string& printer);

}  // namespace labrix::cli
