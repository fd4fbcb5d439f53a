#pragma once
// Slow calls kept off the window thread.
#include "platform/sys/event_pump.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace platform::sys {

inline constexpr std::int64_t OffWindowPollMs = 10;

// Runs `work` on its own thread while the window thread pumps
// events; nothing once `giveUpMs` has passed. Work given up on
// runs on alone, so it must own everything it uses.
template <class T>
std::optional<T> callOffWindow(std::function<T()> work, std::int64_t giveUpMs)
{
    std::packaged_task<T()> task(std::move(work));
    std::future<T> result = task.get_future();
    std::thread(std::move(task)).detach();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(giveUpMs);
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        waitPumpingEvents(OffWindowPollMs);
    }
    return result.get();
}

} // namespace platform::sys
