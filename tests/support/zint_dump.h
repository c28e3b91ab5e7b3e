#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"

namespace labrix::testing {

// The rows of the symbol that the zint command line draws for arguments such as
// "-b EANX --dump -d 123", as '1' for dark and '0' for light modules. zint --dump prints one
// line of hexadecimal digits per row, padded to whole digits; the padding is dropped.
inline std::vector<std::string> zintDumpRows(const std::string& arguments) {
    const std::optional<std::string> dump = commandOutput("zint --dump " + arguments);
    if (!dump) return {};
    std::vector<std::string> rows;
    std::istringstream lines(*dump);
    for (std::string line; std::getline(lines, line);) {
        std::string bits;
        for (const char digit : line) {
            if (digit == ' ') continue;
            const int value = std::stoi(std::string(1, digit), nullptr, 16);
            for (int bit = 3; bit >= 0; --bit) bits += (value >> bit) & 1 ? '1' : '0';
        }
        rows.push_back(bits.substr(0, bits.find_last_of('1') + 1));
    }
    return rows;
}

}  // namespace labrix::testing
