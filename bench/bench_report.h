#pragma once
// Shared timing for the benchmarks: each figure is the program's time (or file size) over its
// baseline's, measured side by side in one run.
#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

// Best of `rounds` wall-clock timings of `work`, in seconds.
inline double bestSeconds(const std::function<void()>& work, int rounds = 5)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() < best)
            best = took.count();
    }
    return best;
}

inline void report(const char* name, double measured, double baseline, double target)
{
    std::printf("BENCH %s ratio=%.2f target=%.2f\n", name, measured / baseline, target);
}

} // namespace bench
