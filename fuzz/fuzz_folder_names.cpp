// Number and title remake a name; user names fit the
// disk; histories list, are found, renumber 1, 2, ...
#include "fuzz_support.h"

#include "customers/core/customer_folders.h"
#include "customers/core/customer_names.h"
#include "customers/core/customer_tree.h"
#include "history/core/history_folder.h"
#include "platform/files/cp932.h"
#include "text/core/name_rule.h"

#include <algorithm>

using namespace customers;

namespace {

// Takes up to twelve input lines as folder names, checks the naming rules on each, then makes the
// usable ones on disk in one customer folder. The titles read back from there drive two more
// checks: finding a history by position and title, and renumbering. The folder is emptied for each
// input, and titlesByNumber() runs before and after renumbering so that a lost or changed title
// shows.
const TreeNames Names{{QStringLiteral("Documents")}, {}, {QStringLiteral("Pictures")}};

void checkName(const QString& name, int k)
{
    // As on a Windows disk: trailing periods, blanks go.
    const int number = historyNumber(name);
    // A number of 0 is exempt, as such a name is not a numbered history and cannot be remade from
    // its parts.
    if (number < 0 || number > HistorySlots
        || (number != 0 && historyFolderName(number, titleOfFolder(name)) != text::windowsFolderName(name)))
        std::abort();
    // Keeps the slot within 1 to HistorySlots: k = 0 gives slot 1.
    const int slot = 1 + k % HistorySlots;
    const QString made = historyFolderName(slot, name);
    // The title may come back shorter than the name, but only cut at the end, and making the name
    // again from that title must change nothing.
    if (historyNumber(made) != slot || !name.startsWith(titleOfFolder(made))
        || historyFolderName(slot, titleOfFolder(made)) != made)
        std::abort();
    // The limit counts encoded bytes, not characters: one kana takes three in UTF-8.
    if (isSafeFolderName(name)
        && (!isDirectChildName(name) || !platform::files::fitsCp932(name) || QFile::encodeName(name).size() > 255))
        std::abort();
}

// History titles in number order.
QStringList titlesByNumber(const QString& folder)
{
    std::vector<HistoryFolder> folders = historyFolders(folder, Names);
    // Stable, so histories sharing a number keep the order of the listing.
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    QStringList titles;
    for (const HistoryFolder& found : folders) {
        if (found.number != historyNumber(found.name) || found.number == 0 || Names.isDocumentsFolder(found.name))
            std::abort();
        titles << titleOfFolder(found.name);
    }
    return titles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/1_customer");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    const QStringList names = QString::fromUtf8(fuzz::inputBytes(data, size)).split(u'\n').mid(0, 12);
    for (int k = 0; k < names.size(); ++k) {
        checkName(names[k], k);
        if (isDirectChildName(names[k]) && QFile::encodeName(names[k]).size() <= 255)
            QDir().mkdir(folder + u'/' + names[k]); // QDir(folder).mkdir takes ":x" for a resource path
    }

    const QStringList titles = titlesByNumber(folder);
    // Steps of 37 sample the positions instead of trying them all. The remainder below wraps them
    // onto the titles: with 5 titles, position 37 takes index 2.
    for (int position = 0; position < HistorySlots && !titles.isEmpty(); position += 37) {
        const QString title = titles[position % titles.size()];
        const std::optional<QString> found = history::findHistoryFolder(folder, position, title);
        const QString name = found ? found->section(u'/', -1) : QString();
        // As typed, or as a Windows disk holds it.
        const bool sameTitle = text::windowsFolderName(titleOfFolder(name)) == text::windowsFolderName(title);
        // An empty title must find nothing; any other must lead to a numbered folder.
        if (title.isEmpty() ? found.has_value() : (!found || !sameTitle || historyNumber(name) == 0))
            std::abort();
    }

    if (renumberHistories(folder, Names) == FolderResult::Done) {
        QStringList after = titlesByNumber(folder);
        const std::vector<HistoryFolder> renumbered = historyFolders(folder, Names);
        // Among n histories no number may exceed n; titlesByNumber() has already ruled out 0.
        for (const HistoryFolder& found : renumbered)
            if (found.number > int(renumbered.size()))
                std::abort();
        QStringList before = titles;
        // Sorted, because the order may change; titles that occur twice must still occur twice.
        before.sort();
        after.sort();
        if (after != before)
            std::abort();
    }
    return 0;
}
