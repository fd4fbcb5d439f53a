// A link under the point-names file's name is set aside
// as damaged; nothing it leads to is written.
#include "received_edit_support.h"

#include "received/core/point_names.h"

#include <QFileInfo>
#include "support/planted_links.h"

namespace {

using platform::dialogs::Answer;

class LinkedPointNamesTest : public ReceivedEditTest {};

TEST_F(LinkedPointNamesTest, ATypedNameNeverWritesThroughALink)
{
    for (const Planted planted : EveryPlanted) {
        SCOPED_TRACE(plantedName(planted));
        // The round before left a names file holding "West" here, so the folder is emptied to make
        // each kind of link start alone.
        QDir(forwardFolder()).removeRecursively();
        writeReceivedMeasurements(2);
        const QString file = received::pointNamesPath(forwardFolder());
        const PlantedLink link(file, planted);
        const QString aside = forwardFolder() + "PointNames.damaged.csv";
        // The answer is queued before the edit that raises the box, and the box must show the path
        // set aside. pending() is false afterwards if that box came.
        dialogs().answer(Answer::Ok, aside);
        enterReceived("0001");
        edit(1, 5, "West");
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
        // The typed name must survive too: it is read back from a fresh names file, not from the
        // link.
        EXPECT_EQ(received::readPointNames(forwardFolder()).at("250630_100100_0001-01-01.csv"), "West");
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        link.expectUntouched(aside);
        QFile::remove(aside);
        dialogs().clear();
    }
}

} // namespace
