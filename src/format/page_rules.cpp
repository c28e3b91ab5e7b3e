#include "format/page_rules.h"

#include <algorithm>

#include "format/sheet_layout.h"

namespace labrix::format {

namespace {

constexpr const char* kTooWide = "Etikettenbreite + Seitenrand gr\xF6\xDF" "er als Seite";
constexpr const char* kTooHigh = "EtikettenHoehe + Seitenrand gr\xF6\xDF" "er als Seite";

// Balanced margins are differences of sums and may miss the page by a rounding step; far
// below the hundredth of a millimetre the dialog shows.
constexpr double kFitTolerance = 1e-6;

bool needsNoSpace(const MmSize& required) {
    return required.width == 0.0 || required.height == 0.0;
}

void bottomFromTop(SheetFormat& f) {
    f.AbstandSeiteUnten = f.SeitenHoehe - labelBlockSize(f).height - f.AbstandSeiteOben;
}
void topFromBottom(SheetFormat& f) {
    f.AbstandSeiteOben = f.SeitenHoehe - labelBlockSize(f).height - f.AbstandSeiteUnten;
}
void rightFromLeft(SheetFormat& f) {
    f.AbstandSeiteRechts = f.SeitenBreite - labelBlockSize(f).width - f.AbstandSeiteLinks;
}
void leftFromRight(SheetFormat& f) {
    f.AbstandSeiteLinks = f.SeitenBreite - labelBlockSize(f).width - f.AbstandSeiteRechts;
}

// A negative margin gives its share to the opposite one. When the labels are larger than the
// page both end at 0, so the page-fit message shows the misfit instead of a negative margin
// hiding it and pushing labels off the page.
void repairPair(double& negative, double& opposite, double room) {
    if (negative >= 0.0) return;
    opposite = std::max(0.0, room);
    negative = 0.0;
}

void repairNegativeMargins(SheetFormat& f) {
    const MmSize block = labelBlockSize(f);
    const double roomDown = f.SeitenHoehe - block.height;
    const double roomAcross = f.SeitenBreite - block.width;
    // Worked on in aligned copies: the record's packed doubles cannot be bound to references.
    double top = f.AbstandSeiteOben, bottom = f.AbstandSeiteUnten;
    double left = f.AbstandSeiteLinks, right = f.AbstandSeiteRechts;
    repairPair(top, bottom, roomDown);
    repairPair(bottom, top, roomDown);
    repairPair(left, right, roomAcross);
    repairPair(right, left, roomAcross);
    f.AbstandSeiteOben = top;
    f.AbstandSeiteUnten = bottom;
    f.AbstandSeiteLinks = left;
    f.AbstandSeiteRechts = right;
}

// On a fixed page the margins take up the change, depending on the input being edited.
void balanceForFocus(SheetFormat& f, FormatInput focus) {
    switch (focus) {
        case FormatInput::AbstandSeiteOben:
        case FormatInput::SeitenHoehe: bottomFromTop(f); break;
        case FormatInput::AbstandSeiteUnten: topFromBottom(f); break;
        case FormatInput::AbstandSeiteLinks:
        case FormatInput::SeitenBreite: rightFromLeft(f); break;
        case FormatInput::AbstandSeiteRechts: leftFromRight(f); break;
        case FormatInput::AnzahlEtikettenNeben:
        case FormatInput::AnzahlEtikettenUeber:
        case FormatInput::EtikettAbstandRechts:
        case FormatInput::EtikettAbstandLinks:
        case FormatInput::EtikettAbstandOben:
            bottomFromTop(f);
            rightFromLeft(f);
            break;
        case FormatInput::None:
        case FormatInput::EtikettBreite:
        case FormatInput::EtikettHoehe:
        case FormatInput::EtikettRundung: return;
    }
    repairNegativeMargins(f);
}

bool pageSizeIsBeingTyped(FormatInput focus) {
    return focus == FormatInput::SeitenBreite || focus == FormatInput::SeitenHoehe;
}

}  // namespace

bool pageIsFixed(const SheetFormat& format, const PageSizeList& papers) {
    return format.EtikettEinstellung == 0 && papers.fixedPaper(format.Seitengroesse) != nullptr;
}

void applyPageSize(SheetFormat& format, const PageSizeList& papers, int index) {
    format.Seitengroesse = index;
    if (const Paper* paper = papers.fixedPaper(index)) {
        const bool turned = format.Ausrichtung == 1 || format.Ausrichtung == 3;
        const double width = paper->widthTenthMm / 10.0;
        const double height = paper->heightTenthMm / 10.0;
        format.SeitenBreite = turned ? height : width;
        format.SeitenHoehe = turned ? width : height;
    }
    if (needsNoSpace(requiredPageSize(format))) return;
    bottomFromTop(format);
    rightFromLeft(format);
    repairNegativeMargins(format);
}

void setPageFollowsLabels(SheetFormat& format, bool on) {
    format.EtikettEinstellung = on ? 1 : 0;
    if (!on) return;
    const MmSize required = requiredPageSize(format);
    if (needsNoSpace(required)) return;
    format.SeitenBreite = required.width;
    format.SeitenHoehe = required.height;
}

std::optional<std::string> onLabelValueChanged(SheetFormat& format, FormatInput focus,
                                               const PageSizeList& papers) {
    const MmSize required = requiredPageSize(format);
    if (needsNoSpace(required)) return std::nullopt;
    if (pageIsFixed(format, papers)) {
        balanceForFocus(format, focus);
    } else if (!pageSizeIsBeingTyped(focus)) {
        format.SeitenBreite = required.width;
        format.SeitenHoehe = required.height;
    }
    return pageFitMessage(format);
}

std::string pageFitMessage(const SheetFormat& format) {
    const MmSize required = requiredPageSize(format);
    if (format.SeitenBreite + kFitTolerance < required.width) return kTooWide;
    if (format.SeitenHoehe + kFitTolerance < required.height) return kTooHigh;
    return {};
}

}  // namespace labrix::format
