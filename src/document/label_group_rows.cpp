/*
 * Converts a group line to its file and count parts and back; a line holding an '=', such as
 * "a=b=3", is given back unchanged by joinGroupLine.
 */
#include "document/label_group_rows.h"

namespace labrix::document {

LabelGroupRow splitGroupLine(std::string_view line) {
    const std::size_t equals = line.rfind('=');
    if (equals == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

std::string joinGroupLine(const LabelGroupRow& row) {
    return row.file + "=" + row.count;
}

}  // namespace labrix::document
