/*
 * Checks which names may become folders, and how customer and history folders are renamed, created
 * and deleted. The operations answer with a FolderResult, and the tests then look at the disk to
 * see that a refusal moved or replaced nothing. A history's number is part of its folder name, so
 * deleting one renames the later ones.
 */
#include "customer_test_support.h"
#include "customers/core/customer_folders.h"
#include "customers/core/customer_names.h"

#include <QDir>

using namespace customers;

namespace {

// Lists folders only, so files such as UserData.csv never show up in a comparison.
QStringList folderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(CustomerNames, UnsafeNamesAreRefused)
{
    // Length is counted in UTF-8 bytes with 255 as the limit: 86 kanji of 3 bytes make 258 and are
    // refused, though code page 932 would need only 172. BlankAtEnd covers a leading space as
    // well, while a tab counts as a control character.
    struct Case {
        QString name;
        NameProblem problem;
    } cases[] = {
        {"", NameProblem::Empty},
        {".", NameProblem::DotName},
        {"..", NameProblem::DotName},
        {"a/b", NameProblem::ForbiddenCharacter},
        {"a\\b", NameProblem::ForbiddenCharacter},
        {"x\\..\\..", NameProblem::ForbiddenCharacter},
        {"a?b", NameProblem::ForbiddenCharacter},
        {"a\tb", NameProblem::ControlCharacter},
        {QString("a") + QChar(1), NameProblem::ControlCharacter},
        {" a", NameProblem::BlankAtEnd},
        {QString::fromUtf8("a\u3000"), NameProblem::None}, // Windows keeps an ideographic space
        {QString::fromUtf8("\u3000a"), NameProblem::None},
        {QString::fromUtf8("한국"), NameProblem::NotCodePage932},
        {QString(256, 'x'), NameProblem::TooLong},
        {QString(86, QChar(0x5C71)), NameProblem::TooLong}, // 258 bytes on disk
        {QString::fromUtf8("屋根 東_2"), NameProblem::None},
        {"a.b", NameProblem::None},
        {QString(255, 'x'), NameProblem::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderNameProblem(c.name), c.problem) << c.name.toStdString();
}

TEST_F(CustomerTree, RenamesNeverReplaceAFolder)
{
    QDir().mkpath(customer("1_A") + "/1_x");
    QDir().mkpath(customer("2_B"));
    writeFile(customer("2_B") + "/keep.txt", "b");
    // The cases run in order on the same folders. 1_A has to survive the refusals, since the last
    // case renames it. The source name is checked as strictly as the target, as "../USER_DATA"
    // shows.
    struct Case {
        QString from, to;
        FolderResult result;
    } cases[] = {
        {"1_A", "2_B", FolderResult::Exists},
        {"1_A", "..", FolderResult::BadName},
        {"../USER_DATA", "x", FolderResult::BadName},
        {"9_None", "9_Z", FolderResult::Missing},
        {"1_A", "3_C", FolderResult::Done},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renameCustomerFolder(place.users(), c.from, c.to), c.result) << c.to.toStdString();
    EXPECT_EQ(folderNames(place.users()), (QStringList{"2_B", "3_C"}));
    EXPECT_EQ(readFile(customer("2_B") + "/keep.txt"), "b");
    EXPECT_EQ(refusalText(FolderResult::Exists), 687);
    EXPECT_EQ(refusalText(FolderResult::BadName), 575);

    // Takes only the new title and keeps the number, so 1_x becomes 1_new. That is why 2_new, and
    // not 1_new, blocks the rename of 2_y below.
    EXPECT_EQ(renameHistoryFolder(customer("3_C"), "1_x", "new"), FolderResult::Done);
    QDir().mkpath(customer("3_C") + "/2_y");
    EXPECT_EQ(renameHistoryFolder(customer("3_C"), "2_y", "y/.."), FolderResult::BadName);
    QDir().mkpath(customer("3_C") + "/2_new");
    EXPECT_EQ(renameHistoryFolder(customer("3_C"), "2_y", "new"), FolderResult::Exists);
}

TEST_F(CustomerTree, NewCustomerNeverTakesAnotherCustomersFolder)
{
    writeFile(customer("1_A") + "/UserData.csv", "1\r\nA\r\n");
    QDir().mkpath(customer("2_B"));
    EXPECT_EQ(createCustomerFolder(place.users(), "1_A"), FolderResult::Exists);
    // An existing folder without UserData.csv belongs to no customer and may be used; 1_A has that
    // file and is refused.
    EXPECT_EQ(createCustomerFolder(place.users(), "2_B"), FolderResult::Done);
    EXPECT_EQ(createCustomerFolder(place.users(), "3_C"), FolderResult::Done);
    EXPECT_EQ(createCustomerFolder(place.users(), "4_D\\.."), FolderResult::BadName);
    EXPECT_TRUE(QFileInfo(customer("3_C")).isDir());
}

TEST_F(CustomerTree, DeletingAHistoryRenumbersTheRest)
{
    // One arg call fills both %1 places, giving 3_h3_x for 3. The title thus keeps the original
    // number and shows later which folder moved where.
    for (int n = 1; n <= 12; ++n)
        writeFile(customer() + QString("/%1_h%1_x/MeasData.csv").arg(n), "t\r\n");
    writeFile(customer() + "/Docs/Docs.txt", "\r\n");
    writeFile(customer() + "/UserData.csv", "0001\r\nYamada\r\n");
    ASSERT_EQ(deleteHistory(customer(), "2_h2_x", place.names), FolderResult::Done);

    QStringList expected{"Docs"};
    // 1_h1_x stays, and from 2 on each folder has moved down by one: 2_h3_x up to 11_h12_x.
    for (int n = 1; n <= 11; ++n)
        expected << QString("%1_h%2_x").arg(n).arg(n == 1 ? 1 : n + 1);
    QStringList names = folderNames(customer());
    // Both lists are sorted the same way, because QDir's name order need not match that of a plain
    // string sort.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(readFile(customer() + "/Docs/Docs.txt"), "\r\n");
    EXPECT_EQ(readFile(customer() + "/9_h10_x/MeasData.csv"), "t\r\n");

    EXPECT_EQ(deleteHistory(customer(), "..", place.names), FolderResult::BadName);
    // Docs is a real folder, but without a number it is no history and must not be deleted.
    EXPECT_EQ(deleteHistory(customer(), "Docs", place.names), FolderResult::BadName);
    EXPECT_EQ(deleteHistory(customer(), "12_h12_x", place.names), FolderResult::Missing);
    EXPECT_TRUE(QFileInfo::exists(customer() + "/UserData.csv"));
}
