#pragma once
// Why a customer save was refused before writing.
#include <QString>
#include <QStringList>
#include <vector>

namespace customers {

// A file another program changed since this one read it.
struct ChangedFile {
    int slot; // -1 for UserData.csv and MakerData.csv
    QString fileName;
    QString path;
};

struct Refusal {
    int text;
    QString subject = {}; // the name, folder or file it concerns; empty when the text says it all
    // Named by page, so one not on show can be found.
    std::vector<int> historySlots = {};
    // Every one the checks met, for texts::ChangedByOtherProgram.
    std::vector<ChangedFile> changedFiles = {};
    // What the take-back of a save refused midway had to leave
    // as it was: another program wrote there since.
    QStringList leftAsFound = {};
};

} // namespace customers
