// The built program, started as a user starts it.
#include <QProcess>
#include <gtest/gtest.h>

TEST(ProgramStart, WithoutADisplayItSaysSoInOneLineAndFails)
{
    QProcess program;
    // env -i starts the program with an empty environment, so it finds no display setting whatever
    // the test machine has. It must fail in its own words instead of crashing.
    program.start("env", {"-i", KVT_PROGRAM});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.contains("display")) << error.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}
