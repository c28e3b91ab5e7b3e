#include "print/printer_setup.h"

#include <optional>
#include <utility>
#include <vector>

#include "format/fixed_text.h"
#include "format/paper_source.h"
#include "print/printer_selection.h"
#include "render/units.h"

namespace labrix::print {
namespace {

inline constexpr std::uint32_t kSheetPaperFields =
    kModePaperSize | kModePaperLength | kModePaperWidth | kModeCopies;

// A paper the driver does not list (or a list it cannot give) falls back to the user-defined
// size, which the page size in the device mode then describes exactly.
std::int32_t paperCode(const format::SheetFormat& sheet, PrinterPort& printer) {
    if (sheet.Seitengroesse == 0) return format::kUserDefinedPaperCode;
    const std::optional<std::vector<format::Paper>> papers = printer.papers(
        format::fixedText(sheet.DruckerName), format::fixedText(sheet.DruckerPort));
    const std::int64_t position = sheet.Seitengroesse < 0 ? 1 : sheet.Seitengroesse;
    if (!papers || position > static_cast<std::int64_t>(papers->size()))
        return format::kUserDefinedPaperCode;
    return (*papers)[static_cast<std::size_t>(position - 1)].code;
}

// Whole tenths of a millimetre, cut as the driver expects. A typed length such as 70.3 mm is
// stored as 70.29999..., so a millionth is added before cutting to keep the tenth the user meant.
std::int32_t tenthsOfMm(double mm) {
    return render::truncateToInt32(static_cast<long double>(mm) * 10 + 1e-6L);
}

}  // namespace

void setUpPrinter(format::SheetFormat& sheet, PrinterPort& printer) {
    std::int32_t width = tenthsOfMm(sheet.SeitenBreite);
    std::int32_t height = tenthsOfMm(sheet.SeitenHoehe);
    if (sheet.Ausrichtung == 1 || sheet.Ausrichtung == 3) std::swap(width, height);
    const std::int32_t paper = paperCode(sheet, printer);

    selectSheetPrinter(sheet, printer);

    DeviceMode mode = printer.deviceMode();
    mode.fields = kSheetPaperFields;
    mode.paperSize = paper;
    mode.paperLength = height;
    mode.paperWidth = width;
    mode.collate = 0;
    printer.setDeviceMode(mode);
}

}  // namespace labrix::print
