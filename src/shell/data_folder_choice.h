#pragma once
// Which folders may become the data root.
#include <QString>
#include <optional>

namespace shell {

// Given, absolute, short enough to be found again, and not
// the root or a system folder.
std::optional<int> dataFolderRefusal(const QString& entry);

// Without a final separator (the root stays "/").
QString dataFolderToStore(const QString& entry);

} // namespace shell
