#pragma once
// Ending the program: no close handlers run.
#include <functional>

namespace platform::sys {

struct ProgramEnded {}; // caught only at the event boundary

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

// A program end stops here; after it no handler runs.
void runHandler(Ending& ending, const std::function<void()>& handler);

} // namespace platform::sys
