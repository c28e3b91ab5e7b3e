/*
 * Writes PDF bytes through a sink with a 64 KiB buffer, while offset_ counts every byte ever put
 * so each object's starting position is known for the cross-reference table. Object numbers start
 * at 1 from reserve. offsets_ holds 0 until an object is written, and the header already fills
 * offset 0, so no object starts there. begin uses that 0 to refuse an object written twice, and
 * finish uses it to refuse one never written.
 */
#include "pdf/pdf_file.h"

#include <cstdio>
#include <stdexcept>

namespace labrix::pdf {

namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
}

PdfFile::PdfFile(Sink sink) : sink_(std::move(sink)) {
    // The comment's high bytes tell transfer programs that the file is binary.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::reserve() {
    offsets_.push_back(0);
    // The number is the list size after the push, so the first object is 1; number 0 stays the
    // free entry of the table.
    return static_cast<int>(offsets_.size());
}

void PdfFile::begin(int number) {
    if (number < 1 || static_cast<std::size_t>(number) > offsets_.size() ||
        offsets_[static_cast<std::size_t>(number) - 1] != 0)
        throw std::logic_error("PDF object written twice or never reserved");
    // The offset is recorded before "n 0 obj" is put, because the table must point at the object
    // header.
    offsets_[static_cast<std::size_t>(number) - 1] = offset_;
    put(std::to_string(number));
    put(" 0 obj\n");
}

void PdfFile::writeObject(int number, std::string_view body) {
    begin(number);
    put(body);
    put("\nendobj\n");
}

void PdfFile::writeStream(int number, std::string_view dictionary, std::string_view data) {
    begin(number);
    put("<<");
    put(dictionary);
    put(" /Length ");
    put(std::to_string(data.size()));
    put(">>\nstream\n");
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfFile::finish(int root, int info) {
    const std::uint64_t table = offset_;
    // The count includes the free object 0. Each entry, including the one the format string builds
    // below, is exactly 20 bytes, as the table requires.
    put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    char entry[32];
    for (const std::uint64_t at : offsets_) {
        if (at == 0) throw std::logic_error("PDF object reserved but never written");
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(at));
        put(entry);
    }
    put("trailer\n<</Size " + std::to_string(offsets_.size() + 1) + " /Root " +
        std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R>>\nstartxref\n" +
        std::to_string(table) + "\n%%EOF\n");
    flush();
}

void PdfFile::put(std::string_view bytes) {
    pending_ += bytes;
    offset_ += bytes.size();
    // offset_ keeps counting after a flush, because offsets are positions in the whole file and
    // not in the buffer.
    if (pending_.size() >= kFlushSize) flush();
}

void PdfFile::flush() {
    if (pending_.empty()) return;
    sink_(pending_);
    pending_.clear();
}

}  // namespace labrix::pdf
