#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datasource/database_link.h"
#include "document/document_change.h"
#include "document/label_document.h"
#include "format/sheet_format.h"

namespace labrix::document {

// One change of the saved document (objects, drawing order, sheet format, data-source link,
// label group) that can be undone and redone. It keeps what differs before and after: the
// records of the objects it touched, the order and ids of the tables, and the label's settings
// when they changed. Undoing brings back exactly the document it started from, the same bytes.
class EditCommand {
public:
    // Runs the edit on the document and records what it changed. The edit may use any
    // operation of the document; the view state (selection, zoom) is not part of the command.
    EditCommand(std::string caption, LabelDocument& document,
                const std::function<void(LabelDocument&)>& edit);

    const std::string& caption() const { return caption_; }
    // Whether the edit changed nothing; such a command need not be kept.
    bool empty() const { return after_.change.empty(); }

    // Undo and redo. Each works on the document as the other left it.
    DocumentChange revert(LabelDocument& document) const;
    DocumentChange reapply(LabelDocument& document) const;
    // What the edit changed when it ran.
    const DocumentChange& change() const { return after_.change; }

    // A counter stepped outside the history (by a print) from was to now: the object's records
    // kept here that held was hold now, so that undoing the edit does not step it back.
    void keepCounterValue(ObjectId object, const std::string& was, const std::string& now);

private:
    // One side of the edit: what it looked like before, or after.
    struct Side {
        std::array<std::vector<ObjectId>, 5> ids;   // per kind in table order
        std::map<ObjectId, LoadedRecords> records;  // of the objects the edit touched
        std::vector<ObjectId> order;
        std::optional<format::SheetFormat> sheetFormat;  // only when it changed
        std::optional<datasource::DatabaseLink> link;
        std::optional<std::vector<std::string>> labelGroup;
        DocumentChange change;  // what going to this side changes
    };

    static DocumentChange restore(LabelDocument& document, const Side& side);

    std::string caption_;
    Side before_;
    Side after_;
};

}  // namespace labrix::document
