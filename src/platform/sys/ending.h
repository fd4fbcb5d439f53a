#pragma once
// "End the program": unwinds the running handler up to the event boundary, runs no close
// handlers, and quits.
#include <functional>

namespace platform::sys {

struct ProgramEnded {}; // thrown by Ending::endProgram, caught only at the event boundary

class Ending {
public:
    explicit Ending(std::function<void()> onEnd = {});
    [[noreturn]] void endProgram();
    bool ended() const { return ended_; }
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

private:
    bool ended_ = false;
    std::function<void()> onEnd_;
};

// The boundary of one event: the handler runs, and an end of the program stops here. Once the
// program has ended no further handler runs.
void runHandler(Ending& ending, const std::function<void()>& handler);

} // namespace platform::sys
