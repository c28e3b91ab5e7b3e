#pragma once

#include <cstdio>

#include "base/message_port.h"

namespace labrix::cli {

// Message boxes of the core as lines on a stream (stderr), in UTF-8. Nobody is there to answer
// a question, so it gets the cautious answer: Cancel or No.
class StreamMessages final : public base::MessagePort {
public:
    explicit StreamMessages(std::FILE* stream = stderr) : stream_(stream) {}

    base::Answer show(base::MessageKind kind, std::string_view text, base::Buttons buttons) override;

private:
    std::FILE* stream_;
};

}  // namespace labrix::cli
