/*
 * Converts the field text to Windows-1252, parses it with print::parseWholeNumber, and writes
 * value only when the parse succeeds.
 */
#include "ui/whole_number_entry.h"

#include "print/whole_number.h"
#include "ui/texts.h"

namespace labrix::ui {

bool readWholeNumber(const QString& typed, std::int32_t& value, base::MessagePort* messages) {
    const std::string text = toCp1252(typed);
    if (const std::optional<std::int32_t> number = print::parseWholeNumber(text)) {
        value = *number;
        return true;
    }
    if (messages != nullptr)
        messages->show(base::MessageKind::Error, print::notAWholeNumberMessage(text),
                       base::Buttons::Ok);
    // Without a message port a bad text still gives true and leaves value unchanged. With a port,
    // the error is shown and the result is false.
    return messages == nullptr;
}

}  // namespace labrix::ui
