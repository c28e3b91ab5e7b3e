#include "platform/qt_print_spool_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "print/printer_port.h"

namespace labrix::platform {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw print::PrinterError(what + " " + path.string() + ": " + std::strerror(errno));
}

std::string numberedName(std::string_view stem, unsigned number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "_%06u.pdf", number);
    return std::string(stem) + digits;
}

}  // namespace

SpoolFile::SpoolFile(const std::filesystem::path& directory, std::string_view prefix) {
    std::string pattern = (directory / ("." + std::string(prefix) + ".XXXXXX")).string();
    descriptor_ = ::mkstemp(pattern.data());
    if (descriptor_ < 0) fail("cannot create a file in", directory);
    path_ = pattern;
}

SpoolFile::~SpoolFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    ::unlink(path_.c_str());
}

void SpoolFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail("cannot write", path_);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SpoolFile::complete() {
    // Readable by the spooler and the user like any document the user saves.
    const bool synced = ::fchmod(descriptor_, 0644) == 0 && ::fsync(descriptor_) == 0;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!synced || !closed) fail("cannot write", path_);
}

PlacedFile placeNewFile(const std::filesystem::path& file, const std::filesystem::path& directory,
                        std::string_view stem, unsigned firstNumber) {
    for (unsigned number = firstNumber;; ++number) {
        const std::filesystem::path target = directory / numberedName(stem, number);
        // The content is on disk already (complete()), so the new name never shows a partial
        // file; the name itself is not synced, which would cost a second flush per sheet.
        if (::link(file.c_str(), target.c_str()) == 0) return {target, number};
        if (errno != EEXIST) fail("cannot create", target);
    }
}

}  // namespace labrix::platform
