/*
 * Holds the fixed table of commands, each with its name, argument synopsis and one-line
 * description, and finds a command by name. Both the help texts and the dispatcher read this
 * table. Adding an entry makes a command listed and dispatchable, but running it still needs a
 * Runner of the same name in one of the executables. Lookup is a linear search in listed order, so
 * with a duplicate name only the first entry is ever found.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <iterator>

namespace labrix::cli {

namespace {

// The overview lists commands in this order. Help text wraps synopses only at spaces, so a token
// such as OUT.png|bmp|jpg|tif|svg|pdf is never split. hash-password takes no arguments, hence its
// empty synopsis.
constexpr Command kCommands[] = {
    {"dump", "FILE.etk|FILE.frm", "print a label or a format preset as JSON (UTF-8)"},
    {"resave", "IN OUT", "load a label and save it again"},
    {"barcode",
     "--type N --data TEXT|--batch FILE [--addon TEXT] [--readable none|above|below] "
     "[--dpi D] --out FILE.png|bmp|jpg|tif|svg|pdf | --list",
     "draw one symbol of kit type N (1 to 34), or with --batch one for each line of FILE into "
     "the --out file name with each run of ~ replaced by the line number padded to its length "
     "(out~~~~.png: out0001.png; no ~: the number before the extension); a line that cannot be "
     "drawn is told and the others still are, exit code 2 when none was drawn and 3 when some "
     "were not; --list names the symbology of each type"},
    {"print",
     "FILE.etk [--printer NAME] [--quantity N] [--start S] [--turn T] [--database] "
     "[--out DIR]",
     "print a label (or its database), skipping S positions of the first sheet, to a printer "
     "or as PDFs into DIR"},
    {"export", "FILE.etk OUT.png|bmp|jpg|tif|svg|pdf [--zoom P] [--selection T1,B2]",
     "export the label or some objects as the designer's export does"},
    {"render", "FILE.etk OUT.png [--dpi D]", "paint the whole sheet as the label window does"},
    {"watch", "FILE.etk [--printer NAME] [--out DIR]",
     "print the label's data file whenever it appears and has stopped changing, then rename it "
     "(one that did not print is kept as NAME.failed); until SIGINT or SIGTERM"},
    {"automate", "[--dest BUSNAME] METHOD [ARG...] [METHOD [ARG...]]...",
     "call the designer's automation methods in order (a designer of its own is started unless "
     "--dest names one); a label handle may be written last for the one OpenLabel returned, a "
     "record as Field=Value;Field=Value; each result is printed as METHOD: VALUE"},
    {"hash-password", "",
     "read a password from the first line of standard input and print its stored form: the "
     "line the administrator password file /etc/labrix/admin-password holds"},
};

}  // namespace

// The span refers to the static array, so it stays valid for the whole run.
std::span<const Command> commandTable() { return kCommands; }

// The comparison is exact and case-sensitive; nullptr tells both callers to report an unknown
// command.
const Command* commandNamed(std::string_view name) {
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& c) { return c.name == name; });
    return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace labrix::cli
