/*
 * Writes and reads record D. Its header fields hold the lengths of the six payload strings
 * together with sourceKind, Druckart and the DatenAutomatisch flag, and the strings follow in the
 * order of their length fields. The label group travels as one text of CR LF ended lines, split
 * back into entries on reading.
 */
#include "document/object_record_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace labrix::document {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// One entry a line, each line ended by CR LF.
std::string labelGroupText(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry;
        text += kLineBreak;
    }
    return text;
}

// Lines end at CR LF, CR or LF; a break after the last line does not start another one.
std::vector<std::string> labelGroupEntries(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        // "a=1\r\nb=2\n" gives "a=1" and "b=2"; "a\r\rb" gives "a", "" and "b"; an empty text
        // gives no entries.
        const std::size_t end = text.find_first_of("\r\n");
        entries.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // The size test comes before looking at end + 1, so a CR as the last character is taken as
        // a single break.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return entries;
}

}  // namespace

void writeDatabaseRecord(const LabelDocument& document, base::ByteWriter& out) {
    const datasource::DatabaseLink& link = document.databaseLink;
    const std::string group = labelGroupText(document.labelGroup);
    // h0 to h8 are filled as the reader takes them; h9 is always 0.
    writeRecordHeader({'D',
                       {storedLength(link.databaseName), storedLength(link.tableOrSql), link.sourceKind,
                        storedLength(link.MengeDefinieren), link.Druckart, link.DatenAutomatisch ? 1 : 0,
                        storedLength(group), storedLength(link.AbSatzDrucken), storedLength(link.AnzahlSaetze), 0}},
                      out);
    out.put(link.databaseName);
    out.put(link.tableOrSql);
    out.put(link.MengeDefinieren);
    out.put(group);
    out.put(link.AbSatzDrucken);
    out.put(link.AnzahlSaetze);
}

void readDatabaseRecord(LabelDocument& document, const RecordHeader& header, base::ByteReader& in) {
    const auto& h = header.h;
    datasource::DatabaseLink link;
    link.databaseName = readRecordString(in, h[0]);
    link.tableOrSql = readRecordString(in, h[1]);
    // Only the low byte of h2 is kept.
    link.sourceKind = static_cast<std::uint8_t>(h[2] & 0xFF);
    link.MengeDefinieren = readRecordString(in, h[3]);
    link.Druckart = h[4];
    // Only exactly 1 counts as true; any other value reads as false.
    link.DatenAutomatisch = h[5] == 1;
    std::vector<std::string> group = labelGroupEntries(readRecordString(in, h[6]));
    link.AbSatzDrucken = readRecordString(in, h[7]);
    link.AnzahlSaetze = readRecordString(in, h[8]);
    // Everything is read into locals first, so input that ends inside the record throws before the
    // document's link or group changes.
    document.databaseLink = std::move(link);
    document.labelGroup = std::move(group);
}

}  // namespace labrix::document
