#pragma once

#include "datasource/database_link.h"
#include "document/document_change.h"
#include "document/edit_history.h"

namespace labrix::document {

// Caption of the edit that defines or removes the label's data source.
inline constexpr const char* kDataSourceCaption = "Datenbank";

// The label's data source was defined again or removed: the link becomes link and, when
// contentsStatic, every text and barcode of source "Datenbank" becomes "Statisch", keeping the
// content it last showed. One undoable edit.
DocumentChange changeDataSource(EditHistory& history, const datasource::DatabaseLink& link,
                                bool contentsStatic);

}  // namespace labrix::document
