#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "barcode/symbol_options.h"
#include "canvas/canvas.h"

namespace labrix::barcode {

// The barcode kit: one symbol per handle, drawn through a canvas. Type codes are those of
// KitType (kit_types.h).

// Draw options.
inline constexpr std::uint32_t kReadableNone = 0x20;
inline constexpr std::uint32_t kReadableAbove = 0x200;
inline constexpr std::uint32_t kReadableBelow = 0x400;
inline constexpr std::uint32_t kMeasureOnly = 0x10000;
// Drawing for the screen: data the symbology cannot encode shows as a crossed-out box of the
// rectangle, where a printer or an export gets nothing.
inline constexpr std::uint32_t kScreenDisplay = 0x20000;

// One symbol being set up and drawn: what a handle of the kit points to.
struct KitSymbol;
using BarHandle = KitSymbol*;

// A new symbol of the kit type, or null when the type is unknown. Creation options (the
// renderer passes 256) are accepted and change nothing.
BarHandle BarCreate(int type, std::uint32_t options);
// Frees the handle; null is ignored.
void BarDestroy(BarHandle handle);

// The data to encode: its first length characters (never more than the view holds). caption,
// when captionLength is above 0, is the human-readable text printed instead of the data.
void BarSetData(BarHandle handle, std::string_view data, int length, std::string_view caption,
                int captionLength);
void BarSetAddOnData(BarHandle handle, std::string_view addOn, int length);
// Error correction, size and shape of the two-dimensional types; the others ignore them.
void BarSetSymbolOptions(BarHandle handle, const SymbolOptions& options);

// Why the data as set cannot be drawn, for the settings dialog (code page 1252); empty when it
// can.
std::string_view BarDataFault(BarHandle handle);

// Draws the symbol into rect (logical units of the canvas) turned by angle degrees
// counter-clockwise, bars and text in the canvas's text colour, the text in its selected font
// (face and height). Every module is a whole number of device pixels: the largest that lets
// the symbol with its quiet zones fit the rectangle's length, but at least one. The symbol
// starts at the rectangle's edge on its start side and fills its breadth. A two-dimensional
// symbol takes the largest whole-pixel module with which it fits both ways, from the corner
// where its start side meets the top of its rows; it has no human-readable text. With
// kMeasureOnly it only computes the rectangle.
void BarDraw(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
             std::uint32_t options);
void BarDrawEx(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
               std::uint32_t options);

// The rectangle the last draw or computation covered (logical units, quiet zones included);
// false when there was none or the data could not be encoded.
bool BarGetRect(BarHandle handle, render::Rect& rect);

// Length of the symbol with its quiet zones at modulePixels per module, for callers that choose
// a module width rather than a rectangle; nothing when the data cannot be encoded.
std::optional<int> BarSymbolLength(BarHandle handle, int modulePixels);
// Breadth of a two-dimensional symbol with its quiet zones at modulePixels per module; nothing
// for a linear one, whose bars take any breadth, or for data that cannot be encoded.
std::optional<int> BarSymbolBreadth(BarHandle handle, int modulePixels);

// Owns a handle and destroys it.
struct BarDeleter {
    void operator()(BarHandle handle) const { BarDestroy(handle); }
};
using UniqueBar = std::unique_ptr<KitSymbol, BarDeleter>;

}  // namespace labrix::barcode
