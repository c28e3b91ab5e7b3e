#pragma once

#include <filesystem>
#include <string>

#include "support/command_output.h"

namespace labrix::testing {

// What Ghostscript, the strictest reader at hand (CUPS converts with it), says is wrong with a
// PDF file: empty when it reads every page without repairing anything.
inline std::string ghostscriptComplaints(const std::filesystem::path& pdf) {
    const auto output = commandOutput("gs -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage " +
                                      shellQuote(pdf.string()) + " 2>&1");
    if (!output) return "Ghostscript failed on " + pdf.string();
    const std::size_t errors = output->find("errors were encountered");
    return errors == std::string::npos ? std::string() : output->substr(errors);
}

}  // namespace labrix::testing
