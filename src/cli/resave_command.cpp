#include "cli/command.h"
#include "cli/label_loading.h"
#include "cli/stream_messages.h"
#include "document/label_file.h"

namespace labrix::cli {

// Loads a label and saves it as version 6. Like the designer, the target gets ".etk" appended
// unless its name ends in ".ETK" in any case.
int runResave(Arguments arguments) {
    requireArgumentCount(arguments, 2);
    session::LoadedLabel label = loadLabelFile(arguments[0]);
    StreamMessages messages;
    std::error_code why;
    if (!document::saveLabel(label.document, arguments[1], messages, &why)) {
        throw CommandFailure("cannot save " + document::labelFileTarget(arguments[1]).string() +
                             ": " + why.message());
    }
    return 0;
}

}  // namespace labrix::cli
