#pragma once
// Undoing a failed save, last step first.
#include <functional>
#include <vector>

namespace customers {

class UndoSteps {
public:
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // Best effort: one failing does not stop the rest.
    // `stepDone` lets a test stop it where a kill could.
    void takeBack(const std::function<void()>& stepDone = {}) noexcept
    {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            try {
                (*step)();
                if (stepDone)
                    stepDone();
            } catch (...) {
            }
        }
        steps_.clear();
    }

private:
    std::vector<std::function<void()>> steps_;
};

} // namespace customers
