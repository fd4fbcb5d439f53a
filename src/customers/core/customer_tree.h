#pragma once
// The customer folder tree: USER_DATA/<number>_<name>/<n>_<title>/<picture folder>, with the
// names that come from the language in use.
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

// Folders named by the language: each is found under any language's name it was made with.
struct TreeNames {
    QStringList DocumentsFolders; // the customer's documents folder, the loaded language's name first
    QStringList DocumentsMarkers; // the marker file inside it, the loaded language's name first
    QStringList PictureFolders;   // the pictures of one construction history, the same way

    bool isDocumentsFolder(const QString& name) const;
    // The name inside the given folder: the one on disk, else the loaded language's (to make).
    QString documentsFolderIn(const QString& customerFolder) const;
    QString pictureFolderIn(const QString& historyFolder) const;

    static TreeNames fromTexts(const text::TextState& texts);
};

QString usersFolder(const QString& saveFolder);

// The number of a history folder ("12_roof" -> 12): a plain decimal 1 to 100 before the first
// "_"; 0 for any other name.
int historyNumber(QStringView folderName);
// A history's folder name: "<n>_<title>", and a customer's: "<number>_<name>"; each as a Windows
// disk keeps it (windowsFolderName), so "Tanaka Co., Ltd." has the folder "1_Tanaka Co., Ltd".
QString historyFolderName(int number, const QString& title);
QString customerFolderName(const QString& manageNo, const QString& name);
// The title a history folder's name carries: all after its first "_".
QString titleOfFolder(const QString& folderName);

struct HistoryFolder {
    int number;
    QString name;
};
// The history folders of a customer folder in listing order: sub-folders with a history number,
// other than the documents folder. History folders whose names are not UTF-8 go to `skipped`.
std::vector<HistoryFolder> historyFolders(const QString& customerFolder, const TreeNames& names,
                                          std::vector<platform::files::SkippedName>* skipped = nullptr);
// The same by slot (number - 1); of two folders with one number the first listed counts.
std::array<QString, HistorySlots> historyFoldersBySlot(const QString& customerFolder, const TreeNames& names,
                                                       std::vector<platform::files::SkippedName>* skipped = nullptr);

// Paths the program keeps within 255 characters: a customer file, and a measurement file in a
// history of the given title.
bool customerPathTooLong(const QString& saveFolder, const QString& customerFolderName);
bool historyPathTooLong(const QString& saveFolder, const QString& customerFolderName, const QString& title);

} // namespace customers
