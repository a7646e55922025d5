// How many of the shipped verbs a sweep over their forms visits.
#pragma once

#include <cstdlib>

namespace flexin::test {

// Every Nth verb: `optimised` in optimised builds, `slow` in unoptimised
// and sanitizer ones; FLEXIN_FULL_SWEEP=1 sweeps every verb.
inline int SweepStride(int optimised, int slow) {
    if (const char* full = std::getenv("FLEXIN_FULL_SWEEP"); full && *full == '1') return 1;
#ifdef FLEXIN_SLOW_BUILD
    static_cast<void>(optimised);
    return slow;
#else
    static_cast<void>(slow);
    return optimised;
#endif
}

}  // namespace flexin::test
