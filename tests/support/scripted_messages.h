#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/message_port.h"

namespace labrix::testing {

// Records every message shown and answers with the scripted answers in order
// (OK, or Yes for Yes/No questions, once the script is used up).
class ScriptedMessages final : public base::MessagePort {
public:
    struct Shown {
        base::MessageKind kind;
        std::string text;
        base::Buttons buttons;
    };

    explicit ScriptedMessages(std::deque<base::Answer> answers = {}) : answers_(std::move(answers)) {}

    base::Answer show(base::MessageKind kind, std::string_view text, base::Buttons buttons) override {
        shown.push_back({kind, std::string(text), buttons});
        if (!answers_.empty()) {
            const base::Answer answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return buttons == base::Buttons::YesNo ? base::Answer::Yes : base::Answer::Ok;
    }

    std::vector<Shown> shown;

private:
    std::deque<base::Answer> answers_;
};

}  // namespace labrix::testing
