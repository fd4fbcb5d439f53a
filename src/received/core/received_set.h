#pragma once
// The received-data set: the measurement files the instrument transfer left in the
// received-data folder, as the received-data page lists them. Rebuilt from the folder at each
// load; nothing of it is saved.
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace received {

struct ReceivedSet {
    // Element i is the record read from ForwardFile[i], shown in list row i + 1.
    std::vector<instrument::MeasRecord> ForwardData;
    // Element i: the file could not be read, and ForwardData[i] stands empty in its place.
    std::vector<bool> readFailed;
    QStringList ForwardFile; // full paths, ascending by name as loaded; a file renamed in place keeps its entry
    std::int32_t ForwardCount = 0;
    std::vector<std::uint8_t> ForwardSel{0}; // ForwardCount + 1 marks, 1 = selected; the last belongs to no record
    std::int32_t ForwardCur = -1;            // the record of the row last pressed, -1 none
    bool ForwardLayoutA = true;              // false: some record needs column set B
    // The last mouse position over the list, in twips.
    std::int32_t ForwardMouseX = 0, ForwardMouseY = 0;

    bool ticked(int record) const { return ForwardSel[std::size_t(record)] == 1; }
};

} // namespace received
