/*
 * Checks the settings store through the file it writes as well as through its own getters. Texts
 * and numbers are addressed by a key path and a value name, and the number getter can also read
 * what the text setter stored. Setters report success as a bool, while getters have no error
 * result: what is absent or unusable reads as an empty text or zero. The last two tests block the
 * file or its folder to see that a failed write is reported.
 */
#include "services/settings_store.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>

using services::SystemKeyPath;

// Shortcuts to the program's own store and to the path of the file behind it, so that tests can
// look at both sides.
class SettingsStoreTest : public ProgramFixture {
protected:
    services::SettingsStore& store() { return program().settings; }
    QString settingsFile() { return system().configFile; }
};

TEST_F(SettingsStoreTest, ValuesLandInTheSystemGroupOfTheSettingsFileInHome)
{
    EXPECT_TRUE(settingsFile().startsWith(home() + '/'));
    ASSERT_TRUE(store().RegStrSet(SystemKeyPath, "SaveFolder", "/srv/pv data"));
    ASSERT_TRUE(store().RegNumSet(services::PvColourKeyPath, "1", 255));

    // Reads the raw file, since a getter alone would not show the group or the form in which a
    // value is kept.
    const QStringList lines = QString::fromUtf8(readFile(settingsFile())).split('\n', Qt::SkipEmptyParts);
    const qsizetype group = lines.indexOf("[System]");
    ASSERT_GE(group, 0) << readFile(settingsFile()).toStdString();
    EXPECT_TRUE(lines.mid(group + 1).contains("SaveFolder=/srv/pv data"));
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "SaveFolder"), "/srv/pv data");
    EXPECT_EQ(store().RegNumGet(services::PvColourKeyPath, "1"), 255);
}

TEST_F(SettingsStoreTest, MissingValuesReadEmptyAndReadingCreatesNothing)
{
    // Asked before anything is written, so there is no settings file yet and the reads must not
    // make one.
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "SaveFolder"), "");
    EXPECT_EQ(store().RegNumGet(SystemKeyPath, "SortCol"), 0);
    EXPECT_FALSE(QFile::exists(settingsFile()));

    // Now the file exists, but the names and the key asked for below are still absent from it.
    ASSERT_TRUE(store().RegStrSet(SystemKeyPath, "Language", "81"));
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "Logo"), "");
    EXPECT_EQ(store().RegNumGet(services::IvColourKeyPath, "1"), 0);
}

TEST_F(SettingsStoreTest, OneTrailingSeparatorAddressesTheSameKey)
{
    // Written with the separator and read without it, then the other way round for the number, so
    // neither side may treat the two spellings as different keys.
    ASSERT_TRUE(store().RegStrSet(SystemKeyPath + "\\", "Language", "1"));
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "Language"), "1");
    ASSERT_TRUE(store().RegNumSet(SystemKeyPath, "SortCol", 3));
    EXPECT_EQ(store().RegNumGet(SystemKeyPath + "\\", "SortCol"), 3);
}

TEST_F(SettingsStoreTest, TextsAndNumbersRoundTrip)
{
    // Texts that a line-based settings file could easily damage: commas and backslashes, outer
    // blanks, quotes, the signs = ; [ ], a leading @, line ends and a long non-ASCII text.
    const QString texts[] = {
        "",
        "C:\\data,backup, 2",
        "  padded  ",
        "say \"yes\"; = [x]",
        "@start",
        "line one\r\nline two",
        QString(300, QChar(0x3042)), // far beyond 255 bytes in code page 932
    };
    for (const QString& text : texts) {
        ASSERT_TRUE(store().RegStrSet(SystemKeyPath, "Logo", text));
        EXPECT_EQ(store().RegStrGet(SystemKeyPath, "Logo"), text);
    }
    // Includes both ends of the 32-bit range, so nothing may be clipped or lose its sign on the
    // way.
    for (const std::int32_t number : {-1, 0, 1, INT32_MIN, INT32_MAX}) {
        ASSERT_TRUE(store().RegNumSet(SystemKeyPath, "SortCol", number));
        EXPECT_EQ(store().RegNumGet(SystemKeyPath, "SortCol"), number);
    }
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongKindOrOutOfRangeReadAsZero)
{
    // A number counts only if the whole text is one: 12abc gives 0, not 12, while blanks around 42
    // are ignored. Values out of range give 0 and are not clamped; -2147483649 is one below the
    // smallest 32-bit number.
    const struct {
        const char* stored;
        std::int32_t expected;
    } cases[] = {
        {"abc", 0}, {"12abc", 0}, {"99999999999", 0}, {"-2147483649", 0}, {"", 0}, {" 42 ", 42}, {"-7", -7},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store().RegStrSet(SystemKeyPath, "SortContition", c.stored));
        EXPECT_EQ(store().RegNumGet(SystemKeyPath, "SortContition"), c.expected) << c.stored;
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReportedAndKept)
{
    ASSERT_TRUE(store().RegStrSet(SystemKeyPath, "SaveFolder", "/kept"));
    const QByteArray before = readFile(settingsFile());
    const QFileDevice::Permissions permissions = QFile::permissions(settingsFile());
    // Leaves read permission in place, so the old value can still be fetched after the refused
    // writes.
    QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    EXPECT_FALSE(store().RegStrSet(SystemKeyPath, "SaveFolder", "/new"));
    EXPECT_FALSE(store().RegNumSet(SystemKeyPath, "SortCol", 1));
    // Compares the whole file byte for byte: a failed write may neither change the value nor cut
    // the file short.
    EXPECT_EQ(readFile(settingsFile()), before);
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "SaveFolder"), "/kept");
    QFile::setPermissions(settingsFile(), permissions);
}

TEST_F(SettingsStoreTest, ASettingsPathTakenByAFolderOrAFileReportsFailure)
{
    const QString folder = QFileInfo(settingsFile()).absolutePath();
    // Works because no setting has been written yet in this test, so the folder's name is still
    // free for a file.
    writeFile(folder, "not a folder"); // the settings folder cannot be made
    EXPECT_FALSE(store().RegStrSet(SystemKeyPath, "Language", "1"));
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "Language"), "");

    // The file has to go first, or mkpath could not make a folder of the same name.
    QFile::remove(folder);
    QDir().mkpath(settingsFile()); // the settings file's name is taken by a folder
    EXPECT_FALSE(store().RegStrSet(SystemKeyPath, "Language", "1"));
    EXPECT_EQ(store().RegStrGet(SystemKeyPath, "Language"), "");
}
