#include "customers/customer_files.h"

#include "customers/customer_folders.h"
#include "customers/customer_formats.h"
#include "customers/customer_io.h"
#include "customers/customer_names.h"
#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace customers {

namespace texts {
constexpr int BadName = 575;
constexpr int BadHistoryName = 558;
constexpr int PathTooLong = 586;
constexpr int FolderExists = 687;
constexpr int DamagedFile = 941;
} // namespace texts

namespace {

struct HistoryPlan {
    int slot;
    QString current; // the folder on disk now, empty when it is to be made
    QString target;  // number_title
};

std::optional<Refusal> damaged(const CustomerState& state, int slot, const QString& folder, const QString& file)
{
    if (state.DamagedFiles.contains(damagedFileKey(slot, file)))
        return Refusal{texts::DamagedFile, folder + u'/' + file};
    return std::nullopt;
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        platform::raiseError(platform::error::PathNotFound,
                             platform::errorDescription(platform::error::PathNotFound) + QStringLiteral(": ") + path);
}

std::array<QString, PictureSlots> existingPictureNames(const WorkHistory& history)
{
    std::array<QString, PictureSlots> names;
    for (int k = 0; k < PictureSlots; ++k)
        if (const QFileInfo picture(history.Picture[k]); !history.Picture[k].isEmpty() && picture.isFile())
            names[k] = picture.fileName();
    return names;
}

void writeHistory(const CustomerState& state, const QString& folder, int slot, bool pictureDataStays)
{
    const WorkHistory& history = state.WorkHistoryList[slot];
    const QString measPath = folder + u'/' + formats::MeasDataFile;
    const auto existing = readCustomerLines(measPath);
    const bool selectionMark = existing && formats::hasSelectionMark(existing->lines);
    writeCustomerLines(measPath, formats::measDataLines(history, selectionMark));
    if (!pictureDataStays)
        writeCustomerLines(folder + u'/' + formats::PictureDataFile,
                           formats::pictureDataLines(existingPictureNames(history)));
    writeCustomerLines(folder + u'/' + formats::ContractorFile, formats::contractorLines(state.ContractorList[slot]));
}

} // namespace

std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& folderName,
                                    bool keyChanged)
{
    if (!isSafeFolderName(folderName))
        return Refusal{texts::BadName, folderName};
    if (customerPathTooLong(place.SaveFolder, folderName))
        return Refusal{texts::PathTooLong, folderName};
    const QString customer = place.customer(folderName);
    for (const QString& file : {formats::UserDataFile, formats::MakerDataFile})
        if (auto refusal = damaged(state, -1, customer, file))
            return refusal;

    const std::array<QString, HistorySlots> onDisk = historyFoldersBySlot(customer, place.names);
    std::vector<HistoryPlan> plans;
    for (int slot = 0; slot < HistorySlots; ++slot) {
        const QString& title = state.WorkHistoryList[slot].Title;
        if (title.isEmpty())
            continue;
        if (!isSafeFolderName(title))
            return Refusal{texts::BadHistoryName, title};
        if (historyPathTooLong(place.SaveFolder, folderName, title))
            return Refusal{texts::PathTooLong, title};
        HistoryPlan plan{slot, onDisk[slot], historyFolderName(slot + 1, title)};
        for (const QString& file : {formats::MeasDataFile, formats::PictureDataFile, formats::ContractorFile})
            if (auto refusal = damaged(state, slot, customer + u'/' + (plan.current.isEmpty() ? plan.target : plan.current), file))
                return refusal;
        const QFileInfo target(customer + u'/' + plan.target);
        if (plan.current != plan.target && target.exists() && (!plan.current.isEmpty() || !target.isDir()))
            return Refusal{texts::FolderExists, plan.target};
        plans.push_back(plan);
    }

    makeFolder(customer);
    writeCustomerLines(customer + u'/' + formats::UserDataFile, formats::userDataLines(state.CurUser));
    writeCustomerLines(customer + u'/' + formats::MakerDataFile, formats::makerDataLines(state.CurArray));
    const QString documents = customer + u'/' + place.names.documentsFolderIn(customer);
    if (!QFileInfo::exists(documents)) {
        makeFolder(documents);
        writeCustomerLines(documents + u'/' + place.names.DocumentsMarker, {QString()});
    }

    for (const HistoryPlan& plan : plans) {
        const bool renamed = !plan.current.isEmpty() && plan.current != plan.target;
        if (renamed) {
            if (renameWithoutReplace(customer, plan.current, plan.target) != FolderResult::Done)
                platform::raiseError(platform::error::PathFileAccess,
                                     platform::errorDescription(platform::error::PathFileAccess) + QStringLiteral(": ")
                                         + customer + u'/' + plan.current);
        } else {
            makeFolder(customer + u'/' + plan.target);
        }
        writeHistory(state, customer + u'/' + plan.target, plan.slot, keyChanged || renamed);
        state.HistoryFolderNames[plan.slot] = plan.target;
    }
    return std::nullopt;
}

} // namespace customers
