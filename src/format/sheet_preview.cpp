/*
 * Scales a sheet format into a pixel box for the format dialog. requiredPageSize and the page size
 * give one scale that fits both into the box. The page and each label are then placed as unturned
 * rectangles. Past kMostPreviewLabels, a single rectangle of labelBlockSize stands in for the
 * labels.
 */
#include "format/sheet_preview.h"

#include <algorithm>

#include "format/sheet_layout.h"

namespace labrix::format {

namespace {

bool positive(double value) {
    return value > 0.0;
}  // false for NaN too

}  // namespace

SheetPreview sheetPreview(const SheetFormat& format, double boxWidth, double boxHeight) {
    SheetPreview preview;
    const MmSize required = requiredPageSize(format);
    // A zero, negative or NaN size leaves the preview undrawn and empty, and keeps the divisions
    // below away from zero.
    if (!positive(required.width) || !positive(required.height) || !positive(format.SeitenBreite) ||
        !positive(format.SeitenHoehe) || !positive(boxWidth) || !positive(boxHeight)) {
        return preview;
    }
    // The smallest ratio wins. Example: a 200 by 300 box, with the required space and the page
    // both 210 by 297, gives ratios of about 0.952 and 1.010, so the scale is 0.952.
    const double scale = std::min({boxWidth / required.width, boxHeight / required.height,
                                   boxWidth / format.SeitenBreite, boxHeight / format.SeitenHoehe});
    preview.drawn = true;
    preview.page = {0.0, 0.0, format.SeitenBreite * scale, format.SeitenHoehe * scale};
    // A negative rounding draws square corners.
    preview.cornerEllipse = std::max(0.0, format.EtikettRundung * scale);

    // Negative counts count as none, so the loop below adds no label.
    const long columns = std::max(0, format.AnzahlEtikettenNeben);
    const long rows = std::max(0, format.AnzahlEtikettenUeber);
    const double left = format.AbstandSeiteLinks * scale;
    const double top = format.AbstandSeiteOben * scale;
    // The block starts at the scaled left and top margins, where the first label would stand.
    if (columns * rows > kMostPreviewLabels) {
        const MmSize block = labelBlockSize(format);
        preview.labels.push_back({left, top, block.width * scale, block.height * scale});
        return preview;
    }
    const double width = format.EtikettBreite * scale;
    const double height = format.EtikettHoehe * scale;
    const double stepAcross = (format.EtikettBreite + format.EtikettAbstandLinks) * scale;
    const double stepDown = (format.EtikettHoehe + format.EtikettAbstandOben) * scale;
    // Labels are added row by row, each row left to right, with the same steps as labelOrigin's
    // unturned case.
    preview.labels.reserve(static_cast<std::size_t>(columns * rows));
    for (long row = 0; row < rows; ++row)
        for (long column = 0; column < columns; ++column)
            preview.labels.push_back({left + static_cast<double>(column) * stepAcross,
                                      top + static_cast<double>(row) * stepDown, width, height});
    return preview;
}

}  // namespace labrix::format
