#include "cli/label_loading.h"

#include <cstdlib>

#include "base/byte_io.h"
#include "base/clock.h"
#include "base/file_io.h"
#include "cli/command.h"
#include "cli/stream_messages.h"
#include "document/label_file.h"

namespace labrix::cli {
namespace {

constexpr std::size_t kVersionOffset = 8;  // after the magic and pixelsPerInch

}  // namespace

std::filesystem::path globalDirectoryFromEnvironment() {
    const char* directory = std::getenv("LABRIX_GLOBAL_DIR");
    return directory != nullptr ? std::filesystem::path(directory) : std::filesystem::path();
}

LoadedLabel loadLabelFile(const std::filesystem::path& path) {
    const auto bytes = base::readWholeFile(path);
    if (!bytes) throw CommandFailure(base::readFailure(path));

    StreamMessages messages;
    const base::SystemClock clock;
    const document::LabelLoadContext context{messages, clock, nullptr, globalDirectoryFromEnvironment(), {}};
    LoadedLabel label;
    if (!document::loadLabelBytes(label.document, *bytes, context)) {
        throw CommandFailure("cannot load " + path.string());
    }
    label.document.fileName = path.string();
    base::ByteReader header(*bytes);
    header.skip(kVersionOffset);
    label.fileVersion = header.readI32();
    return label;
}

}  // namespace labrix::cli
