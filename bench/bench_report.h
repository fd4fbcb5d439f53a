#pragma once
// Shared timing for the benchmarks: each figure is the program's time (or file size) over its
// baseline's, measured side by side in one run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// The test run starts every benchmark once with KVT_BENCH_QUICK set, so one that fails shows
// there: small sizes, and no target, since its figures mean nothing.
inline bool quick()
{
    static const bool set = std::getenv("KVT_BENCH_QUICK") != nullptr;
    return set;
}

// `full` as `make bench` measures it, `small` in the quick run.
template <typename T> T sized(T full, T small) { return quick() ? small : full; }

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
    if (quick())
        std::printf("BENCH %s ratio=%.2f (quick run)\n", name, measured / baseline);
    else
        std::printf("BENCH %s ratio=%.2f target=%.2f\n", name, measured / baseline, target);
}

// A figure shown for reading only: its baseline is not a fair match, so it has no target.
inline void reportWithoutTarget(const char* name, double measured, double baseline)
{
    std::printf("BENCH %s ratio=%.2f\n", name, measured / baseline);
}

} // namespace bench
