#pragma once

#include <stdexcept>

namespace labrix::automation {

// A call that cannot do its work: the client gets the one failure error with this message
// (short, English, for its log).
class AutomationFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace labrix::automation
