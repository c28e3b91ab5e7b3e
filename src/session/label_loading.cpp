/*
 * Reads a label file whole and parses it into a document, using a context built from the settings,
 * the message port and the clock. It then sets the file name and separator on the document and
 * reads the file version from the raw bytes. A failure to read or parse throws LabelLoadError.
 */
#include "session/label_loading.h"

#include "base/byte_io.h"
#include "base/file_io.h"
#include "document/label_file.h"

namespace labrix::session {

namespace {

// The version is a 32-bit integer that starts at byte 8 of the file.
constexpr std::size_t kVersionOffset = 8;  // after the magic and pixelsPerInch

}  // namespace

LoadedLabel loadLabelFile(const std::filesystem::path& path, const SessionSettings& settings,
                          base::MessagePort& messages, const base::Clock& clock) {
    const auto bytes = base::readWholeFile(path);
    if (!bytes) throw LabelLoadError(base::readFailure(path));
    const document::LabelLoadContext context{
        messages, clock, nullptr, settings.globalDirectory, {}};
    LoadedLabel label;
    if (!document::loadLabelBytes(label.document, *bytes, context))
        throw LabelLoadError("cannot load " + path.string());
    label.document.fileName = path.string();
    label.document.separatorChar = settings.separatorChar;
    base::ByteReader header(*bytes);
    header.skip(kVersionOffset);
    label.fileVersion = header.readI32();
    return label;
}

}  // namespace labrix::session
