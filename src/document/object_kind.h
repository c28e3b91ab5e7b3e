#pragma once

#include <optional>

namespace labrix::document {

// The kinds of label objects. Each value is the letter that names the kind in label files and
// clipboard blocks, so that an ObjectRef keeps its stored bytes.
enum class ObjectKind : char { Text = 'T', Barcode = 'B', Graphic = 'G', Shape = 'O', Frame = 'F' };

// The stored letter of a kind, for files, the clipboard and text a user or a client reads.
constexpr char kindLetter(ObjectKind kind) { return static_cast<char>(kind); }

// The kind a stored or typed letter names; nothing for a letter that names no object kind.
constexpr std::optional<ObjectKind> kindFromLetter(char letter) {
    switch (letter) {
    case 'T': return ObjectKind::Text;
    case 'B': return ObjectKind::Barcode;
    case 'G': return ObjectKind::Graphic;
    case 'O': return ObjectKind::Shape;
    case 'F': return ObjectKind::Frame;
    default: return std::nullopt;
    }
}

}  // namespace labrix::document
