#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::format {

// The driver's code of its user-defined paper size: a paper with it fixes no page size.
inline constexpr std::int32_t kUserDefinedPaperCode = 256;

// One paper a printer driver offers.
struct Paper {
    std::string name;  // code page 1252
    std::int32_t code = 0;
    std::int32_t widthTenthMm = 0;
    std::int32_t heightTenthMm = 0;
};

// Asks the printing platform for the papers of a printer.
class PaperSource {
public:
    virtual ~PaperSource() = default;
    // The papers of the printer with this device and port name, in the driver's order; nothing
    // when the driver fails while they are read.
    virtual std::optional<std::vector<Paper>> papers(std::string_view device,
                                                     std::string_view port) = 0;
};

}  // namespace labrix::format
