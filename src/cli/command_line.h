#pragma once

#include <span>

#include "cli/command.h"

namespace labrix::cli {

// labrix-cli is two executables so that a quick command does not load what it does not use:
// labrix-cli itself runs the commands that need neither printers nor databases, and hands
// every other one to labrix-cli-labels beside it, which runs the commands that open labels.
//
// Runs the command line argv of one of them: help, usage errors and failures as every command
// reports them; a command of the table without a runner here goes to elsewhere, which does
// not return when it succeeds.
using Elsewhere = int (*)(char** argv);
int runCommandLine(int argc, char** argv, std::span<const Runner> runners, Elsewhere elsewhere);

}  // namespace labrix::cli
