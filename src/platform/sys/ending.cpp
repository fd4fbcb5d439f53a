/*
 * Ends the program by exception: endProgram throws, and runHandler catches that throw and turns
 * away later handlers.
 */
#include "platform/sys/ending.h"

namespace platform::sys {

Ending::Ending(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

void Ending::endProgram()
{
    if (!ended_) {
        // Set before the callback, so an end requested inside it throws without running it again.
        ended_ = true;
        if (onEnd_)
            onEnd_();
    }
    throw ProgramEnded{};
}

void runHandler(Ending& ending, const std::function<void()>& handler)
{
    if (ending.ended())
        return;
    try {
        handler();
    } catch (const ProgramEnded&) {
    }
}

} // namespace platform::sys
