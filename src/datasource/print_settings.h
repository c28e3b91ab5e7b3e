#pragma once

#include "datasource/database_link.h"

namespace labrix::datasource {

// The print settings as the format dialog leaves them: a label printed one chosen record at a
// time (print mode 0) keeps no quantity, start, count or automatic printing.
void settlePrintSettings(DatabaseLink& link);

}  // namespace labrix::datasource
