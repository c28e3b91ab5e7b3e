#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "document/edit_history.h"
#include "document/editing_ports.h"
#include "document/label_document.h"
#include "support/scripted_messages.h"

namespace labrix::testing {

// Shows no window: records which dialogs were opened, lets a test change the settings the
// dialog was given, and answers with `accept`.
class FakeDialogs final : public document::ObjectSettingsDialogs {
public:
    bool accept = true;
    std::string shown;  // one kind letter per dialog; 'F' for the label format dialog
    std::function<void(document::TextObject&)> changeText = [](document::TextObject&) {};
    std::function<void(document::BarcodeObject&)> changeBarcode = [](document::BarcodeObject&) {};
    std::function<void(document::GraphicObject&)> changeGraphic = [](document::GraphicObject&) {};
    std::function<void(document::OBJEKTZEICHEN&)> changeShape = [](document::OBJEKTZEICHEN&) {};

    std::int32_t objectIndex = 0;  // the place the last text or barcode dialog was given

    bool editText(document::TextObject& settings, std::int32_t index) override {
        objectIndex = index;
        return show('T', changeText, settings);
    }
    bool editBarcode(document::BarcodeObject& settings, std::int32_t index) override {
        objectIndex = index;
        return show('B', changeBarcode, settings);
    }
    bool editGraphic(document::GraphicObject& settings) override {
        return show('G', changeGraphic, settings);
    }
    bool editShape(document::OBJEKTZEICHEN& settings) override {
        return show('O', changeShape, settings);
    }
    bool editLabelFormat() override {
        shown += 'F';
        return accept;
    }

private:
    template <class Settings>
    bool show(char kind, const std::function<void(Settings&)>& change, Settings& settings) {
        shown += kind;
        change(settings);
        return accept;
    }
};

// Keeps every change the edit history reports.
class RecordingListener final : public document::ChangeListener {
public:
    std::vector<document::DocumentChange> changes;
    void documentChanged(const document::LabelDocument&,
                         const document::DocumentChange& change) override {
        changes.push_back(change);
    }
};

// Reads a field of a record packed to 4 bytes by value: the test macros take references, which
// a double at an offset of 4 modulo 8 cannot bind to.
template <class T>
T packed(T field) {
    return field;
}

template <class Record>
std::string bytesOf(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::string bytes(sizeof record, '\0');
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Every byte and string of the document's objects and drawing order, to show that
// an operation changed nothing at all.
inline std::string objectBytes(const document::LabelDocument& document) {
    std::string bytes;
    const auto add = [&](const std::string& part) {
        bytes += std::to_string(part.size()) + ':' + part;
    };
    for (const document::TextObject& text : document.texts) {
        const document::TEXTZEICHEN& s = text.strings;
        for (const std::string& part :
             {bytesOf(text.layout), s.Bezeichnung, bytesOf(s.Schrift), s.GlobalName, s.Text,
              s.Datenfeld, bytesOf(s.Verknuepfungen), bytesOf(s.Ausrichten), bytesOf(s.RahmenNr),
              bytesOf(s.RahmenArt), bytesOf(s.RahmenAbstandX), bytesOf(s.RahmenAbstandY),
              s.FormatString}) {
            add(part);
        }
    }
    for (const document::BarcodeObject& barcode : document.barcodes) {
        const document::BARZEICHEN& s = barcode.strings;
        for (const std::string& part :
             {bytesOf(barcode.layout), s.Bezeichnung, s.GlobalName, bytesOf(s.Schrift), s.Name,
              s.BarcodeDaten, s.Datenfeld, bytesOf(s.Verknuepfungen), bytesOf(s.Reserve216),
              bytesOf(s.Ausrichten), bytesOf(s.RahmenNr), bytesOf(s.RahmenArt),
              bytesOf(s.Reserve232)}) {
            add(part);
        }
    }
    for (const document::GraphicObject& graphic : document.graphics) {
        const document::GRAFIKZEICHEN& s = graphic.strings;
        for (const std::string& part :
             {bytesOf(graphic.layout), s.Reserve0, s.Dateiname, bytesOf(s.Ausrichten),
              bytesOf(s.RahmenNr), bytesOf(s.RahmenArt), bytesOf(s.Reserve20),
              graphic.picture.bytes}) {
            add(part);
        }
    }
    for (const document::OBJEKTZEICHEN& shape : document.shapes) add(bytesOf(shape));
    for (const document::FORMATZEICHEN& frame : document.frames) add(bytesOf(frame));
    add("order");
    for (const document::ObjectRef& ref : document.order) add(bytesOf(ref));
    return bytes;
}

inline document::ObjectRef ref(document::ObjectKind kind, std::int32_t index) {
    return document::ObjectRef{.kind = kind, .index = index};
}

// A document and its edit history with scripted dialogs, messages and a listener around it.
class DocumentEditing : public ::testing::Test {
protected:
    document::LabelDocument doc;
    ScriptedMessages messages;
    FakeDialogs dialogs;
    RecordingListener listener;
    document::EditHistory history{doc};
    document::EditingPorts ports{messages, dialogs};

    DocumentEditing() { history.addListener(listener); }

    document::ObjectId idOf(document::ObjectKind kind, std::int32_t index) const {
        return doc.idOf(ref(kind, index));
    }
    // The table index of the object with the id; 0 when there is none.
    std::int32_t indexOf(document::ObjectId id) const {
        const std::optional<document::ObjectRef> found = doc.refOf(id);
        return found ? found->index : 0;
    }

    // Puts an object in its table and at the end of the drawing order, as a loaded label has it.
    document::ObjectRef load(document::ObjectKind kind, document::LoadedRecords records) {
        const document::ObjectRef loaded =
            ref(kind, doc.appendLoadedObject(kind, std::move(records)));
        doc.order.push_back(loaded);
        return loaded;
    }
};

}  // namespace labrix::testing
