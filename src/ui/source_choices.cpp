/*
 * Gathers the lists the "Variable" tab offers, each converted from Windows-1252 to Qt text. These
 * are the label's barcode names followed by its text names, the field names the window's session
 * reports for its data source, and the global variable names of the directory set in the session
 * settings.
 */
#include "ui/source_choices.h"

#include "document/object_names.h"
#include "ui/label_window.h"
#include "ui/texts.h"
#include "variables/global_variables.h"

namespace labrix::ui {

namespace {

QStringList shown(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << fromCp1252(text);
    return list;
}

}  // namespace

SourceChoices sourceChoicesOf(LabelWindow& window) {
    const document::LabelDocument& label = window.document();
    session::LabelSession& session = window.session();
    return {shown(document::objectNames(label, document::ObjectKind::Barcode)) +
                shown(document::objectNames(label, document::ObjectKind::Text)),
            shown(session.sourceFieldNames()),
            shown(variables::globalVariableNames(session.settings().globalDirectory))};
}

}  // namespace labrix::ui
