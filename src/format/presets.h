#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_port.h"
#include "format/sheet_format.h"

namespace labrix::format {

// Sheet formats kept as presets: one file "<name>.FRM" per format in the preset directory,
// holding one SheetFormat record and nothing else. Names are code page 1252, like every text
// of the program; file names on disk are UTF-8. A name with a path separator names no preset.

inline constexpr std::string_view kStandardPresetName = "Standard";

// The preset names in the directory, sorted: each file ending in ".FRM" (in any case) gives
// the text before the first ".FRM" of its name.
std::vector<std::string> listPresets(const std::filesystem::path& directory);

bool presetExists(const std::filesystem::path& directory, std::string_view name);

// Reads a preset; 656- and 776-byte presets of older versions are converted. Tells the user
// when the preset does not exist, cannot be read or has a wrong size, and gives nothing.
std::optional<SheetFormat> loadPreset(const std::filesystem::path& directory,
                                      std::string_view name, base::MessagePort& messages);

// The record as the dialog stores it under this name: FormatName set, dialog limits written.
SheetFormat presetRecord(const SheetFormat& format, std::string_view name);

// "Speichern": writes the record as preset `name`, after asking before an existing preset is
// replaced. The old file survives any failed write. True when the preset was written.
bool savePreset(const std::filesystem::path& directory, std::string_view name,
                const SheetFormat& format, base::MessagePort& messages);

// "Entfernen": asks, then deletes the preset. True when it was deleted.
bool removePreset(const std::filesystem::path& directory, std::string_view name,
                  base::MessagePort& messages);

// OK of the format dialog: the record becomes the preset "Standard" without a question, so the
// next new label starts from it. Gives the record the caller takes over (named "Standard").
SheetFormat acceptFormatDialog(const std::filesystem::path& directory, const SheetFormat& format,
                               base::MessagePort& messages);

}  // namespace labrix::format
