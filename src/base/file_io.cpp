/*
 * Reads whole files, explains read failures, and replaces files so that a target holds either its
 * old content or its complete new content. AtomicFileBatch::add writes each content into an
 * UnnamedFile beside its target. commit flushes all of them first and only then names each one as
 * its target through replaceTarget. writeFileAtomically is a batch of one.
 */
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/unnamed_file.h"

namespace labrix::base {

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The non-throwing check turns missing files, directories and special files into nullopt
    // before any stream is opened.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail but not bad, so only a real read error discards the
    // bytes.
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

// write may take fewer bytes than asked or be interrupted, hence the loop. A write of zero sets
// ENOSPC so that callers reading errno get a reason.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string readFailure(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The first matching reason wins: a status error such as a missing file, then a directory,
    // then any other non-regular file, then no read permission. A readable regular file gets no
    // reason.
    if (!error && std::filesystem::is_directory(status))
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!error && !std::filesystem::is_regular_file(status))
        error = std::make_error_code(std::errc::invalid_argument);
    else if (!error && ::access(path.c_str(), R_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    std::string message = "cannot read " + path.string();
    if (error) message += ": " + error.message();
    return message;
}

namespace {

std::filesystem::path directoryOf(const std::filesystem::path& path) {
    // A bare name such as "a.lbx" has no parent, so its file goes in the current directory.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

// Gives the complete file the target's name in one step, replacing whatever had it.
std::error_code replaceTarget(UnnamedFile& file, const std::filesystem::path& target) {
    const std::filesystem::path directory = directoryOf(target);
    const std::string name = target.filename().string();
    try {
        // A new name needs no rename.
        if (file.linkAs(target)) return {};
        // The content gets a hidden name beside the target only for the moment of the rename,
        // which replaces the target in one step.
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            // For target /d/x.lbx in process 42 the first try is /d/.x.lbx.42.0; a name that is
            // already taken moves on to the next attempt.
            const std::filesystem::path hidden =
                directory /
                ("." + name + "." + std::to_string(::getpid()) + "." + std::to_string(attempt));
            if (!file.linkAs(hidden)) continue;
            if (std::rename(hidden.c_str(), target.c_str()) == 0) return {};
            const std::error_code error = lastError();
            ::unlink(hidden.c_str());
            return error;
        }
    } catch (const std::system_error& error) {
        return error.code();
    }
    return std::make_error_code(std::errc::file_exists);
}

// Flushes the files to disk: one file by itself, several by one flush of each file system
// they are on.
std::error_code flushToDisk(const std::vector<int>& descriptors) {
    if (descriptors.size() == 1)
        return ::fsync(descriptors.front()) == 0 ? std::error_code() : lastError();
    std::vector<dev_t> flushed;
    for (const int descriptor : descriptors) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) return lastError();
        // Files on the same device share one syncfs call: three files on two file systems make two
        // calls.
        if (std::find(flushed.begin(), flushed.end(), status.st_dev) != flushed.end()) continue;
        if (::syncfs(descriptor) != 0) return lastError();
        flushed.push_back(status.st_dev);
    }
    return {};
}

}  // namespace

AtomicFileBatch::AtomicFileBatch() = default;
AtomicFileBatch::~AtomicFileBatch() = default;

std::error_code AtomicFileBatch::add(const std::filesystem::path& target, std::string_view bytes) {
    try {
        auto file = std::make_unique<UnnamedFile>(directoryOf(target), target.filename().string());
        // The file is created with mode 0600; fchmod gives it the usual 0644.
        if (!writeAll(file->descriptor(), bytes) || ::fchmod(file->descriptor(), 0644) != 0)
            return lastError();
        waiting_.push_back({std::move(file), target});
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

std::vector<AtomicFileBatch::Failure> AtomicFileBatch::commit() {
    // Files not renamed now are discarded, also after a failure.
    const std::vector<WaitingFile> files = std::move(waiting_);
    // Clearing after the move leaves the batch empty and ready for new adds, whatever state the
    // move left behind.
    waiting_.clear();
    std::vector<int> descriptors;
    for (const WaitingFile& waiting : files) descriptors.push_back(waiting.file->descriptor());
    std::vector<Failure> failures;
    // A failed flush fails every target and renames none, so no target is replaced by content not
    // known to be on disk.
    if (const std::error_code error = flushToDisk(descriptors)) {
        for (const WaitingFile& waiting : files) failures.push_back({waiting.target, error});
        return failures;
    }
    // One failing target does not stop the others, so a commit can replace some targets and not
    // others.
    for (const WaitingFile& waiting : files)
        if (const std::error_code error = replaceTarget(*waiting.file, waiting.target))
            failures.push_back({waiting.target, error});
    return failures;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* why) {
    AtomicFileBatch one;
    std::error_code error = one.add(path, bytes);
    if (!error) {
        const std::vector<AtomicFileBatch::Failure> failures = one.commit();
        if (failures.empty()) return true;
        error = failures.front().error;
    }
    // The target stays as it was.
    if (why != nullptr) *why = error;
    return false;
}

}  // namespace labrix::base
