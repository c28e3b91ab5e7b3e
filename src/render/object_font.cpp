/*
 * Turns the stored LOGFONTA and a text object's layout fields into canvas font requests.
 * textObjectFont starts from the stored font and overrides weight, height and style flags with the
 * layout. Width and escapement keep the stored values.
 */
#include "render/object_font.h"

#include <cstring>

#include "render/units.h"

namespace labrix::render {

LogFont logFontOf(const document::LOGFONTA& stored) {
    LogFont font;
    font.height = stored.lfHeight;
    font.width = stored.lfWidth;
    font.escapement = stored.lfEscapement;
    font.weight = stored.lfWeight;
    font.italic = stored.lfItalic != 0;
    font.underline = stored.lfUnderline != 0;
    font.strikeOut = stored.lfStrikeOut != 0;
    // strnlen is bounded by the array, so a name without a NUL takes the whole field.
    font.faceName.assign(stored.lfFaceName,
                         strnlen(stored.lfFaceName, sizeof stored.lfFaceName));
    return font;
}

LogFont textObjectFont(const document::TextObject& text, std::int32_t pixelsPerInch) {
    const document::TEXTZEILE& layout = text.layout;
    LogFont font = logFontOf(text.strings.Schrift.LogFont);
    // A manual weight wins; otherwise the bold flag picks 700 or 400.
    font.weight = layout.ManuellerSchnitt ? layout.ManuellBold : layout.Fett ? 700 : 400;
    // SchriftGroesse is in millimetres and becomes whole pixels at the requested resolution.
    font.height = mmToWholePixels(layout.SchriftGroesse, pixelsPerInch);
    font.italic = layout.Kursiv != 0;
    font.underline = layout.Unterstrichen != 0;
    font.strikeOut = layout.Durchgestrichen != 0;
    return font;
}

}  // namespace labrix::render
