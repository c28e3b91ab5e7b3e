#pragma once

#include <functional>
#include <string>
#include <vector>

namespace labrix::format {

// The device capabilities the printer properties list shows, by their GDI index.
enum class DeviceCapability {
    HORZSIZE = 4,
    VERTSIZE = 6,
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMBRUSHES = 16,
    NUMPENS = 18,
    NUMMARKERS = 20,
    NUMFONTS = 22,
    NUMCOLORS = 24,
    PDEVICESIZE = 26,
    ASPECTX = 40,
    ASPECTY = 42,
    ASPECTXY = 44,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    SIZEPALETTE = 104,
    NUMRESERVED = 106,
    COLORRES = 108,
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};

// The value of one capability of the printer being shown.
using CapabilityLookup = std::function<int(DeviceCapability)>;

// The 24 lines of "Drucker-Eigenschaften": caption left in 50 columns, value right in 5
// (code page 1252, for a fixed-pitch list).
std::vector<std::string> printerPropertyLines(const CapabilityLookup& capability);

}  // namespace labrix::format
