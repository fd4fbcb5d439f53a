// A link under the name of the received folder's point names: typing a name is refused with a box
// naming the file, and nothing the link leads to is written.
#include "received_edit_support.h"

#include "received/core/point_names.h"
#include "support/planted_links.h"

namespace {

using platform::dialogs::Answer;

class LinkedPointNamesTest : public ReceivedEditTest {};

TEST_F(LinkedPointNamesTest, ATypedNameNeverWritesThroughALink)
{
    for (const Planted planted : EveryPlanted) {
        SCOPED_TRACE(plantedName(planted));
        QDir(forwardFolder()).removeRecursively();
        writeReceivedMeasurements(2);
        const QString file = received::pointNamesPath(forwardFolder());
        const PlantedLink link(file, planted);
        enterReceived("0001");
        dialogs().answer(Answer::Ok, "ERROR No:75 Path/File access error: " + file);
        edit(1, 5, "West");
        EXPECT_FALSE(dialogs().pending());
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
        link.expectUntouched();
        dialogs().clear();
    }
}

} // namespace
