#pragma once
// Making catalogue makers and models on disk.
#include "catalogue/core/catalogue_model.h"
#include "platform/files/file_fault.h"

#include <QString>

namespace catalogue {

// The lines the reader takes before the memo.
int emptyModelLines(Kind kind);
QString modelFilePath(const QString& makerFolder, const QString& modelName);
platform::files::FileResult createEmptyModel(const QString& path, Kind kind);
struct DocumentNames {
    int folderText;
    int markerText;
};
DocumentNames makerDocumentTexts(Kind kind);

} // namespace catalogue
