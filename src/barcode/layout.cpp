#include "barcode/layout.h"

namespace labrix::barcode {

namespace {

// Vertical extents of each kind of bar once the text line is placed.
struct BarExtents {
    int breadth;
    int text;  // height of the text line, 0 without text
    bool textBelow;

    FrameBox of(Module kind, int u0, int u1) const {
        const int zoneTop = textBelow ? 0 : text;
        const int zoneBottom = textBelow ? breadth - text : breadth;
        const int reach = text / 2;  // how far guard bars reach into the text line
        switch (kind) {
            case Module::GuardBar:
                return textBelow ? FrameBox{u0, u1, zoneTop, zoneBottom + reach}
                                 : FrameBox{u0, u1, zoneTop - reach, zoneBottom};
            case Module::AddOnBar:
                // The add-on's digits stand on the far side, over its bars.
                return textBelow ? FrameBox{u0, u1, text, zoneBottom + reach}
                                 : FrameBox{u0, u1, zoneTop - reach, breadth - text};
            case Module::HalfBar: {
                // POSTNET bars share their lower edge whichever side the text is on.
                const int half = (zoneBottom - zoneTop) * 2 / 5;
                return FrameBox{u0, u1, zoneBottom - (half > 0 ? half : 1), zoneBottom};
            }
            default:
                return FrameBox{u0, u1, zoneTop, zoneBottom};
        }
    }

    int textTop(const TextSpan& span) const {
        const bool bottom = span.besideAddOn ? !textBelow : textBelow;
        return bottom ? breadth - text : 0;
    }
};

}  // namespace

SymbolLayout layoutSymbol(const Symbol& symbol, int modulePixels, int breadth, int textHeight,
                          Readable readable) {
    const bool withText = readable != Readable::None && textHeight > 0 && textHeight * 2 <= breadth;
    const BarExtents extents{breadth, withText ? textHeight : 0, readable != Readable::Above};

    SymbolLayout layout;
    layout.length = symbol.totalModules() * modulePixels;
    const std::size_t count = symbol.modules.size();
    for (std::size_t i = 0; i < count;) {
        const Module kind = symbol.modules[i];
        std::size_t end = i + 1;
        while (end < count && symbol.modules[end] == kind) ++end;
        if (kind != Module::Space) {
            const int u0 = (symbol.quietLeft + static_cast<int>(i)) * modulePixels;
            const int u1 = (symbol.quietLeft + static_cast<int>(end)) * modulePixels;
            layout.bars.push_back(extents.of(kind, u0, u1));
        }
        i = end;
    }
    if (withText) {
        for (const TextSpan& span : symbol.texts) {
            const int u0 = (symbol.quietLeft + span.firstModule) * modulePixels;
            layout.texts.push_back(
                {span.text, u0, u0 + span.moduleCount * modulePixels, extents.textTop(span)});
        }
    }
    return layout;
}

}  // namespace labrix::barcode
