/*
 * Stores sheet formats as preset files in one directory, one raw record per file, and finds them
 * again by name. Names arrive in code page 1252 and become UTF-8 file names with the extension,
 * and lookups accept the extension in any letter case. Loading reads the whole file and hands the
 * bytes to the stored-block converter, so older record sizes are accepted, while saving writes the
 * raw record atomically. Every failure is reported through the message port before the function
 * returns.
 */
#include "format/presets.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "format/fixed_text.h"
#include "format/format_inputs.h"
#include "format/sheet_format_io.h"

namespace labrix::format {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".FRM";
constexpr const char* kWrongSize = "Falsches Datenformat!";
constexpr const char* kMissingSuffix = " Format nicht vorhanden!";
constexpr const char* kCannotRead = "Laden nicht m\xF6glich!";
constexpr const char* kCannotSave = "Speichern nicht m\xF6glich!";
constexpr const char* kAskOverwrite = "Format \xFC" "berschreiben?";
constexpr const char* kAskRemove = "Format l\xF6schen?";

// Upper-casing is ASCII only: bytes outside a-z, such as code page 1252 umlauts, stay as they are,
// so 'ä' and 'Ä' compare unequal.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

bool endsWithExtension(std::string_view fileName) {
    return fileName.size() >= kExtension.size() &&
           equalsIgnoringAsciiCase(fileName.substr(fileName.size() - kExtension.size()), kExtension);
}

// The text before the first ".FRM"; only called for names that end in it.
std::string_view nameBeforeExtension(std::string_view fileName) {
    // The scan runs from the front, so 'A.FRM.FRM' gives 'A', and the loop bound keeps each substr
    // inside the string.
    for (std::size_t i = 0; i + kExtension.size() <= fileName.size(); ++i) {
        if (equalsIgnoringAsciiCase(fileName.substr(i, kExtension.size()), kExtension)) {
            return fileName.substr(0, i);
        }
    }
    return fileName;
}

// Sorted as a list box sorts: letters without regard to case, then byte by byte.
bool presetNameLess(const std::string& a, const std::string& b) {
    // Names that differ only in letter case are neither less than the other under the caseless
    // order. The third comparison, on raw unsigned bytes, breaks that tie, so 'ABC' sorts before
    // 'abc' and std::sort gets a strict order.
    const auto key = [](char c) { return static_cast<unsigned char>(upper(c)); };
    const auto caseless = [&](char x, char y) { return key(x) < key(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), caseless)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), caseless)) return false;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// A typed name must not reach outside the preset directory.
bool isPlainName(std::string_view name) {
    // The three-character view holds the NUL byte itself, which a plain string literal would stop
    // before.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string fileNameOf(std::string_view name) {
    return base::cp1252ToUtf8(name) + std::string(kExtension);
}

// The file of an existing preset: "<name>.FRM", or the same name with the extension in
// another case, as presets copied from other systems may have it.
std::optional<fs::path> existingPresetFile(const fs::path& directory, std::string_view name) {
    if (!isPlainName(name)) return std::nullopt;
    const std::string wanted = fileNameOf(name);
    std::error_code ec;
    if (fs::is_regular_file(directory / wanted, ec)) return directory / wanted;
    // The stem is the converted name without its extension. The scan accepts a file of the same
    // length that starts with it and ends in '.FRM' in any case, such as 'Etikett.frm' for
    // 'Etikett'.
    const std::string_view stem = std::string_view(wanted).substr(0, wanted.size() - kExtension.size());
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        const std::string fileName = entry.path().filename().string();
        if (fileName.size() == wanted.size() && fileName.starts_with(stem) &&
            endsWithExtension(fileName) && entry.is_regular_file(ec)) {
            return entry.path();
        }
    }
    return std::nullopt;
}

std::string_view recordBytes(const SheetFormat& format) {
    // A preset file holds exactly these raw bytes of the packed record, all 936 of them.
    return {reinterpret_cast<const char*>(&format), sizeof(format)};
}

bool writePreset(const fs::path& file, const SheetFormat& format, base::MessagePort& messages) {
    if (base::writeFileAtomically(file, recordBytes(format))) return true;
    messages.show(base::MessageKind::Error, kCannotSave, base::Buttons::Ok);
    return false;
}

}  // namespace

std::vector<std::string> listPresets(const fs::path& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        const std::string fileName = entry.path().filename().string();
        if (endsWithExtension(fileName) && entry.is_regular_file(ec)) {
            names.push_back(base::utf8ToCp1252(nameBeforeExtension(fileName)));
        }
    }
    std::sort(names.begin(), names.end(), presetNameLess);
    // Sorting puts byte-equal names next to each other, so unique removes the repeat when 'A.FRM'
    // and 'A.frm' both give 'A'.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool presetExists(const fs::path& directory, std::string_view name) {
    return existingPresetFile(directory, name).has_value();
}

std::optional<SheetFormat> loadPreset(const fs::path& directory, std::string_view name,
                                      base::MessagePort& messages) {
    const auto file = existingPresetFile(directory, name);
    if (!file) {
        // The message shows the name as typed plus '.FRM', not the spelling found on disk.
        const std::string text = std::string(name) + std::string(kExtension) + kMissingSuffix;
        messages.show(base::MessageKind::Error, text, base::Buttons::Ok);
        return std::nullopt;
    }
    const auto bytes = base::readWholeFile(*file);
    if (!bytes) {
        messages.show(base::MessageKind::Error, kCannotRead, base::Buttons::Ok);
        return std::nullopt;
    }
    auto format = sheetFormatFromStoredBlock(*bytes);
    // A block whose size matches no known layout gives nothing, and the user is told the data
    // format is wrong.
    if (!format) messages.show(base::MessageKind::Error, kWrongSize, base::Buttons::Ok);
    return format;
}

SheetFormat presetRecord(const SheetFormat& format, std::string_view name) {
    SheetFormat record = format;
    setFixedText(record.FormatName, name);
    storeDialogLimits(record);
    return record;
}

bool savePreset(const fs::path& directory, std::string_view name, const SheetFormat& format,
                base::MessagePort& messages) {
    // An empty name returns false without a message, while a name holding a separator or NUL gets
    // the save error.
    if (name.empty()) return false;
    if (!isPlainName(name)) {
        messages.show(base::MessageKind::Error, kCannotSave, base::Buttons::Ok);
        return false;
    }
    const auto existing = existingPresetFile(directory, name);
    if (existing && messages.show(base::MessageKind::Warning, kAskOverwrite,
                                  base::Buttons::YesNo) != base::Answer::Yes) {
        return false;
    }
    // An existing file is overwritten under its own spelling, so a preset stored as 'X.frm' is not
    // duplicated as 'X.FRM'.
    return writePreset(existing.value_or(directory / fileNameOf(name)),
                       presetRecord(format, name), messages);
}

bool removePreset(const fs::path& directory, std::string_view name, base::MessagePort& messages) {
    const auto file = existingPresetFile(directory, name);
    if (!file) return false;
    if (messages.show(base::MessageKind::Warning, kAskRemove, base::Buttons::YesNo) !=
        base::Answer::Yes) {
        return false;
    }
    std::error_code ec;
    // With an error code, fs::remove returns false instead of throwing when the file cannot be
    // deleted.
    return fs::remove(*file, ec);
}

SheetFormat acceptFormatDialog(const fs::path& directory, const SheetFormat& format,
                               base::MessagePort& messages) {
    const SheetFormat record = presetRecord(format, kStandardPresetName);
    const auto existing = existingPresetFile(directory, kStandardPresetName);
    // The write result is ignored because a failed write has already been reported, and the caller
    // still gets the record.
    writePreset(existing.value_or(directory / fileNameOf(kStandardPresetName)), record, messages);
    return record;
}

}  // namespace labrix::format
