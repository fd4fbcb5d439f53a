// The wait cursor over the whole program.
#include "platform/sys/busy_cursor.h"
#include "support/cursor_watch.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::sys::BusyCursor;

TEST(BusyCursor, ShowsUntilTheLastEndsHoweverItsScopeIsLeft)
{
    // A cursor left by an earlier test would make the checks below meaningless.
    ASSERT_EQ(imposedCursor(), std::nullopt);
    {
        const BusyCursor outer;
        EXPECT_EQ(imposedCursor(), Qt::WaitCursor);
        {
            const BusyCursor inner;
            EXPECT_EQ(imposedCursor(), Qt::WaitCursor);
        }
        // Ending the inner one must not take away the cursor the outer one still needs.
        EXPECT_EQ(imposedCursor(), Qt::WaitCursor);
    }
    EXPECT_EQ(imposedCursor(), std::nullopt);

    EXPECT_THROW(
        {
            const BusyCursor busy;
            throw std::runtime_error("no answer");
        },
        std::runtime_error);
    // Unwinding destroys busy before the exception is caught, so the cursor is already gone here.
    EXPECT_EQ(imposedCursor(), std::nullopt);
}

} // namespace
