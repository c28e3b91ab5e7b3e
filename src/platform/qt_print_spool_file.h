#pragma once

#include <filesystem>
#include <string_view>

#include "base/unnamed_file.h"

namespace labrix::platform {

// A new file that a printer document is written into, without a name of its own: a finished
// document gets its name from placeNewFile or is handed to the printing system by path(), and
// an aborted one, or one of a process that was killed, leaves nothing behind. Writing it does
// not wait for the disk: syncFileSystem does, once for many files.
class SpoolFile {
public:
    // Creates the file in directory. Throws print::PrinterError when it cannot.
    SpoolFile(const std::filesystem::path& directory, std::string_view prefix);

    int descriptor() const { return file_.descriptor(); }
    // Where this process reads the file while the object lives.
    const std::filesystem::path& path() const { return file_.path(); }

    // Appends bytes; throws print::PrinterError when the disk refuses them.
    void write(std::string_view bytes);
    // Ends the writing: the file becomes readable like any document the user saves. Throws
    // print::PrinterError on failure.
    void complete();
    // Flushes every file of the file system this one is on to disk, this one among them, so a
    // name given afterwards never shows a partial file even after a power cut. Throws
    // print::PrinterError on failure.
    void syncFileSystem();
    // Gives the completed file the name target; false when something has that name.
    // Throws print::PrinterError.
    bool linkAs(const std::filesystem::path& target);

private:
    static base::UnnamedFile create(const std::filesystem::path& directory,
                                    std::string_view prefix);
    std::filesystem::path directory_;  // what messages name: the file itself has no name
    base::UnnamedFile file_;
};

// Names a completed file, synced to disk, in directory "<stem>_<number>.pdf" with the lowest number
// from firstNumber on that no file has yet, so no earlier file is ever replaced; returns the new
// path and the number used. Throws print::PrinterError.
struct PlacedFile {
    std::filesystem::path path;
    unsigned number = 0;
};
PlacedFile placeNewFile(SpoolFile& file, const std::filesystem::path& directory,
                        std::string_view stem, unsigned firstNumber);

}  // namespace labrix::platform
