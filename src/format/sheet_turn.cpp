/*
 * Swaps every across value of a sheet format with its down counterpart for a quarter turn. Fields
 * it does not name, such as Ausrichtung and EtikettRundung, keep their values.
 */
#include "format/sheet_turn.h"

namespace labrix::format {

void exchangeAcrossAndDown(SheetFormat& sheet) {
    // Every assignment reads from the copy; swapping in place would read a field the line before
    // had already overwritten.
    const SheetFormat was = sheet;
    sheet.EtikettBreite = was.EtikettHoehe;
    sheet.EtikettHoehe = was.EtikettBreite;
    sheet.SeitenBreite = was.SeitenHoehe;
    sheet.SeitenHoehe = was.SeitenBreite;
    sheet.AnzahlEtikettenNeben = was.AnzahlEtikettenUeber;
    sheet.AnzahlEtikettenUeber = was.AnzahlEtikettenNeben;
    // A quarter turn maps top to left and right to bottom, so the margins swap in these pairs.
    sheet.AbstandSeiteOben = was.AbstandSeiteLinks;
    sheet.AbstandSeiteLinks = was.AbstandSeiteOben;
    sheet.AbstandSeiteRechts = was.AbstandSeiteUnten;
    sheet.AbstandSeiteUnten = was.AbstandSeiteRechts;
    sheet.EtikettAbstandLinks = was.EtikettAbstandOben;
    sheet.EtikettAbstandOben = was.EtikettAbstandLinks;
}

}  // namespace labrix::format
