#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labrix::cli {

using Arguments = std::span<const std::string>;

// A command that cannot do its work: main prints the message on stderr and exits with 1.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments do not fit the command: main prints the command's usage line.
class UsageError : public CommandFailure {
public:
    UsageError() : CommandFailure("wrong arguments") {}
};

// What the help text says about a command.
struct Command {
    std::string_view name;
    std::string_view arguments;    // as shown in the usage text
    std::string_view description;  // one line
};

// A command's code in one of the two executables (see command_line.h).
struct Runner {
    std::string_view name;
    int (*run)(Arguments arguments);
};

// Throws UsageError unless there are exactly count arguments.
inline void requireArgumentCount(Arguments arguments, std::size_t count) {
    if (arguments.size() != count) throw UsageError();
}

// The commands; each lives in its own <name>_command.cpp and returns the exit code.
int runDump(Arguments arguments);
int runResave(Arguments arguments);
int runBarcode(Arguments arguments);
int runPrint(Arguments arguments);
int runExport(Arguments arguments);
int runRender(Arguments arguments);
int runWatch(Arguments arguments);
int runHashPassword(Arguments arguments);
int runAutomate(Arguments arguments);

}  // namespace labrix::cli
