#pragma once

namespace labrix::cli {

// Exit codes of the printing commands besides 0 (every label printed) and 1 (the command could
// not run: wrong arguments, a label or printer it cannot find).
inline constexpr int kExitNothingPrinted = 2;
inline constexpr int kExitPartlyPrinted = 3;
inline constexpr int kExitContentErrors = 4;

// The lines of the usage text that list these exit codes.
inline constexpr const char* kPrintExitCodes =
    "exit codes of print and watch:\n"
    "  0  every label reached the printer\n"
    "  1  the command could not run (arguments, label file, printer)\n"
    "  2  nothing was printed\n"
    "  3  printed partly: a failure stopped the print\n"
    "  4  printed, but some contents printed \"Fehler\" in place of a value\n";

}  // namespace labrix::cli
