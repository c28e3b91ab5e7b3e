#pragma once

#include <filesystem>
#include <string_view>

namespace labrix::platform {

// A new, hidden file that a printer document is written into. Its own name is always removed
// again: a finished document lives on under a second name (see placeNewFile) or is handed to
// the printing system, and an aborted one leaves nothing behind.
class SpoolFile {
public:
    // Creates the file in directory. Throws print::PrinterError when it cannot.
    SpoolFile(const std::filesystem::path& directory, std::string_view prefix);
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    int descriptor() const { return descriptor_; }
    const std::filesystem::path& path() const { return path_; }

    // Appends bytes; throws print::PrinterError when the disk refuses them.
    void write(std::string_view bytes);
    // Flushes the content to disk and closes the file; throws print::PrinterError on failure.
    void complete();

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

// Links a completed file into directory under "<stem>_<number>.pdf" with the lowest number from
// firstNumber on that no file has yet, so no earlier file is ever replaced; returns the new path
// and the number used. Throws print::PrinterError.
struct PlacedFile {
    std::filesystem::path path;
    unsigned number = 0;
};
PlacedFile placeNewFile(const std::filesystem::path& file, const std::filesystem::path& directory,
                        std::string_view stem, unsigned firstNumber);

}  // namespace labrix::platform
