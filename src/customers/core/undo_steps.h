#pragma once
// Undoing a failed save, last step first.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace customers {

class UndoSteps {
public:
    // A step returns what it had to leave as it is, or "".
    void add(std::function<QString()> step) { steps_.push_back(std::move(step)); }

    // Best effort: one failing does not stop the rest.
    // `stepDone` lets a test stop it where a kill could.
    // What the steps left, for the user to hear.
    QStringList takeBack(const std::function<void()>& stepDone = {}) noexcept
    {
        QStringList left;
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            try {
                if (const QString leftAsIs = (*step)(); !leftAsIs.isEmpty())
                    left << leftAsIs;
                if (stepDone)
                    stepDone();
            } catch (...) {
            }
        }
        steps_.clear();
        return left;
    }

private:
    std::vector<std::function<QString()>> steps_;
};

} // namespace customers
