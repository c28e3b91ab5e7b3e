/*
 * Formats the printer-properties list from a fixed table of device capabilities and their German
 * captions, asking the given lookup for each value. Lines come out in table order, one line per
 * table row.
 */
#include "format/printer_properties.h"

#include <cstdio>
#include <iterator>

namespace labrix::format {

namespace {

struct PropertyLine {
    DeviceCapability capability;
    const char* caption;
};

// Each caption begins with the capability name padded to 16 columns, so the descriptions line up
// in a fixed-pitch font.
constexpr PropertyLine kLines[] = {
    {DeviceCapability::HORZSIZE, "HORZSIZE        Breite in Millimetern:"},
    {DeviceCapability::VERTSIZE, "VERTSIZE        H\xF6he in Millimetern:"},
    {DeviceCapability::HORZRES, "HORZRES         Breite in Pixeln:"},
    {DeviceCapability::VERTRES, "VERTRES         H\xF6he in Rasterzeilen:"},
    {DeviceCapability::BITSPIXEL, "BITSPIXEL       Farbbits pro Pixel:"},
    {DeviceCapability::PLANES, "PLANES          Anzahl Farbebenen:"},
    {DeviceCapability::NUMBRUSHES, "NUMBRUSHES      Anzahl F\xFCllmuster:"},
    {DeviceCapability::NUMPENS, "NUMPENS         Anzahl Zeichenstife:"},
    {DeviceCapability::NUMMARKERS, "NUMMARKERS      Anzahl Marker:"},
    {DeviceCapability::NUMFONTS, "NUMFONTS        Anzahl Schriftarten:"},
    {DeviceCapability::NUMCOLORS, "NUMCOLORS       Anzahl Farben:"},
    {DeviceCapability::PDEVICESIZE, "PDEVICESIZE     Umfang der Datenstruktur:"},
    {DeviceCapability::ASPECTX, "ASPECTX         Relative Pixelbreite:"},
    {DeviceCapability::ASPECTY, "ASPECTY         Relative Pixelh\xF6he:"},
    {DeviceCapability::ASPECTXY, "ASPECTXY        Relative Pixeldiagonale:"},
    {DeviceCapability::LOGPIXELSX, "LOGPIXELSX      Punkte pro Inch, horizontal.:"},
    {DeviceCapability::LOGPIXELSY, "LOGPIXELSY      Punkte pro Inch, vertikal:"},
    {DeviceCapability::SIZEPALETTE, "SIZEPALETTE     Anzahl Paletteneintr\xE4ge:"},
    {DeviceCapability::NUMRESERVED, "NUMRESERVED     reservierte Paletteneintr\xE4ge:"},
    {DeviceCapability::COLORRES, "COLORRES        Tats\xE4" "chliche Farbenzahl:"},
    {DeviceCapability::PHYSICALWIDTH, "PHYSICALWIDTH   Pixel horizontal pro Druckseite:"},
    {DeviceCapability::PHYSICALHEIGHT, "PHYSICALHEIGHT  Pixel vertikal pro Druckseite:"},
    {DeviceCapability::PHYSICALOFFSETX, "PHYSICALOFFSETX X-Offset bei Druckseiten:"},
    {DeviceCapability::PHYSICALOFFSETY, "PHYSICALOFFSETY Y-Offset bei Druckseiten:"},
};

}  // namespace

std::vector<std::string> printerPropertyLines(const CapabilityLookup& capability) {
    std::vector<std::string> lines;
    lines.reserve(std::size(kLines));
    for (const PropertyLine& line : kLines) {
        // The buffer holds the 50 caption columns and 5 value columns with room to spare. %-50s
        // and %5d are minimum widths, so a longer caption or a value such as 123456 lengthens the
        // line rather than being cut, and snprintf stops at 79 characters plus the NUL.
        char text[80];
        std::snprintf(text, sizeof(text), "%-50s%5d", line.caption, capability(line.capability));
        lines.emplace_back(text);
    }
    return lines;
}

}  // namespace labrix::format
