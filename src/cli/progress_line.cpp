/*
 * Draws a self-overwriting progress line on stderr during a print: the constructor hooks show as
 * the tally's listener only for a terminal, show throttles and redraws from the line's start, and
 * the destructor unhooks and erases it.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace labrix::cli {

namespace {

constexpr std::chrono::seconds kQuietStart{1};
constexpr std::chrono::milliseconds kInterval{250};
constexpr const char* kClearToEnd = "\x1b[K";

}  // namespace

ProgressLine::ProgressLine(print::PrintTally& tally, std::int64_t expectedLabels)
    : tally_(tally), expectedLabels_(expectedLabels) {
    if (::isatty(STDERR_FILENO) == 1)
        tally_.setListener([this](const print::PrintTally& now) { show(now); });
}

ProgressLine::~ProgressLine() {
    // The listener captures this, so it must be removed before the object dies.
    tally_.setListener(nullptr);
    if (shown_) std::fprintf(stderr, "\r%s", kClearToEnd);
}

void ProgressLine::show(const print::PrintTally& tally) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kQuietStart || now - lastShown_ < kInterval) return;
    lastShown_ = now;
    shown_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = static_cast<double>(tally.labelsPrinted()) / seconds;
    std::string left;
    // E.g. 400 of 1000 labels after 2 s gives 200 labels/s and "3 s left" (600 / 200 + 0.5,
    // truncated).
    if (expectedLabels_ > tally.labelsPrinted() && rate > 0)
        left = ", " +
               std::to_string(static_cast<long long>(
                   static_cast<double>(expectedLabels_ - tally.labelsPrinted()) / rate + 0.5)) +
               " s left";
    std::fprintf(stderr, "\r%lld labels, %u printer document(s), %.0f labels/s%s%s",
                 static_cast<long long>(tally.labelsPrinted()), tally.documentsDelivered(), rate,
                 left.c_str(), kClearToEnd);
    std::fflush(stderr);
}

}  // namespace labrix::cli
