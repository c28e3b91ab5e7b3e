#pragma once

#include <QString>

#include <string_view>

namespace labrix::ui {

// A file filter of the classic form "Description|*.A;*.B|Description|*.*" as the name filters
// of a QFileDialog. The patterns match without regard to case, as on the classic system;
// hide the dialog's filter details so that only the descriptions show.
QString nameFilters(std::string_view classicFilter);

}  // namespace labrix::ui
