#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/option_arguments.h"
#include "cli/print_report.h"
#include "cli/print_setup.h"
#include "cli/progress_line.h"
#include "format/sheet_layout.h"
#include "print/sheet_placement.h"

namespace labrix::cli {

namespace {

struct PrintOptions {
    std::filesystem::path label;
    PrinterOptions where;
    std::optional<std::int32_t> quantity;  // database: the label's own quantity per record
    std::int32_t start = 0;
    std::int32_t turn = 0;
    bool database = false;
};

PrintOptions optionsOf(Arguments arguments) {
    if (arguments.empty() || arguments[0].rfind("--", 0) == 0) throw UsageError();
    PrintOptions options;
    options.label = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--database") {
            options.database = true;
            continue;
        }
        if (i + 1 >= arguments.size() || name.rfind("--", 0) != 0) throw UsageError();
        const std::string& value = arguments[++i];
        if (name == "--quantity")
            options.quantity = wholeNumberArgument(value, 0, 1'000'000'000, "the quantity");
        else if (name == "--start")
            options.start = wholeNumberArgument(value, 0, 1'000'000, "the start position");
        else if (name == "--turn")
            options.turn = wholeNumberArgument(value, 0, 3, "the turn");
        else if (!options.where.take(std::string_view(name).substr(2), value))
            throw UsageError();
    }
    return options;
}

// A start position behind the last label of a sheet would leave the first sheet blank.
void requireStartOnTheSheet(const document::LabelDocument& document, std::int32_t start) {
    if (!print::anyDuplicated(document)) return;  // one label image: there are no positions
    const std::int64_t positions = format::labelCount(document.sheetFormat);
    if (start >= positions)
        throw CommandFailure("the start position must be from 0 to " +
                             std::to_string(positions - 1) + ": a sheet holds " +
                             std::to_string(positions) + " labels");
}

}  // namespace

// Prints a label as the automation server's print call does (or its database), headless, and
// says where it went. The exit code tells whether every label reached the printer.
int runPrint(Arguments arguments) {
    const PrintOptions options = optionsOf(arguments);
    PrintSetup setup(options.label, options.where);
    session::LabelSession& session = setup.session();
    requireStartOnTheSheet(session.document(), options.start);
    std::int32_t next = 0;
    {
        const ProgressLine progress(session.tally(),
                                    options.database ? 0 : options.quantity.value_or(1));
        if (options.database)
            session.printDatabase(options.start, options.quantity.value_or(0), options.turn);
        else
            next = session.printLabels(options.quantity.value_or(1), options.start, options.turn);
    }
    const print::PrintTally& tally = session.tally();
    std::printf("%u printer document(s) on %s\n", tally.documentsDelivered(),
                setup.printerName().c_str());
    if (!options.database && !tally.failed()) std::printf("next start position: %d\n", next);
    std::fflush(stdout);
    return reportPrintRun(tally, options.label.string(), setup.printerName());
}

}  // namespace labrix::cli
