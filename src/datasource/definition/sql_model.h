#pragma once

#include <string_view>

namespace labrix::datasource {

// The SQL designer appends its own model after this marker; the label keeps it.
inline constexpr std::string_view kSqlModelMarker = "/*_FQBMODEL";

// The statement to run: the text before the marker (blanks before it included), or all of it.
inline std::string_view statementOf(std::string_view sqlWithModel) {
    return sqlWithModel.substr(0, sqlWithModel.find(kSqlModelMarker));
}

}  // namespace labrix::datasource
