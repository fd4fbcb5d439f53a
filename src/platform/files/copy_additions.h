#pragma once
// What a copy of one folder tree into another adds, noted before the copy runs, so that a copy
// failing part way can take back what it made and nothing else.
#include <QString>
#include <string>
#include <vector>

namespace platform::files {

class CopyAdditions {
public:
    // Notes every entry of `source` (links not followed) with nothing at its place under
    // `destination` yet, and `destination` itself when it is not there.
    CopyAdditions(const QString& source, const QString& destination);

    // Removes the noted files and links that stand now, then the noted folders, deepest first,
    // each only while it is empty. What stood before the copy stays, whatever the copy did to it.
    void takeBack() const;

private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_; // outermost first
};

} // namespace platform::files
