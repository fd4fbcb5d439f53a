/*
 * Exercises the instance lock, parallelFor and the settings path against real folders and the real
 * process environment. Lock holders are created and destroyed in a set order, and the state of
 * each new try shows whether the folder is free. The parallelFor pieces count themselves in
 * atomics, as they may run at the same time. The settings test changes an environment variable
 * shared by the whole process, so it puts the old one back at its end.
 */
#include "platform/errors.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/parallel.h"
#include "platform/sys/system_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using platform::sys::InstanceLock;
using State = InstanceLock::State;

TEST(InstanceLock, RefusesASecondHolderUntilTheFirstGoesAway)
{
    QTemporaryDir run;
    // Held through a pointer so that reset() below can end the lock in mid-test.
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

    // Destroying the holder frees the folder but leaves the lock file, so the file's presence
    // alone does not mean the lock is held.
    first.reset();
    EXPECT_TRUE(QFile::exists(InstanceLock::lockFile(run.path())));
    EXPECT_EQ(InstanceLock(run.path()).state(), State::Held);
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockIsUnavailable)
{
    QTemporaryDir run;
    QFile blocker(run.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The path is a regular file, so no lock file can be made beneath it. That must not read as
    // held elsewhere.
    EXPECT_EQ(InstanceLock(blocker.fileName()).state(), State::Unavailable);
}

TEST(ParallelFor, RunsEveryPieceOnceAndPassesOnAFailure)
{
    std::vector<std::atomic<int>> runs(1000);
    platform::sys::parallelFor(int(runs.size()), [&](int i) { ++runs[std::size_t(i)]; });
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const std::atomic<int>& n) { return n == 1; }));

    std::atomic<int> ran{0};
    EXPECT_THROW(platform::sys::parallelFor(100,
                                            [&](int i) {
                                                ++ran;
                                                if (i == 7)
                                                    throw platform::RuntimeError(platform::error::Overflow);
                                            }),
                 platform::RuntimeError);
    // The throw at piece 7 cancels nothing: all 100 pieces count, the failing one included.
    EXPECT_EQ(ran, 100);
    platform::sys::parallelFor(0, [](int) { FAIL(); });
}

// Only where it names a folder, as Qt programs do.
TEST(SystemInfo, TheSettingsFileFollowsXdgConfigHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // qgetenv returns an empty array for both unset and empty, so this flag decides how to restore
    // it.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QString home = QDir::homePath() + "/.config/Orvanta/KVT-2700.conf";
    const struct {
        const char* value; // nullptr: unset
        QString file;
    } cases[] = {
        {"/srv/settings/", "/srv/settings/Orvanta/KVT-2700.conf"},
        {nullptr, home},
        {"", home},
        {"relative/config", home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            qputenv("XDG_CONFIG_HOME", c.value);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(platform::sys::SystemInfo::detect().configFile, c.file);
    }
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
