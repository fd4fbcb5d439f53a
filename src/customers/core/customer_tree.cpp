/*
 * Builds the folder names of the customer tree, takes them apart again and lists a customer's
 * history folders. Names from disk pass through historyFolders, which keeps only numbered direct
 * children, and historyFoldersBySlot then places them by number. The path checks build names with
 * the same functions, so they measure the name as Windows keeps it and not as typed.
 */
#include "customers/core/customer_tree.h"

#include "customers/core/customer_names.h"
#include "platform/files/listing.h"
#include "text/core/folder_names.h"
#include "text/core/text_numbers.h"

namespace customers {

namespace {

constexpr int MaxPathCharacters = 255;
// Only its length counts, 28 characters, in historyPathTooLong.
const QString MeasurementFileSample = QStringLiteral("000000_000000_0000-00-00.csv");

} // namespace

TreeNames TreeNames::fromTexts(const text::TextState& texts)
{
    return {text::folderNameSpellings(texts, texts::CustomerDocumentsFolder),
            text::folderNameSpellings(texts, texts::CustomerDocumentsMarker),
            text::folderNameSpellings(texts, texts::PicturesFolder)};
}

bool TreeNames::isDocumentsFolder(const QString& name) const
{
    return DocumentsFolders.contains(name, Qt::CaseInsensitive);
}

QString TreeNames::documentsFolderIn(const QString& customerFolder) const
{
    return text::existingFolderName(DocumentsFolders, customerFolder);
}

QString TreeNames::pictureFolderIn(const QString& historyFolder) const
{
    return text::existingFolderName(PictureFolders, historyFolder);
}

QString usersFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/USER_DATA"); }

int historyNumber(QStringView folderName)
{
    const qsizetype bar = folderName.indexOf(u'_');
    // One to three characters must stand before the bar, so "_roof" and "1000_roof" give 0.
    // Testing the bar first also keeps an empty name from being indexed. A leading zero is
    // refused, so "012_roof" cannot claim the slot of "12_roof".
    if (bar < 1 || bar > 3 || folderName[0] == u'0')
        return 0;
    int number = 0;
    // Only ASCII digits pass; a full-width digit makes the name no history.
    for (QChar c : folderName.left(bar)) {
        if (c < u'0' || c > u'9')
            return 0;
        // "12" runs 0, 1, 12. Three digits at most cannot overflow, and 101 to 999 are turned down
        // below.
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= HistorySlots ? number : 0;
}

QString historyFolderName(int number, const QString& title)
{
    return text::windowsFolderName(QString(QString::number(number) + u'_' + title));
}

QString customerFolderName(const QString& manageNo, const QString& name)
{
    return text::windowsFolderName(QString(manageNo + u'_' + name));
}

QString titleOfFolder(const QString& folderName) { return folderName.section(u'_', 1); }

bool folderHoldsTitle(const QString& folderName, const QString& title)
{
    // For folder "1_Tanaka Co., Ltd" and title "Tanaka Co., Ltd." the plain comparison fails;
    // rebuilding the name with the folder's own number 1 drops the period and matches.
    return titleOfFolder(folderName) == title || folderName == historyFolderName(historyNumber(folderName), title);
}

std::vector<HistoryFolder> historyFolders(const QString& customerFolder, const TreeNames& names,
                                          std::vector<platform::files::SkippedName>* skipped)
{
    const platform::files::Listing listing =
        platform::files::listFolder(customerFolder, QStringLiteral("*_*"), platform::files::EntryKind::Folders);
    std::vector<HistoryFolder> folders;
    for (const QString& name : listing.names) {
        // The pattern asks only for an underscore, so a documents folder can match it and must be
        // dropped before its name is read as a number.
        if (names.isDocumentsFolder(name) || !isDirectChildName(name))
            continue;
        if (const int number = historyNumber(name))
            folders.push_back({number, name});
    }
    if (skipped)
        for (const platform::files::SkippedName& name : listing.skipped)
            if (historyNumber(name.name()) != 0)
                skipped->push_back(name);
    return folders;
}

std::array<QString, HistorySlots> historyFoldersBySlot(const QString& customerFolder, const TreeNames& names,
                                                       std::vector<platform::files::SkippedName>* skipped)
{
    std::array<QString, HistorySlots> bySlot;
    for (const HistoryFolder& folder : historyFolders(customerFolder, names, skipped))
        if (bySlot[folder.number - 1].isEmpty())
            bySlot[folder.number - 1] = folder.name;
    return bySlot;
}

bool customerPathTooLong(const QString& saveFolder, const QString& customerFolderName)
{
    const QString path = usersFolder(saveFolder) + u'/' + customerFolderName + QStringLiteral("/UserData.csv");
    // Exactly 255 characters still pass.
    return path.size() > MaxPathCharacters;
}

bool historyPathTooLong(const QString& saveFolder, const QString& customerFolderName, const QString& title)
{
    // 99 is the highest number a save uses, as slot 99 is never written, so the result holds for
    // lower numbers too.
    const QString path = usersFolder(saveFolder) + u'/' + customerFolderName + u'/' + historyFolderName(99, title)
        + u'/' + MeasurementFileSample;
    return path.size() > MaxPathCharacters;
}

} // namespace customers
