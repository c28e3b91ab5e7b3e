/*
 * Writes a printer document into a file without a name and gives it a name later. Failures of the
 * system calls become print::PrinterError, with the directory and the errno text in the message.
 * write loops until every byte is written, complete changes the file's mode, and syncFileSystem
 * flushes the whole file system. placeNewFile tries numbered names one after another until linkAs
 * finds one that is free.
 */
#include "platform/qt_print_spool_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "print/printer_port.h"

namespace labrix::platform {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    // errno is read when fail runs, so it must be called right after the call that failed, before
    // anything else can change errno.
    throw print::PrinterError(what + " " + path.string() + ": " + std::strerror(errno));
}

std::string numberedName(std::string_view stem, unsigned number) {
    char digits[16];
    // For example number 42 gives "_000042.pdf". Sixteen bytes hold the longest result of a 32-bit
    // unsigned: ten digits, the underscore, ".pdf" and the terminator.
    std::snprintf(digits, sizeof digits, "_%06u.pdf", number);
    return std::string(stem) + digits;
}

}  // namespace

base::UnnamedFile SpoolFile::create(const std::filesystem::path& directory,
                                    std::string_view prefix) {
    try {
        return base::UnnamedFile(directory, prefix);
    } catch (const std::system_error& error) {
        throw print::PrinterError(error.what());
    }
}

SpoolFile::SpoolFile(const std::filesystem::path& directory, std::string_view prefix)
    : directory_(directory), file_(create(directory, prefix)) {}

void SpoolFile::write(std::string_view bytes) {
    // A write may accept fewer bytes than it was given, so the loop continues from where the last
    // write stopped.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor(), bytes.data(), bytes.size());
        // A write interrupted by a signal is simply retried.
        if (written < 0 && errno == EINTR) continue;
        // A write that accepts zero bytes sets no errno, so it is reported as a full disk to give
        // the message a cause.
        if (written == 0) errno = ENOSPC;
        if (written <= 0) fail("cannot write a printer document into", directory_);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SpoolFile::complete() {
    // Mode 0644 lets the owner write the file and everyone read it.
    if (::fchmod(descriptor(), 0644) != 0) fail("cannot write a printer document into", directory_);
}

void SpoolFile::syncFileSystem() {
    if (::syncfs(descriptor()) != 0) fail("cannot write a printer document into", directory_);
}

bool SpoolFile::linkAs(const std::filesystem::path& target) {
    try {
        return file_.linkAs(target);
    } catch (const std::system_error& error) {
        throw print::PrinterError(error.what());
    }
}

PlacedFile placeNewFile(SpoolFile& file, const std::filesystem::path& directory,
                        std::string_view stem, unsigned firstNumber) {
    // The loop ends only when linkAs succeeds. An existing name returns false and moves on to the
    // next number; any other failure throws.
    for (unsigned number = firstNumber;; ++number) {
        const std::filesystem::path target = directory / numberedName(stem, number);
        // The content is on disk already (syncFileSystem()), so the new name never shows a
        // partial file; the name itself is not synced, which would cost a second flush.
        if (file.linkAs(target)) return {target, number};
    }
}

}  // namespace labrix::platform
