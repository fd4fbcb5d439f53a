#pragma once
// Customer tree: USER_DATA/<number>_<name>/<n>_<title>.
#include "customers/core/customer_model.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace text {
class TextTable;
struct TextState;
}

namespace customers {

// Found under any language's name; the loaded one's first.
struct TreeNames {
    QStringList DocumentsFolders; // the customer's documents
    QStringList DocumentsMarkers; // the marker file inside it
    QStringList PictureFolders;   // a history's pictures

    bool isDocumentsFolder(const QString& name) const;
    // The name on disk, else the loaded language's (to make).
    QString documentsFolderIn(const QString& customerFolder) const;
    QString pictureFolderIn(const QString& historyFolder) const;

    static TreeNames fromTexts(const text::TextState& texts);
};

QString usersFolder(const QString& saveFolder);

// "12_roof" -> 12: decimal 1 to 100 before the first "_", else 0.
int historyNumber(QStringView folderName);
// As Windows stores them: "Tanaka Co., Ltd." -> "1_Tanaka Co., Ltd".
QString historyFolderName(int number, const QString& title);
QString customerFolderName(const QString& manageNo, const QString& name);
// All after the first "_".
QString titleOfFolder(const QString& folderName);
// The folder is named for `title`, as typed or as Windows
// keeps it (no trailing periods or blanks).
bool folderHoldsTitle(const QString& folderName, const QString& title);

struct HistoryFolder {
    int number;
    QString name;
};
// Numbered sub-folders but documents; non-UTF-8 names to `skipped`.
std::vector<HistoryFolder> historyFolders(const QString& customerFolder, const TreeNames& names,
                                          std::vector<platform::files::SkippedName>* skipped = nullptr);
// By slot (number - 1); the first listed wins.
std::array<QString, HistorySlots> historyFoldersBySlot(const QString& customerFolder, const TreeNames& names,
                                                       std::vector<platform::files::SkippedName>* skipped = nullptr);

// The longest paths they make must stay within 255 characters.
bool customerPathTooLong(const QString& saveFolder, const QString& customerFolderName);
bool historyPathTooLong(const QString& saveFolder, const QString& customerFolderName, const QString& title);

} // namespace customers
