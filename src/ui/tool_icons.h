#pragma once

#include <QIcon>

namespace labrix::ui {

// The pictures of the tool buttons that have no standard icon, drawn at run time so that they
// stay sharp at any screen scale.
enum class Glyph {
    Pointer,
    Text,
    Barcode,
    Graphic,
    Shape,
    TurnRight,
    TurnLeft,
    ZoomIn,
    ZoomOut,
    TurnLabel,
    AlignLeft,
    AlignRight,
    CentreAcross,
    SpreadDown,
    AlignTop,
    AlignBottom,
    CentreDown,
    SpreadAcross,
    TileHorizontally,
    TileVertically,
    Cascade,
    Print,
    VariablePrint,
    Cut,
    Copy,
    Paste,
    Undo,
};

QIcon glyphIcon(Glyph glyph);

}  // namespace labrix::ui
