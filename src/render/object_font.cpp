#include "render/object_font.h"

#include <cstring>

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
    font.faceName.assign(stored.lfFaceName,
                         strnlen(stored.lfFaceName, sizeof stored.lfFaceName));
    return font;
}

}  // namespace labrix::render
