#pragma once
// What a save has done so far, as steps that put it back: taken back last first when a later
// step fails, so a failed save leaves the folders and files as they were.
#include <functional>
#include <vector>

namespace customers {

class UndoSteps {
public:
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // Best effort: a step that fails does not keep the earlier ones from being taken back.
    void takeBack() noexcept
    {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            try {
                (*step)();
            } catch (...) {
            }
        }
        steps_.clear();
    }

private:
    std::vector<std::function<void()>> steps_;
};

} // namespace customers
