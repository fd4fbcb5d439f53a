#include "platform/sys/instance_lock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using platform::sys::InstanceLock;
using State = InstanceLock::State;

TEST(InstanceLock, RefusesASecondHolderUntilTheFirstGoesAway)
{
    QTemporaryDir run;
    auto first = std::make_unique<InstanceLock>(run.path());
    EXPECT_EQ(first->state(), State::Held);
    {
        const InstanceLock second(run.path());
        EXPECT_EQ(second.state(), State::HeldElsewhere);
    }
    // A refused try leaves the holder's lock in place.
    EXPECT_EQ(InstanceLock(run.path()).state(), State::HeldElsewhere);

    QTemporaryDir otherRun;
    EXPECT_EQ(InstanceLock(otherRun.path()).state(), State::Held);

    first.reset();
    EXPECT_TRUE(QFile::exists(InstanceLock::lockFile(run.path())));
    EXPECT_EQ(InstanceLock(run.path()).state(), State::Held);
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockIsUnavailable)
{
    QTemporaryDir run;
    QFile blocker(run.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(InstanceLock(blocker.fileName()).state(), State::Unavailable);
}
