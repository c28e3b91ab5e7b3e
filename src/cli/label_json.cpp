/*
 * Turns a loaded label document, or a lone sheet format, into JSON through JsonWriter. visitFields
 * walks a record and calls JsonFields once per field with its name and value. The overload picked
 * by the field's type decides how that field is written, so a new field type needs a matching
 * overload here. A label is written as version, resolution and scroll, then sheet format, database
 * link, label group, object order and the object tables keyed by kind letter. Document strings are
 * code page 1252 and are converted to UTF-8 before writing.
 */
#include "cli/label_json.h"

#include <span>
#include <string_view>

#include "base/cp1252.h"
#include "cli/json_writer.h"
#include "document/record_fields.h"
#include "format/fixed_text.h"

namespace labrix::cli {
namespace {

using document::Picture;
using document::visitFields;

// Writes each visited record field as a member of the open JSON object. Document strings are
// code page 1252 and leave as UTF-8.
class JsonFields {
public:
    explicit JsonFields(JsonWriter& json) : json_(json) {}

    void operator()(std::string_view name, std::int32_t value) {
        json_.key(name);
        json_.writeInteger(value);
    }
    // 1-byte flags and reserves are numbers.
    void operator()(std::string_view name, std::uint8_t value) {
        json_.key(name);
        json_.writeInteger(value);
    }
    void operator()(std::string_view name, double value) {
        json_.key(name);
        json_.writeNumber(value);
    }
    // A kind letter; an empty slot (0) is the empty string.
    void operator()(std::string_view name, char letter) {
        (*this)(name, letter == 0 ? std::string() : std::string(1, letter));
    }
    // Converted first, since JsonWriter expects UTF-8.
    void operator()(std::string_view name, const std::string& cp1252) {
        json_.key(name);
        json_.writeString(base::cp1252ToUtf8(cp1252));
    }
    // A fixed char array is reduced to its text by fixedText and then goes through the cp1252
    // string overload.
    template <std::size_t N>
    void operator()(std::string_view name, const char (&field)[N]) {
        (*this)(name, std::string(format::fixedText(field)));
    }
    // A byte array goes on one line as numbers, as [1, 2, 3, 4].
    template <std::size_t N>
    void operator()(std::string_view name, const std::uint8_t (&bytes)[N]) {
        json_.key(name);
        json_.beginArray(JsonWriter::Layout::Inline);
        for (const std::uint8_t byte : bytes) json_.writeInteger(byte);
        json_.endArray();
    }
    // A font record becomes a nested object of its own fields.
    void operator()(std::string_view name, const document::SCHRIFTDATEN& font) {
        json_.key(name);
        writeObject(font);
    }
    // Each link becomes its own object inside a block array.
    void operator()(std::string_view name, std::span<const document::VERKNUEPFUNG> links) {
        json_.key(name);
        json_.beginArray();
        for (const document::VERKNUEPFUNG& link : links) writeObject(link);
        json_.endArray();
    }

    // Merges several records into one flat object, each record's fields in argument order, so a
    // text object's layout and strings share one JSON object.
    template <typename... Records>
    void writeObject(const Records&... records) {
        json_.beginObject();
        (visitFields(records, *this), ...);
        json_.endObject();
    }

private:
    JsonWriter& json_;
};

// An enum value the switch does not name also falls out of it and is written as "none".
std::string_view pictureFormatName(Picture::Format format) {
    switch (format) {
    case Picture::Format::Bmp: return "bmp";
    case Picture::Format::Emf: return "emf";
    case Picture::Format::Wmf: return "wmf";
    case Picture::Format::None: break;
    }
    return "none";
}

// Only the picture's format, size and byte count are written, not the bytes themselves.
void writePicture(JsonWriter& json, const Picture& picture) {
    json.key("picture");
    json.beginObject();
    json.key("format");
    json.writeString(pictureFormatName(picture.format));
    json.key("width");
    json.writeInteger(picture.width);
    json.key("height");
    json.writeInteger(picture.height);
    json.key("bytes");
    json.writeInteger(static_cast<std::int64_t>(picture.bytes.size()));
    json.endObject();
}

// The link's strings go through cp1252ToUtf8, while its numbers and flag are written directly; the
// keys keep the member names as they stand.
void writeDatabaseLink(JsonWriter& json, const datasource::DatabaseLink& link) {
    const auto text = [&json](std::string_view name, const std::string& cp1252) {
        json.key(name);
        json.writeString(base::cp1252ToUtf8(cp1252));
    };
    json.key("databaseLink");
    json.beginObject();
    text("databaseName", link.databaseName);
    text("tableOrSql", link.tableOrSql);
    json.key("sourceKind");
    json.writeInteger(link.sourceKind);
    json.key("Druckart");
    json.writeInteger(link.Druckart);
    text("MengeDefinieren", link.MengeDefinieren);
    json.key("DatenAutomatisch");
    json.writeBool(link.DatenAutomatisch);
    text("AbSatzDrucken", link.AbSatzDrucken);
    text("AnzahlSaetze", link.AnzahlSaetze);
    json.endObject();
}

// Each entry is written in stored order as a UTF-8 string.
void writeLabelGroup(JsonWriter& json, const std::vector<std::string>& labelGroup) {
    json.key("labelGroup");
    json.beginArray();
    for (const std::string& entry : labelGroup) json.writeString(base::cp1252ToUtf8(entry));
    json.endArray();
}

void writeOrder(JsonWriter& json, const std::vector<document::ObjectRef>& order) {
    json.key("order");
    json.beginArray();
    for (const document::ObjectRef& ref : order) {
        // Each reference becomes its kind letter followed by its index, as "T1" or "B2", the same
        // form that export's --selection reads.
        json.writeString(document::kindLetter(ref.kind) + std::to_string(ref.index));
    }
    json.endArray();
}

// Writes one kind's table as an array; each object is one flat JSON object of its records.
template <typename Object, typename WriteOne>
void writeKind(JsonWriter& json, std::string_view letter, const std::vector<Object>& objects,
               WriteOne writeOne) {
    // The kind letter is the key of that kind's array.
    json.key(letter);
    json.beginArray();
    for (const Object& object : objects) writeOne(object);
    json.endArray();
}

void writeObjects(JsonWriter& json, const document::LabelDocument& document) {
    JsonFields fields(json);
    json.key("objects");
    json.beginObject();
    writeKind(json, "T", document.texts, [&](const document::TextObject& text) {
        fields.writeObject(text.layout, text.strings);
    });
    writeKind(json, "B", document.barcodes, [&](const document::BarcodeObject& barcode) {
        fields.writeObject(barcode.layout, barcode.strings);
    });
    // The picture is a member no record holds, so the object is opened here, its layout and
    // strings visited, and the picture added before closing.
    writeKind(json, "G", document.graphics, [&](const document::GraphicObject& graphic) {
        json.beginObject();
        visitFields(graphic.layout, fields);
        visitFields(graphic.strings, fields);
        writePicture(json, graphic.picture);
        json.endObject();
    });
    // Shapes and frames are single records, each written as one object.
    writeKind(json, "O", document.shapes,
              [&](const document::OBJEKTZEICHEN& shape) { fields.writeObject(shape); });
    writeKind(json, "F", document.frames,
              [&](const document::FORMATZEICHEN& frame) { fields.writeObject(frame); });
    json.endObject();
}

}  // namespace

// Members come out in this fixed order; the version is the loaded file's, passed in separately
// from the document.
std::string labelToJson(const document::LabelDocument& document, std::int32_t fileVersion) {
    JsonWriter json;
    json.beginObject();
    json.key("version");
    json.writeInteger(fileVersion);
    json.key("pixelsPerInch");
    json.writeInteger(document.pixelsPerInch);
    json.key("scrollX");
    json.writeInteger(document.scrollX);
    json.key("scrollY");
    json.writeInteger(document.scrollY);
    json.key("sheetFormat");
    // A temporary JsonFields is enough, since it holds only the writer reference.
    JsonFields(json).writeObject(document.sheetFormat);
    writeDatabaseLink(json, document.databaseLink);
    writeLabelGroup(json, document.labelGroup);
    writeOrder(json, document.order);
    writeObjects(json, document);
    json.endObject();
    return json.text();
}

// A one-member object, so a preset dump carries the same "sheetFormat" key as a label dump.
std::string sheetFormatToJson(const format::SheetFormat& sheetFormat) {
    JsonWriter json;
    json.beginObject();
    json.key("sheetFormat");
    JsonFields(json).writeObject(sheetFormat);
    json.endObject();
    return json.text();
}

}  // namespace labrix::cli
