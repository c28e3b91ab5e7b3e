#include <cstdio>
#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "cli/command.h"
#include "cli/label_json.h"
#include "cli/label_loading.h"
#include "cli/stream_messages.h"
#include "format/sheet_format_io.h"

namespace labrix::cli {
namespace {

bool isPreset(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return extension == ".FRM";
}

// A preset is read from the path given, whatever directory it is in, with the preset rules:
// 936 bytes as they are, the older 656- and 776-byte layouts converted, any other size refused.
std::string presetJson(const std::filesystem::path& path) {
    const auto bytes = base::readWholeFile(path);
    if (!bytes) throw CommandFailure(base::readFailure(path));
    const auto sheetFormat = format::sheetFormatFromStoredBlock(*bytes);
    if (!sheetFormat) {
        StreamMessages().show(base::MessageKind::Error, "Falsches Datenformat!", base::Buttons::Ok);
        throw CommandFailure("cannot load " + path.string());
    }
    return sheetFormatToJson(*sheetFormat);
}

std::string labelJson(const std::filesystem::path& path) {
    const session::LoadedLabel label = loadLabelFile(path);
    return labelToJson(label.document, label.fileVersion);
}

}  // namespace

int runDump(Arguments arguments) {
    requireArgumentCount(arguments, 1);
    const std::filesystem::path path = arguments[0];
    const std::string json = isPreset(path) ? presetJson(path) : labelJson(path);
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0) {
        throw CommandFailure("cannot write the output");
    }
    return 0;
}

}  // namespace labrix::cli
