#pragma once
// Which names may become folder names of the customer tree. The rule itself sits with the texts,
// which give names on disk too.
#include "text/core/name_rule.h"

#include <QStringView>

namespace customers {

using text::folderNameProblem;
using text::isSafeFolderName;
using text::NameProblem;

// A name read from the disk that may be used to reach one direct child of a folder.
bool isDirectChildName(QStringView name);

} // namespace customers
