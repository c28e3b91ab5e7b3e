/*
 * A Clock whose now() returns the time given at construction or by set(), so tests control the
 * time.
 */
#pragma once

#include "base/clock.h"

namespace labrix::testing {

class FixedClock final : public base::Clock {
public:
    explicit FixedClock(base::LocalDateTime at) : at_(at) {}
    base::LocalDateTime now() const override { return at_; }
    void set(base::LocalDateTime at) { at_ = at; }

private:
    base::LocalDateTime at_;
};

}  // namespace labrix::testing
