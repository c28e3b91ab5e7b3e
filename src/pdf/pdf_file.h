#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::pdf {

// A PDF file written object by object as it is made: objects are numbered when reserved and
// may be written in any order; finish adds the cross-reference table and the trailer. Only the
// bytes not yet handed to the sink are held.
class PdfFile {
public:
    // Receives the bytes in order; throws to abort the file.
    using Sink = std::function<void(std::string_view bytes)>;

    explicit PdfFile(Sink sink);

    // A new object number, to refer to before the object is written.
    int reserve();
    // Writes "<number> 0 obj <body> endobj".
    void writeObject(int number, std::string_view body);
    // Writes a stream object whose data is already encoded; dictionary holds the entries
    // besides /Length (e.g. "/Filter /FlateDecode").
    void writeStream(int number, std::string_view dictionary, std::string_view data);
    // Writes the cross-reference table and the trailer naming root and info, and hands every
    // byte to the sink. Throws std::logic_error when a reserved object was never written.
    void finish(int root, int info);

private:
    void begin(int number);
    void put(std::string_view bytes);
    void flush();

    Sink sink_;
    std::string pending_;
    std::uint64_t offset_ = 0;
    std::vector<std::uint64_t> offsets_;  // by object number - 1; 0 while unwritten
};

}  // namespace labrix::pdf
