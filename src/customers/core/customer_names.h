#pragma once
// Customer-tree folder names; the rule lives in text/core.
#include "text/core/name_rule.h"

#include <QStringView>

namespace customers {

using text::folderNameProblem;
using text::isSafeFolderName;
using text::NameProblem;

// A name from disk that reaches only a direct child.
bool isDirectChildName(QStringView name);

} // namespace customers
