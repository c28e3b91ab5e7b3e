#pragma once

#include <string>

#include "print/print_tally.h"

namespace labrix::cli {

// Exit codes of the printing commands besides 0 (every label printed) and 1 (the command could
// not run: wrong arguments, a label or printer it cannot find).
inline constexpr int kExitNothingPrinted = 2;
inline constexpr int kExitPartlyPrinted = 3;
inline constexpr int kExitContentErrors = 4;

// The lines of the usage text that list these exit codes.
extern const char* const kPrintExitCodes;

// Tells on stderr what was doubtful about what printed: the source's warnings and the objects
// that printed the error marker.
void reportWarnings(const print::PrintTally& tally);

// Tells on stderr what a print run did not print, and why: the failure with its cause, how many
// labels reached the printer of how many asked for, and the objects that printed the error
// marker. Returns the exit code for the run.
int reportPrintRun(const print::PrintTally& tally, const std::string& subject,
                   const std::string& printer);

}  // namespace labrix::cli
