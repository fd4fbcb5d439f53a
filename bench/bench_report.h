#pragma once
// Shared timing: program against baseline, side by side.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// The test run starts each benchmark once quick, so a
// failing one shows; small sizes, no target.
inline bool quick()
{
    static const bool set = std::getenv("KVT_BENCH_QUICK") != nullptr;
    return set;
}

// `full` for `make bench`, `small` in the quick run.
template <typename T> T sized(T full, T small) { return quick() ? small : full; }

// Best wall-clock time of `rounds` runs, in seconds.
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

// Baseline not a fair match, so no target.
inline void reportWithoutTarget(const char* name, double measured, double baseline)
{
    std::printf("BENCH %s ratio=%.2f\n", name, measured / baseline);
}

} // namespace bench
