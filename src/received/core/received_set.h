#pragma once
// The received-data set, rebuilt at each load and never saved.
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace received {

struct ReceivedSet {
    // [i]: read from ForwardFile[i], shown in list row i + 1.
    std::vector<instrument::MeasRecord> ForwardData;
    // [i]: unreadable, ForwardData[i] stands empty.
    std::vector<bool> readFailed;
    // Full paths, by name as loaded; a renamed file keeps its entry.
    QStringList ForwardFile;
    std::int32_t ForwardCount = 0;
    std::vector<std::uint8_t> ForwardSel{0}; // count + 1 marks, 1 = selected; last is no record's
    std::int32_t ForwardCur = -1;            // the record of the row last pressed, -1 none
    bool ForwardLayoutA = true;              // false: some record needs column set B
    // The last mouse position over the list, in twips.
    std::int32_t ForwardMouseX = 0, ForwardMouseY = 0;

    bool ticked(int record) const { return ForwardSel[std::size_t(record)] == 1; }
};

} // namespace received
