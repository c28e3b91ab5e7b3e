#pragma once

#include "print/print_window.h"

namespace labrix::print {

// Stops the automatic-print timer for a while and starts it again afterwards when it ran, on
// every way out.
class TimerPause {
public:
    explicit TimerPause(AutoPrintTimer& timer) : timer_(timer), wasRunning_(timer.isRunning()) {
        timer_.stop();
    }
    ~TimerPause() {
        if (wasRunning_) timer_.start();
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    AutoPrintTimer& timer_;
    bool wasRunning_;
};

}  // namespace labrix::print
