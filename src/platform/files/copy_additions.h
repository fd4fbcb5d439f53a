#pragma once
// What a copy adds, so a failure undoes only that.
#include <QString>
#include <string>
#include <vector>

namespace platform::files {

class CopyAdditions {
public:
    // Notes entries not yet there, `destination` too.
    CopyAdditions(const QString& source, const QString& destination);

    // Folders go only if empty; older entries stay.
    void takeBack() const;

private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_; // outermost first
};

} // namespace platform::files
