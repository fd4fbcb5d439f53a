#pragma once
// Which folders may become the data root.
#include <QString>
#include <optional>

namespace shell {

// The text number of the refusal for an entered data root, or nullopt when it may be used: it
// must be given, absolute, short enough to be found again, and not the root or a system folder.
std::optional<int> dataFolderRefusal(const QString& entry);

// The entry as stored: without a final separator (the root stays "/").
QString dataFolderToStore(const QString& entry);

} // namespace shell
