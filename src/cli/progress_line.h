#pragma once

#include <chrono>
#include <cstdint>

#include "print/print_tally.h"

namespace labrix::cli {

// A line on the terminal that tells how a long print goes: labels and printer documents done,
// labels per second and, when the quantity is known, the time left. Only when stderr is a
// terminal, from the first second on, a few times a second; cleared when the print ends.
class ProgressLine {
public:
    // expectedLabels is 0 when the print does not know it beforehand (a database print).
    ProgressLine(print::PrintTally& tally, std::int64_t expectedLabels);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    void show(const print::PrintTally& tally);

    print::PrintTally& tally_;
    std::int64_t expectedLabels_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastShown_ = start_;
    bool shown_ = false;
};

}  // namespace labrix::cli
