/*
 * Checks that a FileResult keeps the number of the step that failed, whatever file calls follow
 * it. Each case runs a failing step, holds its result, runs a later call with another outcome, and
 * only then reads the number. The cases share one folder and run in order.
 */
#include "platform/files/entry_steps.h"
#include "platform/files/replacing_write.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/read_only_folders.h"

#include <QTemporaryDir>
#include <functional>

using namespace platform::files;

namespace {

TEST(FileCause, TheFailedStepsCauseOutlivesLaterCalls)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.csv"), locked = dir.filePath("locked"), gone = dir.filePath("gone.csv");
    writeFile(file, "old\r\n");
    writeFile(locked + "/b.csv", "kept\r\n");
    // Declared outside the table because one case opens and writes it in step, then commits it in
    // later.
    ReplacingWrite cutShort(file);

    struct Case {
        const char* what;
        std::function<FileResult()> step;
        int number;
        std::function<void()> later;
    };
    const Case cases[] = {
        {"a write onto a full disk, then a removal of nothing",
         [&] {
             // The text is 5 bytes long and the limit 2, so the write fails. The limit ends with
             // this lambda and does not touch the later call.
             const FileSizeLimit full(2);
             return writeBytesAtomically(file, "new\r\n");
         },
         61, [&] { EXPECT_EQ(removeFile(gone).number(), 76); }},
        {"a write cut short, then its refused commit",
         [&] {
             EXPECT_TRUE(cutShort.open());
             const FileSizeLimit full(2);
             return cutShort.write("new\r\n");
         },
         61, [&] { EXPECT_EQ(cutShort.commit().number(), 75); }},
        {"a read of nothing, then a write a read-only folder refuses",
         [&] { return readWhole(gone).result(); }, 76,
         [&] {
             const ReadOnlyFolders readOnly({locked});
             EXPECT_EQ(writeBytesAtomically(locked + "/b.csv", "new\r\n").number(), 70);
         }},
        {"a removal a read-only folder refuses, then a write that succeeds",
         [&] {
             const ReadOnlyFolders readOnly({locked});
             return removeFile(locked + "/b.csv");
         },
         70, [&] { EXPECT_TRUE(writeBytesAtomically(file, "new\r\n")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileResult result = c.step();
        // Must run between the step and the checks. In the first case a number looked up only when
        // asked for could be the removal's 76 instead of 61.
        c.later();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.number(), c.number);
    }
    EXPECT_EQ(readFile(locked + "/b.csv"), "kept\r\n");
}

} // namespace
