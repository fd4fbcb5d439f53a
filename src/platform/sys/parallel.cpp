/*
 * Runs a counted loop on several threads, the caller's among them. The workers draw indices from
 * one shared counter until it reaches the count, so a slow item doesn't hold up the rest. A
 * failure is stored under a lock and rethrown after the joins.
 */
#include "platform/sys/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sys {

namespace {

// A container or taskset may allow fewer.
int coresAvailable()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return CPU_COUNT(&cores);
    return int(std::thread::hardware_concurrency());
}

} // namespace

void parallelFor(int count, const std::function<void(int)>& body)
{
    // 3 items on 8 cores give 3 workers; a count of 0 or 1 gives one, the caller, and no thread
    // starts. The lower bound also covers hardware_concurrency returning 0.
    const int workers = std::clamp(coresAvailable(), 1, std::max(count, 1));
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < count;) {
            try {
                body(i);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                // Later exceptions are dropped, and the remaining items still run.
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int w = 1; w < workers; ++w)
        helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so they must finish before it returns
    // or throws.
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform::sys
