/*
 * Copies the chosen printer's device, driver and port names into the record. It resets the
 * page-size entry to 0 when the device name was empty before or has changed.
 */
#include "format/printer_choice.h"

#include <string>

#include "format/fixed_text.h"

namespace labrix::format {

void takeChosenPrinter(SheetFormat& format, std::string_view device, std::string_view driver,
                       std::string_view port) {
    const std::string previous(fixedText(format.DruckerName));
    setFixedText(format.DruckerName, device);
    setFixedText(format.DruckerTreiber, driver);
    setFixedText(format.DruckerPort, port);
    if (previous.empty() || previous != fixedText(format.DruckerName)) format.Seitengroesse = 0;
}

}  // namespace labrix::format
