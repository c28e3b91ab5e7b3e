/*
 * Implements the headless message port: each message becomes one line "labrix-cli: kind: text" on
 * the stream, converted from CP-1252 to UTF-8, and the reply is the answer that changes least.
 */
#include "cli/stream_messages.h"

#include <string>

#include "base/cp1252.h"

namespace labrix::cli {
namespace {

const char* prefixOf(base::MessageKind kind) {
    switch (kind) {
    case base::MessageKind::Error: return "error";
    case base::MessageKind::Warning: return "warning";
    case base::MessageKind::Information: return "information";
    case base::MessageKind::Question: return "question";
    }
    return "message";
}

// A lone Ok leaves nothing to choose; OkCancel gets Cancel and YesNo gets No.
base::Answer cautiousAnswer(base::Buttons buttons) {
    switch (buttons) {
    case base::Buttons::Ok: return base::Answer::Ok;
    case base::Buttons::OkCancel: return base::Answer::Cancel;
    case base::Buttons::YesNo: return base::Answer::No;
    }
    return base::Answer::Cancel;
}

}  // namespace

base::Answer StreamMessages::show(base::MessageKind kind, std::string_view text, base::Buttons buttons) {
    const std::string line = std::string("labrix-cli: ") + prefixOf(kind) + ": " + base::cp1252ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stream_);
    return cautiousAnswer(buttons);
}

}  // namespace labrix::cli
