#pragma once

#include <string_view>

namespace labrix::base {

// The modal message boxes of the program. The core asks through this port so that every rule
// that shows a message or asks a question runs in a unit test with a scripted answer.
enum class MessageKind { Error, Warning, Information, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

class MessagePort {
public:
    virtual ~MessagePort() = default;
    // text is code page 1252, "\n" a line break, as the program's own texts are stored.
    virtual Answer show(MessageKind kind, std::string_view text, Buttons buttons) = 0;
};

}  // namespace labrix::base
