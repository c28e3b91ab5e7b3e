/*
 * Applies a client's changes to one numbered object of a label window's label. Each public
 * function first checks the number through objectRef, then does whatever can fail (reading the
 * picture, checking barcode content) before touching the label, and only then runs a single
 * history edit through editObject, which also refreshes what copies from the object. Record reads
 * and writes go through the field tables of object_records; setObjectRecord hands its changed copy
 * to applySettings instead. Messages that rules raise while checking or sizing go to NotedMessages
 * rather than to the user.
 */
#include "automation/object_changes.h"

#include <string>
#include <variant>

#include "automation/automation_failure.h"
#include "automation/object_records.h"
#include "document/edits.h"
#include "document/object_content.h"
#include "editing/object_sizers.h"
#include "editing/picture_insertion.h"
#include "evaluation/object_content.h"
#include "objects/client_barcode_content.h"
#include "platform/picture_file_reader.h"
#include "render/object_rect.h"
#include "ui/label_window.h"
#include "ui/texts.h"

namespace labrix::automation {

namespace {

using document::LabelDocument;
using document::ObjectKind;
using document::ObjectRef;

// Number of objects of the kind on the label; a value outside the enumeration falls through to 0,
// so objectRef then rejects every number.
std::int32_t countOf(const LabelDocument& label, ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Text: return static_cast<std::int32_t>(label.texts.size());
        case ObjectKind::Barcode: return static_cast<std::int32_t>(label.barcodes.size());
        case ObjectKind::Graphic: return static_cast<std::int32_t>(label.graphics.size());
        case ObjectKind::Shape: return static_cast<std::int32_t>(label.shapes.size());
        case ObjectKind::Frame: return static_cast<std::int32_t>(label.frames.size());
    }
    return 0;
}

// Collects what a rule would have shown, so that the client's error names it.
class NotedMessages final : public base::MessagePort {
public:
    // Answers Ok to every message and keeps only the latest text, converted from CP1252 to UTF-8,
    // so an earlier message is overwritten by a later one.
    base::Answer show(base::MessageKind, std::string_view text, base::Buttons) override {
        last_ = base::cp1252ToUtf8(text);
        return base::Answer::Ok;
    }
    const std::string& last() const { return last_; }

private:
    std::string last_;
};

// Runs edit as one undoable edit of the window's label, with what copies from the object
// brought up to date in the same edit.
void editObject(ui::LabelWindow& window, ObjectRef ref,
                const std::function<void(LabelDocument&)>& edit) {
    // The dependents port may be null, and then only edit runs. The refresh sits inside the same
    // run, so the content change and its copies form one step of the history.
    document::DependentContents* dependents = window.editingPorts().dependents;
    window.history().run(document::kContentCaption, [&](LabelDocument& label) {
        edit(label);
        if (dependents != nullptr) dependents->refresh(label, ref);
    });
}

}  // namespace

// Numbers are 1-based. With 3 texts, 1 to 3 pass; 0 or 4 throw with a message naming the kind
// letter, the number and the count, 3.
ObjectRef objectRef(ui::LabelWindow& window, ObjectKind kind, std::int32_t number) {
    const std::int32_t count = countOf(window.document(), kind);
    if (number < 1 || number > count)
        throw AutomationFailure(std::string("no object ") + document::kindLetter(kind) +
                                std::to_string(number) + ": the label has " +
                                std::to_string(count) + " of this kind");
    return ObjectRef{kind, {}, number};
}

// The stored lines and the box are taken from the label before the edit. With fitInBox, the sizer
// therefore fits the new content into the box the old content had.
void changeText(ui::LabelWindow& window, std::int32_t number, const QString& text, bool fitInBox) {
    const ObjectRef ref = objectRef(window, ObjectKind::Text, number);
    const std::string content = ui::storedLines(text);
    const render::Rect box = render::objectRect(window.document(), ref, window.pixelsPerInch());
    NotedMessages messages;
    editObject(window, ref, [&](LabelDocument& label) {
        document::setObjectContent(label, ref, content);
        // TextLaenge is the byte length of the stored content, not its character count in the
        // client's string.
        label.text(number).layout.TextLaenge = static_cast<std::int32_t>(content.size());
        if (fitInBox)
            editing::runSizer(label, ref, box,
                              {window.pixelsPerInch(), window.printerCanvas(), messages});
        else
            variables::refreshTextLayout(label, number, window.evaluation());
    });
}

void changeBarcode(ui::LabelWindow& window, std::int32_t number, const QString& text,
                   bool addCheckDigit) {
    // The content is checked before any edit, so a rejected content leaves the label unchanged. An
    // empty result throws, with the last noted rule message appended when there was one.
    const ObjectRef ref = objectRef(window, ObjectKind::Barcode, number);
    LabelDocument& label = window.document();
    NotedMessages messages;
    const std::string content =
        objects::clientBarcodeContent(ui::toCp1252(text), label.barcode(number).layout.BarTyp - 1,
                                      addCheckDigit, label.separatorChar, messages);
    if (content.empty())
        throw AutomationFailure("the barcode does not take this content" +
                                (messages.last().empty() ? "" : ": " + messages.last()));
    editObject(window, ref, [&](LabelDocument& changed) {
        document::setObjectContent(changed, ref, content);
        const document::BARZEILE& layout = changed.barcode(number).layout;
        // After the content changes, the barcode is measured again from its current width and
        // height.
        variables::measureBarcodeInto(changed, number, layout.BarBreite, layout.BarHoehe,
                                      window.measurer());
    });
}

// A file that cannot be read throws with the fault's message, built from the name in CP1252 and
// turned back into UTF-8, and the label is left unchanged.
void changeGraphic(ui::LabelWindow& window, std::int32_t number, const QString& fileName,
                   bool keepSize) {
    const ObjectRef ref = objectRef(window, ObjectKind::Graphic, number);
    // Read as the user's open would read it: the name is a path, never a command.
    std::variant<platform::PictureFile, document::PictureFileFault> read =
        platform::readPictureFile(fileName);
    if (const auto* fault = std::get_if<document::PictureFileFault>(&read))
        throw AutomationFailure(
            base::cp1252ToUtf8(document::pictureFileMessage(*fault, ui::toCp1252(fileName))));
    // The picture is moved out of file inside the edit, so file is not used again afterwards.
    platform::PictureFile& file = std::get<platform::PictureFile>(read);
    const std::string name = ui::toCp1252(fileName);
    editObject(window, ref, [&](LabelDocument& label) {
        document::GraphicObject& graphic = label.graphic(number);
        editing::takePicture(graphic, std::move(file.picture), window.printerPixelsPerInch(),
                             file.stated,
                             keepSize ? editing::DrawnSize::Kept : editing::DrawnSize::Own);
        // The name is stored in CP1252, and Textlaenge holds its byte length.
        graphic.strings.Dateiname = name;
        graphic.layout.Textlaenge = static_cast<std::int32_t>(name.size());
    });
}

QVariantMap objectRecord(ui::LabelWindow& window, ObjectKind kind, std::int32_t number) {
    // Called only for its range check. Shapes and frames pass that check but then throw in the
    // default case.
    objectRef(window, kind, number);
    const LabelDocument& label = window.document();
    switch (kind) {
        case ObjectKind::Text: return textRecord(label.text(number));
        case ObjectKind::Barcode: return barcodeRecord(label.barcode(number));
        case ObjectKind::Graphic: return graphicRecord(label.graphic(number));
        default: throw AutomationFailure("the interface has no record of this kind");
    }
}

void setObjectRecord(ui::LabelWindow& window, ObjectKind kind, std::int32_t number,
                     const QVariantMap& fields) {
    // The object is edited as a copy. The take functions throw before the label is touched if any
    // field is unknown or has the wrong type. The whole changed object then goes to applySettings
    // under the object's id, together with the dependents port.
    const ObjectRef ref = objectRef(window, kind, number);
    LabelDocument& label = window.document();
    document::LoadedRecords records;
    switch (kind) {
        case ObjectKind::Text: {
            document::TextObject text = label.text(number);
            takeTextRecord(text, fields);
            records = std::move(text);
            break;
        }
        case ObjectKind::Barcode: {
            document::BarcodeObject barcode = label.barcode(number);
            takeBarcodeRecord(barcode, fields);
            records = std::move(barcode);
            break;
        }
        case ObjectKind::Graphic: {
            document::GraphicObject graphic = label.graphic(number);
            takeGraphicRecord(graphic, fields);
            records = std::move(graphic);
            break;
        }
        default: throw AutomationFailure("the interface has no record of this kind");
    }
    document::applySettings(window.history(), label.idOf(ref), std::move(records),
                            window.editingPorts().dependents);
}

}  // namespace labrix::automation
