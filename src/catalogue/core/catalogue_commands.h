#pragma once
// Makers and models of the catalogue made and removed as folders and files: a maker is a folder
// under the kind's root, a model a ".dat" file in it, new models as empty as the reader takes them.
#include "catalogue/core/catalogue_model.h"
#include "platform/files/file_fault.h"

#include <QString>

namespace catalogue {

// Lines of a new model file: as many empty lines as the reader takes before the memo.
int emptyModelLines(Kind kind);
QString modelFilePath(const QString& makerFolder, const QString& modelName);
// Writes the empty model file.
platform::files::FileResult createEmptyModel(const QString& path, Kind kind);
// The documents folder of a maker and its marker file, named by the language.
struct DocumentNames {
    int folderText;
    int markerText;
};
DocumentNames makerDocumentTexts(Kind kind);

} // namespace catalogue
