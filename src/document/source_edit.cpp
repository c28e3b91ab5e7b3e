/*
 * Replaces the label's database link in one undoable edit and, if asked, turns database-fed texts
 * and barcodes into static ones.
 */
#include "document/source_edit.h"

#include "variables/source_kind.h"

namespace labrix::document {

namespace {

void makeStatic(std::int32_t& source) {
    if (source == variables::kSourceDatabase) source = variables::kSourceStatic;
}

}  // namespace

DocumentChange changeDataSource(EditHistory& history, const datasource::DatabaseLink& link,
                                bool contentsStatic) {
    return history.run(kDataSourceCaption, [&](LabelDocument& document) {
        document.databaseLink = link;
        // Without contentsStatic only the link changes; indexes run 1-based up to each kind's
        // count, and other sources stay as they are.
        if (!contentsStatic) return;
        for (std::int32_t i = 1; i <= document.objectCount(ObjectKind::Text); ++i)
            makeStatic(document.text(i).layout.Daten);
        for (std::int32_t i = 1; i <= document.objectCount(ObjectKind::Barcode); ++i)
            makeStatic(document.barcode(i).layout.Daten);
    });
}

}  // namespace labrix::document
