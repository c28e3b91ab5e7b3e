/*
 * Turns a finished PrintTally into what the printing commands report. reportPrintRun writes a
 * failure summary to stderr for an unsuccessful outcome, then the warnings, and maps the outcome
 * to an exit code. Objects that printed the error marker are named by kind letter and index.
 */
#include "cli/print_report.h"

#include <cstdio>

#include "variables/error_marker.h"

namespace labrix::cli {

namespace {

std::string namesOf(const std::vector<document::ObjectRef>& objects) {
    std::string names;
    for (const document::ObjectRef& ref : objects) {
        if (!names.empty()) names += ", ";
        names += document::kindLetter(ref.kind) + std::to_string(ref.index);
    }
    return names;
}

}  // namespace

void reportWarnings(const print::PrintTally& tally) {
    for (const std::string& warning : tally.warnings())
        std::fprintf(stderr, "labrix-cli: warning: %s\n", warning.c_str());
    if (!tally.objectsWithErrors().empty())
        std::fprintf(stderr, "labrix-cli: warning: %s printed \"%.*s\" in place of a value\n",
                     namesOf(tally.objectsWithErrors()).c_str(),
                     static_cast<int>(variables::kErrorMarker.size()),
                     variables::kErrorMarker.data());
}

int reportPrintRun(const print::PrintTally& tally, const std::string& subject,
                   const std::string& printer) {
    const print::PrintOutcome outcome = tally.outcome();
    if (outcome == print::PrintOutcome::NothingPrinted ||
        outcome == print::PrintOutcome::PartlyPrinted ||
        outcome == print::PrintOutcome::Cancelled) {
        // A cancel is named before a failure; with neither, the run simply had nothing to print.
        const std::string reason = tally.cancelled() ? "the print was cancelled"
                                   : tally.failed()  ? tally.failure()
                                                     : "nothing to print";
        std::fprintf(stderr,
                     "labrix-cli: printing %s failed: %s\n"
                     "labrix-cli: %lld of %lld label(s) printed on %s, %u printer document(s) "
                     "discarded\n",
                     subject.c_str(), reason.c_str(), static_cast<long long>(tally.labelsPrinted()),
                     static_cast<long long>(tally.labelsAsked()), printer.c_str(),
                     tally.documentsDiscarded());
    }
    reportWarnings(tally);
    switch (outcome) {
        case print::PrintOutcome::AllPrinted: return 0;
        case print::PrintOutcome::ContentErrors: return kExitContentErrors;
        case print::PrintOutcome::PartlyPrinted: return kExitPartlyPrinted;
        // A cancelled run counts as partly printed only when at least one label got through;
        // otherwise it falls through to kExitNothingPrinted.
        case print::PrintOutcome::Cancelled:
            if (tally.labelsPrinted() > 0) return kExitPartlyPrinted;
            break;
        case print::PrintOutcome::NothingPrinted: break;
    }
    // Reached for NothingPrinted, a cancel with no label printed, and any outcome value the switch
    // does not name.
    return kExitNothingPrinted;
}

}  // namespace labrix::cli
