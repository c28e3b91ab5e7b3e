#pragma once

// The private clipboard block that carries objects between label windows and program runs:
// the object count, the block's size, the selection frame's top-left corner in millimetres and
// the objects' records (version 6), little-endian.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "document/edit_history.h"

namespace labrix::editing {

// The name the block is registered under, and its MIME type here.
inline constexpr const char* kClipboardFormatName = "Zorb";
inline constexpr const char* kClipboardMimeType = "application/x-labrix-zorb";

// The block of the objects, in the order given, whose selection frame starts at (leftMm, topMm).
std::string writeClipboardBlock(const document::LabelDocument& document,
                                const std::vector<document::ObjectId>& objects, double leftMm,
                                double topMm);

struct ClipboardObjects {
    double leftMm = 0.0;
    double topMm = 0.0;
    std::vector<std::pair<document::ObjectKind, document::LoadedRecords>> objects;
};

// The objects of a block; nothing when the block is damaged in any way (its counts, sizes or
// records disagree), so that foreign or broken data never reaches a label. Date contents show
// the day now.
std::optional<ClipboardObjects> readClipboardBlock(std::string_view block,
                                                   const base::LocalDateTime& now);

// Inserts the objects as one edit, shifted so that the frame's top-left corner lands on
// (xMm, yMm). Objects beyond a full table are left out. The ids of the new objects.
std::vector<document::ObjectId> pasteObjects(document::EditHistory& history,
                                             ClipboardObjects objects, double xMm, double yMm);

// The plain text a copy puts beside the block: the text of a single text object, the data of
// a single barcode; empty otherwise.
std::string clipboardText(const document::LabelDocument& document,
                          const std::vector<document::ObjectId>& objects);

}  // namespace labrix::editing
