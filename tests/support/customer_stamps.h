/*
 * Takes the current stamp of each customer file on disk and puts it into the state under the
 * file's key, two for the customer and three for each history slot. The files must already stand
 * as the save is to find them.
 */
#pragma once
// A customer state built by hand, taken as read from the files
// standing now: its save writes over them.
#include "customers/core/customer_formats.h"
#include "customers/core/customer_tree.h"
#include "customers/customer_files.h"

namespace customers {

inline void restampCustomerFiles(CustomerState& state, const CustomerPlace& place)
{
    using platform::files::FileStamp;
    const QString customer = place.customer(state.CurUserFolder);
    // Slot -1 marks files of the customer folder itself, outside the histories.
    for (const QString& file : {formats::UserDataFile, formats::MakerDataFile})
        state.FileStamps.insert(damagedFileKey(-1, file), FileStamp::current(customer + u'/' + file));
    const std::array<QString, HistorySlots> histories = historyFoldersBySlot(customer, place.names);
    for (int slot = 0; slot < HistorySlots; ++slot)
        for (const QString& file : {formats::MeasDataFile, formats::PictureDataFile, formats::ContractorFile}) {
            // An empty name means the slot has no folder; a default stamp replaces whatever the
            // state held for it.
            const QString& folder = histories[std::size_t(slot)];
            state.FileStamps.insert(damagedFileKey(slot, file), folder.isEmpty()
                                                                    ? FileStamp()
                                                                    : FileStamp::current(customer + u'/' + folder + u'/' + file));
        }
}

} // namespace customers
