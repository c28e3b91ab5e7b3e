/*
 * Places labels on a sheet in millimetres from the format record. labelOrigin steps a label across
 * by label width plus gap and down by label height plus gap, then mirrors that position for the
 * orientation. requiredPageSize builds on labelBlockSize by adding the four page margins, and
 * labelCount multiplies the two counts.
 */
#include "format/sheet_layout.h"

namespace labrix::format {

MmPoint labelOrigin(const SheetFormat& format, int column, int row) {
    const double fromLeft =
        format.AbstandSeiteLinks + column * (format.EtikettBreite + format.EtikettAbstandLinks);
    const double fromTop =
        format.AbstandSeiteOben + row * (format.EtikettHoehe + format.EtikettAbstandOben);
    // Turned sheets count columns from the right and rows from the bottom edge of the page.
    const double fromRight = format.SeitenBreite - fromLeft - format.EtikettBreite;
    const double fromBottom = format.SeitenHoehe - fromTop - format.EtikettHoehe;
    // Values 1 to 3 pick the turned corners; any other value, 0 or out of range, measures from
    // left and top. Example: page width 210, left margin 10, label width 60, gap 5, column 1 gives
    // fromLeft 10 + 65 = 75 and fromRight 210 - 75 - 60 = 75.
    switch (format.Ausrichtung) {
        case 1: return {fromLeft, fromBottom};
        case 2: return {fromRight, fromBottom};
        case 3: return {fromRight, fromTop};
        default: return {fromLeft, fromTop};
    }
}

MmSize labelBlockSize(const SheetFormat& format) {
    // In doubles: counts of a broken file must not overflow.
    const double columns = format.AnzahlEtikettenNeben;
    const double rows = format.AnzahlEtikettenUeber;
    // n labels have n - 1 gaps between them: 3 columns of 60 with gaps of 5 give 180 + 10 = 190.
    return {columns * format.EtikettBreite + (columns - 1.0) * format.EtikettAbstandLinks,
            rows * format.EtikettHoehe + (rows - 1.0) * format.EtikettAbstandOben};
}

MmSize requiredPageSize(const SheetFormat& format) {
    const MmSize block = labelBlockSize(format);
    return {block.width + format.AbstandSeiteLinks + format.AbstandSeiteRechts,
            block.height + format.AbstandSeiteOben + format.AbstandSeiteUnten};
}

std::int64_t labelCount(const SheetFormat& format) {
    // The first count is widened so that the product is formed in 64 bits and not in the counts'
    // own type.
    return std::int64_t{format.AnzahlEtikettenNeben} * format.AnzahlEtikettenUeber;
}

}  // namespace labrix::format
