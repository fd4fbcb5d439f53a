#include "received/core/move_to_history.h"

#include "history/core/move_finish.h"
#include "received/core/move_steps.h"
#include "received/core/point_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace received {

int filesInFolder(const QString& folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext(); it.next())
        ++count;
    return count;
}

bool moveWouldOverfill(const QString& historyFolder, int ticked)
{
    return qint64(filesInFolder(historyFolder)) + ticked > MaxFilesPerHistory;
}

MoveOutcome moveTicked(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts)
{
    // A killed move first: this one starts from its ticks.
    const history::UnfinishedMove earlier = history::finishMove(historyFolder);
    MoveSteps steps(set, historyFolder, texts);
    for (int k = 0; k < steps.count(); ++k)
        steps.run(k);
    MoveOutcome outcome = steps.outcome();
    // A finish that ran reported the earlier move's leftovers too.
    if (!steps.finishRan())
        outcome.unfinished.add(earlier);
    // History files hold the names now; stale entries go later.
    if (outcome.moved > 0)
        (void)dropVanishedPointNames(QFileInfo(set.ForwardFile.value(0)).absolutePath());
    return outcome;
}

} // namespace received
