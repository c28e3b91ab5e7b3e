#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/option_arguments.h"
#include "cli/print_setup.h"
#include "print/database_printing.h"
#include "print/label_printing.h"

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

}  // namespace

// Prints a label as the automation server's print call does (or its database), headless, and
// says where it went. Fails when a printer document had to be discarded.
int runPrint(Arguments arguments) {
    const PrintOptions options = optionsOf(arguments);
    PrintSetup setup(options.label, options.where);
    std::int32_t next = 0;
    if (options.database) {
        setup.document().printTurn = options.turn;
        print::PrintDatabaseRecords(setup.window().databaseWindow(), options.start, false,
                                    options.quantity.value_or(0));
    } else {
        next = print::PrintLabelsAt(setup.window().printWindow(), options.quantity.value_or(1),
                                    options.start, options.turn);
    }
    const unsigned discarded = setup.printers().discardedDocuments();
    if (discarded > 0)
        throw CommandFailure("printing failed; " + std::to_string(discarded) +
                             " printer document(s) discarded on " + setup.printerName());
    std::printf("%u printer document(s) on %s\n", setup.printers().deliveredDocuments(),
                setup.printerName().c_str());
    if (!options.database) std::printf("next start position: %d\n", next);
    return 0;
}

}  // namespace labrix::cli
