/*
 * Names the enhanced-metafile record type codes used by the metafile writer and player.
 * emf_records.cpp writes EmrHeader and EmrEof as the first word of its header and end records.
 */
#pragma once

// The record types of enhanced metafiles that are played or written here.

#include <cstdint>

namespace labrix::render {

// The enum is unscoped over uint32_t, so a name converts to the 32-bit type word without a cast.
// The values are the codes stored in files and must not be renumbered. Gaps such as 13, 15, 16 and
// 48 are types that are not listed here.
enum EmfRecordType : std::uint32_t {
    EmrHeader = 1, EmrPolyBezier = 2, EmrPolygon = 3, EmrPolyline = 4, EmrPolyBezierTo = 5,
    EmrPolylineTo = 6, EmrPolyPolyline = 7, EmrPolyPolygon = 8, EmrSetWindowExtEx = 9,
    EmrSetWindowOrgEx = 10, EmrSetViewportExtEx = 11, EmrSetViewportOrgEx = 12, EmrEof = 14,
    EmrSetMapMode = 17, EmrSetBkMode = 18, EmrSetPolyFillMode = 19, EmrSetTextAlign = 22,
    EmrSetTextColor = 24, EmrSetBkColor = 25, EmrMoveToEx = 27, EmrExcludeClipRect = 29,
    EmrIntersectClipRect = 30, EmrScaleViewportExtEx = 31, EmrScaleWindowExtEx = 32,
    EmrSaveDc = 33, EmrRestoreDc = 34, EmrSetWorldTransform = 35, EmrModifyWorldTransform = 36,
    EmrSelectObject = 37, EmrCreatePen = 38, EmrCreateBrushIndirect = 39, EmrDeleteObject = 40,
    EmrAngleArc = 41, EmrEllipse = 42, EmrRectangle = 43, EmrRoundRect = 44, EmrArc = 45,
    EmrChord = 46, EmrPie = 47, EmrCreatePalette = 49, EmrLineTo = 54, EmrArcTo = 55,
    EmrSetArcDirection = 57, EmrBeginPath = 59, EmrEndPath = 60, EmrCloseFigure = 61,
    EmrFillPath = 62, EmrStrokeAndFillPath = 63, EmrStrokePath = 64, EmrSelectClipPath = 67,
    EmrAbortPath = 68, EmrFillRgn = 71, EmrPaintRgn = 74, EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76, EmrStretchBlt = 77, EmrSetDiBitsToDevice = 80, EmrStretchDiBits = 81,
    EmrExtCreateFontIndirectW = 82, EmrExtTextOutA = 83, EmrExtTextOutW = 84,
    EmrPolyBezier16 = 85, EmrPolygon16 = 86, EmrPolyline16 = 87, EmrPolyBezierTo16 = 88,
    EmrPolylineTo16 = 89, EmrPolyPolyline16 = 90, EmrPolyPolygon16 = 91, EmrCreateMonoBrush = 93,
    EmrCreateDibPatternBrushPt = 94, EmrExtCreatePen = 95,
};

}  // namespace labrix::render
